#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
build=${BUILD_DIR:-build}
rm -rf "$build"
# Warnings stop the build only when asked (.ci/run does: SOLITAIRE_WERROR=ON).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLITAIRE_WERROR="${SOLITAIRE_WERROR:-OFF}"
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
