#!/usr/bin/env bash
# Builds the whole tree with clang and the address and undefined-behaviour
# sanitizers in build-asan (the fuzz targets too), and runs every test there.
# Any finding fails the test that ran into it, and so the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
# A Debug build, so that the assertions of our code and of Qt's headers are on,
# at -O1 with line tables only: quick to build and to run, lines in every report.
generator=()
[ -f build-asan/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build-asan "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DKVEDRA_SANITIZE=ON -DKVEDRA_FUZZ=ON -DKVEDRA_BUILD_BENCH=OFF
source scripts/sanitize-env.sh
cmake --build build-asan -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
