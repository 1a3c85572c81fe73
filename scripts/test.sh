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

# ThreadSanitizer build of the run thread's tests (Run/Stop stress, command ring).
cmake --preset tsan
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan --output-on-failure

# AddressSanitizer and UndefinedBehaviorSanitizer build of the engine's and the
# windows' tests: the first fault stops its test.
cmake --preset asan
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan --output-on-failure -j"$(nproc)"

# Every test of the main build.
ctest --test-dir build --output-on-failure -j"$(nproc)"
