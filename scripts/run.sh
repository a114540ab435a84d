#!/usr/bin/env bash
# Sets up if needed, builds the program and starts it; arguments are handed
# to the program. A build without the sanitizers that is there already is
# reused (this script's build/release, or build/test-plain of
# WELKOR_SANITIZE=OFF scripts/test.sh); only the program and what it needs
# are built. Jobs: CMAKE_BUILD_PARALLEL_LEVEL, one per core when unset.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

unsanitized() { grep -q '^WELKOR_SANITIZE:BOOL=OFF$' "$1/CMakeCache.txt" 2>/dev/null; }
BUILD=""
for tree in build/release build/test-plain; do
  if unsanitized "$tree"; then BUILD="$tree"; break; fi
done
if [ -z "$BUILD" ]; then
  BUILD=build/release
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELKOR_SANITIZE=OFF
fi
echo "run: $BUILD, $CMAKE_BUILD_PARALLEL_LEVEL build jobs"
cmake --build "$BUILD" --target welkor4

exec "$BUILD/app/welkor4" "$@"
