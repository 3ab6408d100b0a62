#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
cmake -S "$root" -B "$root/build/ci" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_WERROR=ON
cmake --build "$root/build/ci" -j "$jobs"
cd "$root/build/ci"
ctest --output-on-failure -j "$jobs" --timeout 600
