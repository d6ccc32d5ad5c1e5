#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets (preset "fuzz") and runs each for a bounded time, starting from
# the seed corpus in fuzz/corpus/<target>. What a run learns goes to build/fuzz/corpus/<target>;
# an input that fails is written to build/fuzz/findings/ and stops that target with an error.
# Keep every finding as a regression case: a test row or a file in fuzz/corpus/<target>.
#
# Usage: fuzz/run.sh [seconds per target (default 60)] [target...]
#   targets: those of fuzz/targets.txt (default: all)
# A few seconds per target (fuzz/run.sh 5) makes a smoke test: every target works in memory
# and runs thousands of inputs a second, so even a short run covers the seed corpus and more.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(grep -E '^[a-z]' fuzz/targets.txt)

scripts/ensure-deps.sh fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Qt's own allocations at exit are not ours to chase. The readers allocate a string per value
# or name: a quarantine of the last 16 MiB freed still catches a use after free within a run,
# and without the fill of fresh allocations (a debugging aid, not a check) the data file's
# target runs twice as fast.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=16:max_malloc_fill_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus" build/fuzz/findings
    options=(-max_total_time="$seconds" -print_final_stats=1 -max_len=8192
        -artifact_prefix="build/fuzz/findings/$target-")
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    echo "== fuzz_$target for ${seconds}s"
    if ! "build/fuzz/fuzz/fuzz_$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" \
        2>"build/fuzz/$target.log"; then
        status=1
        echo "fuzz_$target FAILED; see build/fuzz/$target.log and build/fuzz/findings/" >&2
    fi
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
        "build/fuzz/$target.log" || true
done
exit $status
