#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Photographs Tintara's main window on a virtual X server (Xvfb) at a chosen scale factor, to
# see that it is sharp and that every control keeps its place on a high-DPI screen:
#     scripts/screenshot.sh [scale] [output.png] [binary]
# Defaults: scale 2, build/screenshots/main-window@<scale>x.png, the debug build's binary
# (build it first, e.g. with ./test.sh). At scale 2 the picture of the 780 x 582 window is
# 1560 pixels wide. Needs xvfb, xauth, x11-utils and imagemagick. Each run has an X server of its
# own (scripts/with-xvfb.sh), so runs at once do not meet.
set -euo pipefail
cd "$(dirname "$0")/.."
scale=${1:-2}
out=${2:-build/screenshots/main-window@${scale}x.png}
binary=${3:-build/debug/src/app/tintara}
[ -x "$binary" ] || { echo "no program at $binary: build it first" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
mkdir -m 700 "$work/runtime"

# Inside the virtual display: start the program with its own empty preferences and runtime
# folder (else Qt falls back to one /tmp/runtime-<user> for every run), wait for its main window,
# photograph it, then end the program as a desktop session would, with SIGTERM.
scripts/with-xvfb.sh -screen 0 2400x1600x24 -- env XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" bash -c '
    set -euo pipefail
    "$1" & program=$!
    # The first window titled Tintara that is on screen (Qt keeps an unmapped helper window of the
    # same name).
    shown() {
        for id in $(xwininfo -root -tree 2>/dev/null | awk "/\"Tintara\"/ { print \$1 }"); do
            if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then echo "$id"; return; fi
        done
    }
    window=
    for _ in $(seq 100); do
        window=$(shown)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the main window did not appear" >&2; kill "$program"; exit 1; }
    sleep 1 # the first paint
    import -window "$window" "$2"
    kill -TERM "$program"
    wait "$program"
' screenshot "$binary" "$out"
echo "$out: $(identify -format '%w x %h' "$out")"
