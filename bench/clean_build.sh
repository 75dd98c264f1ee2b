#!/usr/bin/env bash
# Times a clean Release build of everything, without the compiler cache, and prints it beside its target.
# JOBS sets the parallel jobs (8 by default, as the target assumes).
set -euo pipefail

jobs=${JOBS:-8}
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

start=$SECONDS
CCACHE_DISABLE=1 cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
CCACHE_DISABLE=1 cmake --build "$folder" --parallel "$jobs" >/dev/null
seconds=$((SECONDS - start))
printf 'clean build on %d jobs  %d s  <= 480 s  %s\n' "$jobs" "$seconds" "$( ((seconds <= 480)) && echo ok || echo MISSED)"
