#!/usr/bin/env bash
# Sets up if needed, builds the Release program and starts it; arguments are
# handed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j"$(nproc)"

exec "$BUILD/app/welkor4" "$@"
