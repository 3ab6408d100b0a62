#!/usr/bin/env bash
# The Clang build with AddressSanitizer and UndefinedBehaviorSanitizer (libraries also
# instrumented for libFuzzer): the whole test suite, then every fuzz target for a short run on
# its seed corpus (FUZZ_SECONDS, default 30). Installs Clang and its runtimes when missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" sanitize
jobs="$(nproc)"
cd "$root"
cmake --preset sanitize
cmake --build build/sanitize -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build/sanitize && ctest --output-on-failure -j "$jobs" --timeout 900)
bash "$root/scripts/fuzz.sh" build/sanitize "${FUZZ_SECONDS:-30}"
