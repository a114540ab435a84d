#!/usr/bin/env bash
# Sets up if needed, builds (with AddressSanitizer and UBSan unless
# WELKOR_SANITIZE=OFF) and runs the whole ctest suite and every benchmark
# once. Jobs: CMAKE_BUILD_PARALLEL_LEVEL compile jobs, CTEST_PARALLEL_LEVEL
# tests at a time; each one job per core when unset.
#
# Usage: scripts/test.sh [PHASE...], PHASE one of configure, build, tests,
# benchmarks (all four, in that order, when none is named); a later phase
# needs the earlier ones done. scripts/ci-times.sh times them one by one.
set -euo pipefail
cd "$(dirname "$0")/.."

PHASES=("$@")
[ ${#PHASES[@]} -gt 0 ] || PHASES=(configure build tests benchmarks)
for phase in "${PHASES[@]}"; do
  case "$phase" in
    configure | build | tests | benchmarks) ;;
    *) echo "test: unknown phase '$phase' (configure, build, tests, benchmarks)" >&2; exit 2 ;;
  esac
done

SANITIZE="${WELKOR_SANITIZE:-ON}"
BUILD="build/test-$( [ "$SANITIZE" = ON ] && echo asan || echo plain )"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
echo "test: $BUILD, $CMAKE_BUILD_PARALLEL_LEVEL build jobs, $CTEST_PARALLEL_LEVEL tests at a time: ${PHASES[*]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

configure() {
  bash scripts/setup.sh
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWELKOR_SANITIZE="$SANITIZE" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
}

build() {
  cmake --build "$BUILD"
}

tests() {
  ctest --test-dir "$BUILD" --output-on-failure
}

# Every benchmark program once, each benchmark for a moment only: under the
# sanitizers the figures mean nothing, but the benchmarks' own checks (a
# wrong result, a missing page: SkipWithError) do. Google Benchmark exits 0
# after such an error, so the JSON each program writes is read for
# "error_occurred". The benchmarks over very large projects (10000 and
# 20000 openings) would take many minutes here and check nothing the smaller
# sizes do not check: the filter leaves out every benchmark whose name has
# such an argument ("/10000", "openings:20000"). The programs run side by
# side, as many at a time as tests (each writes in a folder of its own);
# each one's output is shown whole when it ends.
bench_once() {
  local program="$1" name json
  name="$(basename "$program")"
  json="$BENCH_OUT/$name.json"
  # Qt's caches live until exit, as in the Qt-hosted tests: no leak check.
  if ! ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" "$program" --benchmark_min_time=0.01 \
         --benchmark_filter='-[/:](10000|20000)(/|$)' \
         --benchmark_out="$json" --benchmark_out_format=json > "$BENCH_OUT/$name.log" 2>&1; then
    echo "benchmark once: $name exited with an error" >> "$BENCH_OUT/$name.log"
    return 1
  fi
  if grep -q '"error_occurred": *true' "$json"; then
    { echo "benchmark once: $name reported an error:"
      awk '/"name":/ { name = $0 } /"error_occurred": *true/ { print name } /"error_message":/ { print }' "$json"
    } >> "$BENCH_OUT/$name.log"
    return 1
  fi
}

benchmarks() {
  BENCH_OUT="$BUILD/bench-once"
  rm -rf "$BENCH_OUT"
  mkdir -p "$BENCH_OUT"
  local programs=() pids=() name i
  for program in "$BUILD"/bench/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] && programs+=("$program")
  done
  for program in "${programs[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$CTEST_PARALLEL_LEVEL" ]; do wait -n || true; done
    bench_once "$program" &
    pids+=($!)
  done
  local failed=()
  for i in "${!programs[@]}"; do
    name="$(basename "${programs[$i]}")"
    wait "${pids[$i]}" || failed+=("$name")
    echo "== benchmark once: $name"
    cat "$BENCH_OUT/$name.log"
  done
  echo "benchmark once: ${#programs[@]} programs, ${#failed[@]} failed${failed[*]:+: ${failed[*]}}"
  [ "${#failed[@]}" -eq 0 ]
}

for phase in "${PHASES[@]}"; do
  "$phase"
done
