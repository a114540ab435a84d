#!/usr/bin/env bash
# Sets up if needed, builds (with AddressSanitizer and UBSan unless
# WELKOR_SANITIZE=OFF) and runs the whole ctest suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

SANITIZE="${WELKOR_SANITIZE:-ON}"
BUILD="build/test-$( [ "$SANITIZE" = ON ] && echo asan || echo plain )"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWELKOR_SANITIZE="$SANITIZE" \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$BUILD" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
