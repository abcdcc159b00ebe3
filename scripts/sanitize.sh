#!/usr/bin/env bash
# Builds the whole suite with the address and undefined-behaviour sanitizers in its own folder
# and runs every test there. Any report fails the run: undefined behaviour aborts, leaks fail.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SANITIZE_BUILD_DIR:-build-asan}
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSOLITAIRE_SANITIZE=ON \
  -DSOLITAIRE_WERROR="${SOLITAIRE_WERROR:-OFF}"
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Only system libraries that keep their caches until exit are suppressed (see the file).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
# The window test loads Mesa's GL driver, which SDL unloads before exit: what it still held then
# has no library left to be named by, so no suppression could match it. Keeping the driver loaded
# lets it be seen for what it is (not a leak); the sanitizer runtime has to be loaded first.
asan_runtime=$(gcc -print-file-name=libasan.so)
gl_driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
if [ -f "$gl_driver" ] && [ -f "$asan_runtime" ]; then
  export SOLITAIRE_XVFB_PRELOAD="$asan_runtime:$gl_driver"
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
