#!/usr/bin/env bash
# The Clang build with AddressSanitizer and UndefinedBehaviorSanitizer (libraries also
# instrumented for libFuzzer): the whole test suite, whole battles included (their time-outs are
# scaled for it, see GAME_TEST_TIMEOUT_SCALE), then every fuzz target for a short run on its
# seed corpus (FUZZ_SECONDS, default 30). .ci/run runs it after the test command.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
cd "$root"
# ccache only speeds a rebuild up; the build does not need it.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset sanitize "${launcher[@]}"
cmake --build build/sanitize -j "$jobs"
# Leaks count as findings; the symbolizer (package llvm) turns reports into file:line.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build/sanitize && ctest --output-on-failure -j "$jobs")
bash "$root/scripts/fuzz.sh" build/sanitize "${FUZZ_SECONDS:-30}"
