#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
# The sanitizer and fuzz trees share the cache across clones, as the main build does.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

# Fuzz targets: a second build with clang and libFuzzer, only the fuzz programs, run briefly.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDOR_FUZZ=ON -DDOR_TESTS=OFF -DDOR_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target dor_fuzz
ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"

# ThreadSanitizer build of the tests where the run thread meets a window (Run/Stop
# stress, command ring, the groups that run the application or draw from another
# thread): the groups are the preset's filter. One at a time: Stop waits for the run
# thread no longer than a period and a second, which several at once can outlast.
# (The preset's die_after_fork=0: Qt's detached start of the text editor forks the
# test program, which ThreadSanitizer would otherwise end before the child's exec.)
cmake --preset tsan
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan --output-on-failure

# AddressSanitizer and UndefinedBehaviorSanitizer build of the engine's tests and of
# the window tests (Qt platform layer, main window, run-time windows, editors,
# synoptic pages): the first fault stops its test.
cmake --preset asan
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan --output-on-failure -j"$(nproc)"

# Every test of the main build.
ctest --test-dir build --output-on-failure -j"$(nproc)"
