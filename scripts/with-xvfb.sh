#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a virtual X server of its own (Xvfb) and ends the server with it, as xvfb-run
# does, but without guessing the display: "xvfb-run -a" takes the first number from 99 up whose
# lock file in /tmp is missing, which runs at once (two tests, two people's test runs, a
# container with a /tmp of its own) guess alike. Here Xvfb takes a number whose sockets it can
# have and says which (-displayfd). Only the command gets the server's cookie (XAUTHORITY), and
# the server listens on no TCP port.
# Usage: scripts/with-xvfb.sh [Xvfb option...] -- command [argument...]
# Exits with the command's status.
set -euo pipefail
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: $0 [Xvfb option...] -- command [argument...]" >&2
    exit 2
fi
shift

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# A test runner's time-out or a Control-C ends the server too.
trap 'exit 143' TERM
trap 'exit 130' INT

# The server takes every cookie of its authority file whatever display it names; the client's
# entry names the display once Xvfb has chosen it.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$work/server-auth"
: >"$work/client-auth"
xauth -q -f "$work/server-auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

mkfifo "$work/display"
Xvfb -displayfd 3 -auth "$work/server-auth" -nolisten tcp "${options[@]}" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
# Xvfb writes the number once it accepts connections; end of file means it failed to start.
display=
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
xauth -q -f "$work/client-auth" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
env DISPLAY=":$display" XAUTHORITY="$work/client-auth" "$@" || status=$?
exit "$status"
