#!/usr/bin/env bash
# Sets up if needed, builds and starts the program. Until the main window
# exists there is nothing to start, so it runs the test build instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j"$(nproc)"

if [ -x "$BUILD/app/welkor4" ]; then
  exec "$BUILD/app/welkor4" "$@"
fi
echo "run.sh: the main window is not built yet; running the tests instead."
exec bash scripts/test.sh
