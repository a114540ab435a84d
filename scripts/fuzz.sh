#!/usr/bin/env bash
# Fuzzes the project data file reader for SECONDS (default 60) with libFuzzer,
# AddressSanitizer and UBSan, starting from the seed corpus in fuzz/corpus.
# Needs clang and the clang runtime (Debian: clang, libclang-rt-14-dev);
# they are installed when missing. New inputs go to build/fuzz/corpus, so
# the committed seeds stay as they are; crashes land in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-60}"

bash scripts/setup.sh
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
missing=()
for p in "${FUZZ_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWELKOR_SANITIZE=ON -DWELKOR_FUZZ=ON -DWELKOR_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link"
cmake --build "$BUILD" --target fuzz_datafile

mkdir -p "$BUILD/corpus" "$BUILD/artifacts"
# Old parameter files are read relative to the working folder: run in the build folder.
cd "$BUILD"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
  ./fuzz/fuzz_datafile -max_total_time="$SECONDS_TO_RUN" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix=artifacts/ corpus ../../fuzz/corpus
