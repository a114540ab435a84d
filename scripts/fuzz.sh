#!/usr/bin/env bash
# Fuzzes the project data file reader with libFuzzer, AddressSanitizer and
# UBSan, starting from the seed corpus in fuzz/corpus, for SECONDS (default
# 60) or RUNS inputs (default: no limit), whichever ends first. The inputs
# are shared out among FUZZ_JOBS processes (default one per core), each
# running for at most SECONDS on the common corpus. clang and its runtime
# come with scripts/setup.sh. New inputs go to build/fuzz/corpus,
# so the committed seeds stay as they are; crashes land in
# build/fuzz/artifacts and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-60}"
RUNS="${2:--1}"
JOBS="${FUZZ_JOBS:-$(nproc)}"
# Each process its share of the inputs, rounded up: together at least RUNS.
PER_JOB="$RUNS"
[ "$RUNS" -le 0 ] || PER_JOB=$(( (RUNS + JOBS - 1) / JOBS ))

bash scripts/setup.sh

BUILD=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWELKOR_SANITIZE=ON -DWELKOR_FUZZ=ON -DWELKOR_BENCH=OFF -DWELKOR_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$BUILD" --target fuzz_datafile -j"${WELKOR_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"

mkdir -p "$BUILD/corpus" "$BUILD/artifacts"
# Old parameter files are read relative to the working folder: run in the build folder.
cd "$BUILD"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
  ./fuzz/fuzz_datafile -jobs="$JOBS" -workers="$JOBS" \
  -max_total_time="$SECONDS_TO_RUN" -runs="$PER_JOB" -timeout=5 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix=artifacts/ corpus ../../fuzz/corpus
