#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts several X servers at once through scripts/with-xvfb.sh, as tests running side by side
# do, and checks that each command reaches a server of its own, that a client without the
# server's cookie is refused, that the command's exit status comes back and that no server
# outlives its command.
# Usage: checkxvfb.sh <source folder>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# Each command holds its server until all have started, so that they are all up at once, and
# writes down the display it was given and the authority file it was given, which lies in the
# folder of its server's own.
runs=4
command='
    set -eu
    xdpyinfo >/dev/null
    echo "$DISPLAY" >"$1/display.$2"
    dirname "$XAUTHORITY" >"$1/folder.$2"
    touch "$1/up.$2"
    for _ in $(seq 300); do
        [ "$(ls "$1" | grep -c "^up\.")" -ge "$3" ] && break
        sleep 0.1
    done
    ! XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1 || echo "a client without the cookie got in" >"$1/unguarded.$2"
    exit 3
'
pids=()
for n in $(seq "$runs"); do
    "$source/scripts/with-xvfb.sh" -screen 0 320x240x24 -- sh -c "$command" check "$work" "$n" "$runs" \
        >"$work/out.$n" 2>&1 &
    pids+=($!)
done
for n in $(seq "$runs"); do
    status=0
    wait "${pids[n - 1]}" || status=$?
    [ "$status" -eq 3 ] || fail "run $n ended with status $status, not its command's 3: $(cat "$work/out.$n")"
done

displays=$(cat "$work"/display.* 2>/dev/null | sort)
[ "$(wc -w <<<"$displays")" -eq "$runs" ] || fail "only $(wc -w <<<"$displays") of $runs runs reached a server"
[ "$(sort -u <<<"$displays" | wc -w)" -eq "$(wc -w <<<"$displays")" ] \
    || fail "runs at once shared a display: $(paste -sd ' ' <<<"$displays")"
for guard in "$work"/unguarded.*; do
    [ -e "$guard" ] && fail "$(cat "$guard")"
done
# The servers are gone with their commands, and so are their folders.
for folder in $(cat "$work"/folder.* 2>/dev/null); do
    if pgrep -f -- "$folder/" >/dev/null; then
        fail "a server outlived its command: $(pgrep -a -f -- "$folder/")"
    fi
    [ ! -e "$folder" ] || fail "$folder outlived its command"
done

[ "$failures" -eq 0 ] && echo "ok   $runs servers at once on $(paste -sd ' ' <<<"$displays"), each behind its cookie, all gone after"
[ "$failures" -eq 0 ]
