#!/usr/bin/env bash
# Builds Quendra with AddressSanitizer and UndefinedBehaviorSanitizer (the
# sanitize preset: Debug, leak checking included; installing what is
# missing) and runs the whole test suite offscreen under them.
#   scripts/sanitize.sh [build-folder]     (default: build/sanitize)
#
# Any report fails, and none is suppressed. Every report ends its process
# with an error. AddressSanitizer and LeakSanitizer also write their reports
# to files that are checked after the run, so that a report from a child
# process (a test that runs the program again) counts even where its exit
# code is not looked at. GCC's UBSan runtime writes to standard error only,
# whatever log_path says: its reports are also looked for in the test log.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/sanitize}"

scripts/setup-deps.sh --test
cmake --preset sanitize -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"

reports="$(mktemp -d)"
trap 'rm -rf -- "$reports"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"

status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300 || status=$?
found=0
for report in "$reports"/*; do
    [ -e "$report" ] || continue
    echo "==== $(basename "$report")"
    cat -- "$report"
    found=1
done
if grep -n 'runtime error:' "$build/Testing/Temporary/LastTest.log"; then
    found=1
fi
if [ "$found" -ne 0 ]; then
    echo "Sanitizer: rapporti trovati (sopra)." >&2
    exit 1
fi
exit "$status"
