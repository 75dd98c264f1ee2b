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

.PHONY: build play test prove levels gallery sanitize soak bench bench-build format check-format lint packages clean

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

# Makes the levels and their tables anew from assets/levels/recipes.txt, and the daily challenge's from challenge_recipes.txt.
levels: packages
	$(call build,build,Release,velmora-generate-levels)
	build/bin/velmora-generate-levels --jobs $(JOBS) assets

# A picture of every screen in build/gallery/LANG-WIDTH: make gallery LANG=de WIDTH=900 (SCREENS="Home Store" for some).
# Only a LANG given on the command line counts: the environment's is the machine's locale.
GALLERY_LANG = $(if $(filter command line,$(origin LANG)),$(LANG),en)
WIDTH ?= 720
gallery: packages
	$(call build,build,Release,velmora-gallery)
	build/bin/velmora-gallery --language $(GALLERY_LANG) --width $(WIDTH) --jobs $(JOBS) $(addprefix --screen ,$(SCREENS)) \
		build/gallery/$(GALLERY_LANG)-$(WIDTH)

# The same tests under the address and undefined-behaviour sanitizers.
sanitize: packages
	$(call build,build-sanitize,Sanitize,velmora-tests velmora velmora-drive)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/leaks.txt:print_suppressions=0 $(CTEST) --test-dir build-sanitize

# Plays for long under the sanitizers, the seven soaks side by side, and prints how far each went and what it found.
# The length is set by these, e.g. make soak CAREERS=2 CAREER_DAYS=7 MONKEYS=50 KILLS=30 BAD_INPUTS=40; the bad
# inputs' trials are spread over that many runs, and all of them are tried by default. A career crosses three months,
# two card seasons and every weekly event several times, and prints what each feature paid it: the first plays at
# random, the second wins about five levels a day, the third stays away a week over a card season's end. Some monkeys
# run for LONG_MONKEY_ACTIONS too, after the others: some faults take that long to meet. The late remote values come
# while a screen that shows a table is open (each event's, the store's, the offers', a level's, ...), LATE_REMOTES
# times over the screens in turn (each at both widths by default), and every control of the screen is tapped once
# their refresh has replaced the tables. TIME_EDGES runs cross an edge of time in small steps (a minute's turn, an
# hour's, midnight, Monday 00:00, a month's end, the year's turn, the changes of summer time) with a screen open: by
# default every screen of home and every event's screen meets every edge (26 screens by 8 edges).
CAREERS ?= 3
CAREER_DAYS ?= 70
CAREER_LEVELS ?= 150
MONKEYS ?= 300
MONKEY_ACTIONS ?= 1000
LONG_MONKEYS ?= 14
LONG_MONKEY_ACTIONS ?= 3000
KILLS ?= 150
BAD_INPUTS ?= 100000
LATE_REMOTES ?= 48
TIME_EDGES ?= 208
SEED ?= 1
soak: packages
	$(call build,build-sanitize,Sanitize,velmora-soak)
	export LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/leaks.txt:print_suppressions=0; \
	soak() { build-sanitize/bin/velmora-soak --seed $(SEED) "$$@"; }; \
	soak career --runs $(CAREERS) --days $(CAREER_DAYS) --levels $(CAREER_LEVELS) & \
	monkeyJobs=$$(( $(JOBS) > 3 ? $(JOBS) - 3 : 1 )); \
	{ soak monkey --runs $(MONKEYS) --actions $(MONKEY_ACTIONS) --jobs $$monkeyJobs && \
	  soak monkey --runs $(LONG_MONKEYS) --actions $(LONG_MONKEY_ACTIONS) --jobs $$monkeyJobs; } & \
	soak kill --runs $(KILLS) & \
	soak disk & \
	soak bad-input --runs $(BAD_INPUTS) & \
	soak late-remote --runs $(LATE_REMOTES) & \
	soak time-edge --runs $(TIME_EDGES) & \
	status=0; for job in $$(jobs -p); do wait $$job || status=1; done; exit $$status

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
