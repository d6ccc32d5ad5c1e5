#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Photographs the running program at scale factor 2 on a virtual X server and checks that the
# window is exactly twice its size in device pixels, with the Top panel's edge on the device
# pixel where twice its place puts it, and that the program then ends cleanly on SIGTERM.
# Usage: checkscreenshot.sh <source folder> <binary>
set -euo pipefail
source=$1
binary=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
shot=$out/main-window@2x.png

"$source/scripts/screenshot.sh" 2 "$shot" "$binary"

pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
width=$(identify -format %w "$shot")
height=$(identify -format %h "$shot")
[ "$width" -eq 1560 ] || { echo "FAIL the window is $width device pixels wide, not 1560"; exit 1; }
# The menu bar sits above the 780 x 582 content; the content is 1164 device pixels high.
menu=$((height - 1164))
[ "$menu" -gt 0 ] || { echo "FAIL the window is only $height device pixels high"; exit 1; }
# Rtop's left edge is at 20: device column 40, a row inside the panel (its top is at 14).
row=$((menu + 2 * 100))
echo "column 39: $(pixel 39 $row), 40: $(pixel 40 $row), 41: $(pixel 41 $row)"
black() { case "$(pixel "$1" "$2")" in "gray(0)" | "srgb(0,0,0)") return 0 ;; *) return 1 ;; esac; }
black 40 $row && black 41 $row || { echo "FAIL Rtop's border is not at device columns 40 and 41"; exit 1; }
! black 39 $row || { echo "FAIL Rtop begins left of device column 40"; exit 1; }
echo "ok   1560 x $height, Rtop at device column 40"
