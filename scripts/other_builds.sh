#!/usr/bin/env bash
# The builds besides ./test.sh's, each from scratch in its own folder with warnings as errors:
#   build-debian  g++ with Debian's default flags (dpkg-buildflags), then the whole suite;
#   build-release g++ Release (-O3), then the whole suite;
#   build-clang   clang++ with every library instrumented for libFuzzer and the fuzz targets
#                 linked with it (the README's fuzzing build); each target replays its corpus once.
# Usage: scripts/other_builds.sh [debian] [release] [clang]   (default: all three)
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=$(nproc)
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(debian release clang)

configure_and_build() {
  local dir=$1
  shift
  rm -rf "$dir"
  cmake -S . -B "$dir" -G Ninja -DSOLITAIRE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

for build in "${builds[@]}"; do
  start=$SECONDS
  case $build in
  debian)
    # As a Debian package build compiles: the flags of dpkg-buildflags, no build type of CMake's.
    cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    ldflags=$(dpkg-buildflags --get LDFLAGS)
    configure_and_build build-debian -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=$cxxflags" \
      "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
    ctest --test-dir build-debian --output-on-failure -j"$jobs"
    ;;
  release)
    configure_and_build build-release -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir build-release --output-on-failure -j"$jobs"
    ;;
  clang)
    configure_and_build build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DSOLITAIRE_FUZZ=ON
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    for target in build-clang/tests/*_fuzz; do
      name=$(basename "$target" _fuzz)
      "$target" -runs=0 "tests/fuzz/corpus/$name" >"build-clang/$name.fuzz.log" 2>&1 ||
        { cat "build-clang/$name.fuzz.log"; echo "other_builds: $name's corpus fails under libFuzzer" >&2; exit 1; }
    done
    echo "other_builds: clang: every fuzz target replayed its corpus"
    ;;
  *)
    echo "other_builds: no build named $build (debian, release, clang)" >&2
    exit 2
    ;;
  esac
  echo "other_builds: $build: ok in $((SECONDS - start)) s"
done
