#!/usr/bin/env bash
# Builds the fuzz configuration (clang 14, libFuzzer, AddressSanitizer and
# UBSan; installing what is missing) and runs every fuzz target for SECONDS
# seconds, one after the other, each on a copy of its seed corpus in a
# temporary folder, so that the committed corpus never grows.
#   tests/fuzz/run_fuzzers.sh [SECONDS] [build-folder]
#                                  (defaults: 60, build/fuzz)
# Prints the inputs each target tried. Fails when a target crashes, breaks an
# invariant, leaks, runs out of memory or hangs on an input; the input that
# did it is kept in <build-folder>/fuzz-artifacts/<target>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
seconds="${1:-60}"
build="${2:-build/fuzz}"
targets=(fuzz_number_text fuzz_engine fuzz_spectrum fuzz_dialog_accept fuzz_signal_file)

scripts/setup-deps.sh --fuzz
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp"

# Statistic `name` from libFuzzer's final lines (-print_final_stats=1).
final_stat() {
    sed -n "s/^stat::$1: *//p" "$2" | tail -n 1
}

failed=()
summary=()
for target in "${targets[@]}"; do
    corpus="$work/$target"
    artifacts="$build/fuzz-artifacts/$target"
    cp -r "tests/fuzz/corpus/$target" "$corpus"
    rm -rf -- "$artifacts"
    mkdir -p "$artifacts"
    options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1
             -artifact_prefix="$artifacts/")

    echo "== $target: ${seconds} s"
    status=0
    "$build/tests/fuzz/$target" "${options[@]}" "$corpus" >"$work/$target.log" 2>&1 || status=$?
    inputs="$(final_stat number_of_executed_units "$work/$target.log")"
    rate="$(final_stat average_exec_per_sec "$work/$target.log")"
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$work/$target.log"
        failed+=("$target")
        summary+=("$(printf '%-20s %12s %10s   %s' "$target" "${inputs:--}" "${rate:--}" "FALLITO (codice $status)")")
    else
        summary+=("$(printf '%-20s %12s %10s   %s' "$target" "$inputs" "$rate" "ok")")
    fi
done

printf '%-20s %12s %10s   %s\n' "target" "inputs" "inputs/s" "esito"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
    echo "Fuzz: falliti ${failed[*]}; gli input sono in $build/fuzz-artifacts/." >&2
    exit 1
fi
