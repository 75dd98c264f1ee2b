# Every target installs what is missing from packages.txt and builds what it needs.

SHELL := bash
.SHELLFLAGS := -eo pipefail -c
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 600

# $(call build,FOLDER,TYPE,TARGETS)
define build
	@[ -f $1/build.ninja ] || cmake -S . -B $1 -G Ninja -DCMAKE_BUILD_TYPE=$2
	cmake --build $1 --parallel $(JOBS) --target $3
endef

.PHONY: build play test prove levels sanitize bench bench-build format check-format lint packages clean

build: packages
	$(call build,build,Release,velmora velmora-drive)

play: build
	build/bin/velmora

test: packages
	$(call build,build,Release,all)
	$(CTEST) --test-dir build

# The bot wins every level with every seed, in the real game. The tests play one seed of each.
prove: packages
	$(call build,build,Release,velmora-prove)
	build/bin/velmora-prove --jobs $(JOBS)

# Makes the levels and their tables anew from assets/levels/recipes.txt.
levels: packages
	$(call build,build,Release,velmora-generate-levels)
	build/bin/velmora-generate-levels --jobs $(JOBS) assets

# The same tests under the address and undefined-behaviour sanitizers.
sanitize: packages
	$(call build,build-sanitize,Sanitize,velmora-tests velmora velmora-drive)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/leaks.txt:print_suppressions=0 $(CTEST) --test-dir build-sanitize

bench: packages
	$(call build,build,Release,velmora-bench)
	build/bin/velmora-bench

# A clean build without the compiler cache, timed; it takes minutes, so it is not part of bench.
bench-build: packages
	JOBS=$(JOBS) bench/clean_build.sh

format: packages
	@clang-format-19 -i $(SOURCES)

check-format: packages
	@clang-format-19 --dry-run --Werror $(SOURCES)

lint: packages
	$(call build,build,Release,all)
	run-clang-tidy-19 -quiet -j $(JOBS) -p build '^$(CURDIR)/(src|tools)/'

packages:
	@tools/install_packages.sh

clean:
	rm -rf build build-sanitize
