#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program natively on Wayland: a headless weston compositor of its own, the program on
# Qt's wayland platform with empty preferences. Its main window must reach the screen (the
# compositor configures the toplevel named after the application id, the program draws into it,
# and the compositor puts it on its output) and the data file must be written; SIGTERM must then
# end it with status 0 and the library written once more.
# Usage: checkwayland.sh <binary> <application id>
set -euo pipefail
binary=$1
id=$2
work=$(mktemp -d)
compositor=
program=
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    if [ -n "$compositor" ]; then kill "$compositor" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

runtime=$work/runtime
config=$work/config
mkdir -m 700 "$runtime"
mkdir "$config"
socket=tintara-check-$$
data=$config/tintaradata.txt

# Polls every tenth of a second until the named check holds, for at most $2 seconds.
wait_for() {
    local check=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        "$check" && return 0
        sleep 0.1
    done
    return 1
}

# Nothing from the desktop this runs in may leak in: no X display to fall back to, no other
# compositor, no user's weston.ini.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    --log="$work/weston.log" >"$work/weston.out" 2>&1 &
compositor=$!
listening() { [ -S "$runtime/$socket" ]; }
wait_for listening 20 || { echo "FAIL weston did not start"; cat "$work/weston.log"; exit 1; }
echo "ok   weston listens on $socket"

# WAYLAND_DEBUG=client logs every request the program sends and every event it receives.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    XDG_CONFIG_HOME="$config" WAYLAND_DEBUG=client "$binary" >"$work/program.out" \
    2>"$work/protocol.log" &
program=$!

# The ids in the log: requests are marked "->", events from the compositor are not.
log=$work/protocol.log
toplevel_of_title() {
    local toplevel
    for toplevel in $(sed -n 's/.*get_toplevel(new id \(xdg_toplevel@[0-9]*\)).*/\1/p' "$log"); do
        if grep -qF -- "-> $toplevel.set_title(\"Tintara\")" "$log"; then
            echo "$toplevel"
            return
        fi
    done
}
toplevel=
xdg_surface=
surface=
on_screen() {
    kill -0 "$program" 2>/dev/null || return 0 # ended early: reported below
    [ -s "$data" ] || return 1
    toplevel=$(toplevel_of_title)
    [ -n "$toplevel" ] || return 1
    xdg_surface=$(sed -n "s/.*-> \(xdg_surface@[0-9]*\)\.get_toplevel(new id $toplevel).*/\1/p" "$log")
    surface=$(sed -n "s/.*get_xdg_surface(new id $xdg_surface, \(wl_surface@[0-9]*\)).*/\1/p" "$log")
    [ -n "$surface" ] && grep -qE "^\[[0-9. ]+\] $surface\.enter\(wl_output@" "$log"
}
if ! wait_for on_screen 30 || ! kill -0 "$program" 2>/dev/null; then
    echo "FAIL the main window did not reach the compositor's output"
    grep -vE '^\[[0-9. ]+\] ' "$log" || true
    tail -n 20 "$log"
    exit 1
fi
echo "ok   $toplevel \"Tintara\" is on the output, the data file is written"

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
event() { grep -qE "^\[[0-9. ]+\] $1" "$log"; }
request() { grep -qF -- "-> $1" "$log"; }
# Desktops find the launcher and icon of a Wayland window by its app id.
request "$toplevel.set_app_id(\"$id\")" || fail "the window's app id is not $id"
event "$toplevel\.configure\(" || fail "the compositor never configured the window"
request "$xdg_surface.ack_configure(" || fail "the program did not acknowledge its configuration"
request "$surface.attach(wl_buffer@" || fail "the program drew nothing into its window"
# Qt falls back to nothing here (no DISPLAY), but make sure no other platform was tried.
if grep -qiE 'could not (load|connect)|failed to create' "$log"; then
    fail "Qt reported a platform problem:"
    grep -iE 'could not (load|connect)|failed to create' "$log"
fi

# Live: the data file, removed, comes back when SIGTERM asks the program to end.
rm "$data"
kill -TERM "$program"
status=0
wait "$program" || status=$?
program=
if [ "$status" -eq 0 ]; then
    echo "ok   SIGTERM ended the program with status 0"
else
    fail "SIGTERM ended the program with status $status"
fi
if [ -f "$data" ]; then
    lines=$(wc -l <"$data")
    first=$(head -n 1 "$data" | tr -d '\r')
    if [ "$lines" -eq 364 ] && [ "$first" = "Demo Scheme" ]; then
        echo "ok   the library was written at the end"
    else
        fail "the data file has $lines lines beginning with '$first', not the 364 of the library"
    fi
else
    fail "the program ended without writing the data file"
fi
request "$toplevel.destroy()" || fail "the window was not taken down before the end"

[ "$failures" -eq 0 ]
