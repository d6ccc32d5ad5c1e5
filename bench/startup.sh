#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the real program, timed from exec to its main window being mapped on an X server
# (Xvfb), with its peak memory and the time it takes to quit when its window is closed, against
# references run alternately with it:
#   1. the floor program (bench/floor.cpp), the same widgets and nothing else, both with a fresh
#      preferences folder (the first start);
#   2. the floor against the program with a data file already there;
#   3. the program itself with a normal data file, against a 1 GiB data file of one endless line.
# Prints every run and the medians; the ratios are medians of the per-pair ratios.
#
# Usage: bench/startup.sh [RUNS]      (default 21 pairs per comparison, after 2 warm-up pairs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
build=build/bench

if [ -z "${TINTARA_STARTUP_DISPLAY_READY:-}" ]; then
    scripts/ensure-deps.sh bench
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j2 --target tintara tintara_floor mapwatch >/dev/null
    # One X server for every run, so that no run pays for a server's start.
    exec scripts/with-xvfb.sh -screen 0 1280x1024x24 -- env TINTARA_STARTUP_DISPLAY_READY=1 \
        "$0" "$@"
fi

scratch=$build/startup
rm -rf "$scratch"
mkdir -p "$scratch"
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

endless=$build/endless-1g.txt
if [ ! -f "$endless" ] || [ "$(stat -c %s "$endless")" -ne 1073741824 ]; then
    echo "Making the 1 GiB data file of one endless line ($endless)..."
    head -c 1073741824 /dev/zero | tr '\0' 'x' >"$endless"
fi

# One run: prints "milliseconds-to-mapped peak-RSS-KiB milliseconds-to-quit". The preferences
# folder is the first argument; the program comes after it.
measure()
{
    local prefs=$1
    shift
    local rss=$scratch/rss
    local times
    times=$(XDG_CONFIG_HOME=$prefs "$build/bench/mapwatch" --hold 300 -- /usr/bin/time -f %M \
        -o "$rss" "$@" | awk '/^mapped_ms/ { m = $2 } /^quit_ms/ { q = $2 } END { print m, q }')
    set -- $times
    [ -n "${1:-}" ] || { echo "no window mapped: $*" >&2; exit 1; }
    echo "$1 $(tail -n 1 "$rss") $2"
}

fresh()
{
    mktemp -d "$scratch/prefs.XXXXXX"
}

tintara=$build/src/app/tintara
floor=$build/bench/tintara_floor

# A normal data file: the one the program writes at its first start.
normal=$(fresh)
measure "$normal" "$tintara" >/dev/null
cp "$normal/tintaradata.txt" "$scratch/normal-data.txt"

withNormalFile()
{
    local prefs
    prefs=$(fresh)
    cp "$scratch/normal-data.txt" "$prefs/tintaradata.txt"
    measure "$prefs" "$tintara"
}

withEndlessFile()
{
    local prefs
    prefs=$(fresh)
    # The program replaces the file by writing a new one and renaming it over the old, so a
    # hard link keeps the master intact.
    ln "$endless" "$prefs/tintaradata.txt"
    measure "$prefs" "$tintara"
}

# Runs two commands alternately, the first of a pair alternating too; prints the table.
compare()
{
    local nameA=$1 commandA=$2 nameB=$3 commandB=$4
    local out=$scratch/$nameA-$nameB.txt
    : >"$out"
    for ((i = -2; i < runs; i++)); do
        local a b
        if ((i % 2 == 0)); then
            a=$($commandA)
            b=$($commandB)
        else
            b=$($commandB)
            a=$($commandA)
        fi
        ((i >= 0)) && echo "$a $b" >>"$out"
    done
    echo "== $nameA vs $nameB: $runs alternating pairs (ms to mapped, peak RSS KiB, ms to quit)"
    awk -v a="$nameA" -v b="$nameB" '
        function median(values, n,    i, j, t) {
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
                    t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
                }
            return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
        }
        {
            n++
            msA[n] = $1; rssA[n] = $2; quitA[n] = $3; msB[n] = $4; rssB[n] = $5; quitB[n] = $6
            msRatio[n] = $4 / $1; rssRatio[n] = $5 / $2; quitRatio[n] = $6 / $3
            printf "  run %2d: %-8s %8.1f ms %7d KiB %7.1f ms   %-8s %8.1f ms %7d KiB %7.1f ms\n", n, a, $1, $2, $3, b, $4, $5, $6
        }
        END {
            printf "  median: %-8s %8.1f ms %7d KiB %7.1f ms   %-8s %8.1f ms %7d KiB %7.1f ms\n", a, median(msA, n), median(rssA, n), median(quitA, n), b, median(msB, n), median(rssB, n), median(quitB, n)
            printf "  median ratio %s/%s: time to mapped %.3f, peak memory %.3f, quitting %.3f\n", b, a, median(msRatio, n), median(rssRatio, n), median(quitRatio, n)
        }' "$out"
}

floorRun() { measure "$(fresh)" "$floor"; }
tintaraRun() { measure "$(fresh)" "$tintara"; }

compare floor floorRun tintara tintaraRun
compare floor floorRun existing withNormalFile
compare normal withNormalFile endless withEndlessFile
rm -rf "$scratch"/prefs.*
