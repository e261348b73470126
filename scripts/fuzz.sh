#!/usr/bin/env bash
# Runs the fuzz targets for a given time each:
#   scripts/fuzz.sh TARGET|all SECONDS
# TARGET is settings, beloeb, dato, eksportlinie, csvimport or aktivraekker. The targets are built with
# clang and the sanitizers in build-fuzz (or in the build folder named by
# KVEDRA_FUZZ_BUILD, configured with -DKVEDRA_FUZZ=ON). Each starts from its
# seeds in fuzz/corpus/TARGET; what it learns goes to BUILD/corpus/TARGET, and
# an input that fails is saved as BUILD/artifacts/TARGET-crash-... and fails
# the script.
set -euo pipefail
cd "$(dirname "$0")/.."
alle=(settings beloeb dato eksportlinie csvimport aktivraekker)
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "Brug: scripts/fuzz.sh ${alle[*]// /|}|all SEKUNDER" >&2
  exit 2
fi
if [ "$1" = all ]; then
  maal=("${alle[@]}")
elif [[ " ${alle[*]} " == *" $1 "* ]]; then
  maal=("$1")
else
  echo "Ukendt fuzz-mål: $1 (kendte: ${alle[*]} all)" >&2
  exit 2
fi
sekunder=$2
build="${KVEDRA_FUZZ_BUILD:-build-fuzz}"

source scripts/sanitize-env.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  bash scripts/setup-debian.sh
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DKVEDRA_SANITIZE=ON -DKVEDRA_FUZZ=ON \
    -DKVEDRA_BUILD_TESTS=OFF -DKVEDRA_BUILD_GUI=OFF -DKVEDRA_BUILD_BENCH=OFF
fi
cmake --build "$build" --target fuzz -j"$(nproc)"

for m in "${maal[@]}"; do
  mkdir -p "$build/corpus/$m" "$build/artifacts"
  echo "== fuzz_$m i $sekunder s"
  # -rss_limit_mb: one input may not take more memory than a real file ever needs.
  status=0
  "$build/fuzz/fuzz_$m" -max_total_time="$sekunder" -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$m-" "$build/corpus/$m" "fuzz/corpus/$m" > "$build/fuzz_$m.log" 2>&1 ||
    status=$?
  grep -E '^stat::number_of_executed_units|Test unit written' "$build/fuzz_$m.log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$m fandt en fejl (exit $status), se $build/fuzz_$m.log" >&2
    tail -40 "$build/fuzz_$m.log" >&2
    exit 1
  fi
done
