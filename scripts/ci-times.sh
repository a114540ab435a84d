#!/usr/bin/env bash
# Times each phase of .ci/run on a fresh clone, as a new contributor's
# machine runs it: configure, build, tests, benchmarks (scripts/test.sh)
# and the bounded fuzz run (scripts/fuzz.sh). For each phase it prints the
# wall time and the processor time of everything the phase ran (user and
# system time of the waited-for children, summed over every core), then
# the machine's load.
#
# Usage: scripts/ci-times.sh [-r REV] [-p PHASES] [-t TARGETS] [-k] [-o DIR]
#   -r REV     the commit to clone (default HEAD of this checkout); a commit
#              whose scripts/test.sh runs no single phase gets this one's,
#              which runs the same commands phase by phase
#   -p PHASES  a comma-separated subset, in order, of
#              configure,build,tests,benchmarks,fuzz (default all)
#   -t TARGETS the build phase builds only these targets (space-separated),
#              e.g. -p configure,build -t "test_check test_app"
#   -k         keep the clone (default: removed at the end)
#   -o DIR     where the clone and the logs go (default a new folder in /tmp)
# Two cores, as a small CI machine:
#   taskset -c 0,1 env CMAKE_BUILD_PARALLEL_LEVEL=2 CTEST_PARALLEL_LEVEL=2 scripts/ci-times.sh
# No compiler launcher is used (a fresh clone has no cache): the figures
# are those of a first build.
set -euo pipefail
SOURCE="$(cd "$(dirname "$0")/.." && pwd)"

REV=HEAD
PHASES=configure,build,tests,benchmarks,fuzz
KEEP=0
OUT=""
TARGETS=""
while getopts "r:p:t:ko:" opt; do
  case "$opt" in
    r) REV="$OPTARG" ;;
    p) PHASES="$OPTARG" ;;
    t) TARGETS="$OPTARG" ;;
    k) KEEP=1 ;;
    o) OUT="$OPTARG" ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
[ -x /usr/bin/time ] || { echo "ci-times: needs /usr/bin/time (Debian package time)" >&2; exit 2; }

COMMIT="$(git -C "$SOURCE" rev-parse --verify "$REV^{commit}")"
OUT="${OUT:-$(mktemp -d /tmp/ci-times.XXXXXX)}"
mkdir -p "$OUT"
CLONE="$OUT/clone"
rm -rf "$CLONE"
git clone -q --no-checkout "$SOURCE" "$CLONE"
git -C "$CLONE" checkout -q "$COMMIT"
[ "$KEEP" = 1 ] || trap 'rm -rf "$CLONE"' EXIT
if ! grep -q 'PHASES' "$CLONE/scripts/test.sh"; then
  echo "ci-times: $COMMIT's scripts/test.sh runs no single phase: this checkout's runs them"
  cp "$SOURCE/scripts/test.sh" "$CLONE/scripts/test.sh"
fi

# A launcher or flags from the caller's environment would change the build.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER CXXFLAGS CFLAGS LDFLAGS
# As scripts/test.sh: one job per core when unset, for a build of -t too.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

cores="$(nproc)"
echo "ci-times: $COMMIT on $cores cores" \
     "(build jobs $CMAKE_BUILD_PARALLEL_LEVEL, tests ${CTEST_PARALLEL_LEVEL:-one per core})"
echo "ci-times: logs in $OUT"
echo "load before: $(uptime)"

TABLE="$OUT/times.txt"
printf '%-11s %9s %11s %9s %9s\n' phase wall/s processor/s user/s sys/s > "$TABLE"
total_wall=0
total_cpu=0
status=0
IFS=, read -r -a wanted <<< "$PHASES"
for phase in "${wanted[@]}"; do
  case "$phase" in
    build)
      if [ -n "$TARGETS" ]; then
        # The folder scripts/test.sh builds in.
        build_dir="build/test-$( [ "${WELKOR_SANITIZE:-ON}" = ON ] && echo asan || echo plain )"
        read -r -a names <<< "$TARGETS"
        command=(cmake --build "$build_dir" --target "${names[@]}")
      else
        command=(bash scripts/test.sh build)
      fi ;;
    configure | tests | benchmarks) command=(bash scripts/test.sh "$phase") ;;
    # As .ci/run: 60 s or 100,000 inputs, whichever comes first.
    fuzz) command=(bash scripts/fuzz.sh 60 100000) ;;
    *) echo "ci-times: unknown phase '$phase'" >&2; exit 2 ;;
  esac
  echo "== $phase: ${command[*]}"
  if ! (cd "$CLONE" && /usr/bin/time -f '%e %U %S' -o "$OUT/$phase.time" "${command[@]}" \
        > "$OUT/$phase.log" 2>&1); then
    echo "ci-times: $phase failed, see $OUT/$phase.log"
    tail -n 20 "$OUT/$phase.log"
    status=1
  fi
  # /usr/bin/time writes a note above the figures when the command failed.
  read -r wall user sys < <(tail -n 1 "$OUT/$phase.time")
  cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"
  printf '%-11s %9.0f %11.0f %9.0f %9.0f\n' "$phase" "$wall" "$cpu" "$user" "$sys" | tee -a "$TABLE"
  total_wall="$(awk -v a="$total_wall" -v b="$wall" 'BEGIN { print a + b }')"
  total_cpu="$(awk -v a="$total_cpu" -v b="$cpu" 'BEGIN { print a + b }')"
  [ "$status" = 0 ] || break
done
printf '%-11s %9.0f %11.0f\n' total "$total_wall" "$total_cpu" >> "$TABLE"
echo "load after: $(uptime)"
echo
cat "$TABLE"
exit "$status"
