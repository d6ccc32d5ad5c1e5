#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the test rooms from room.pov (Debian: povray): the living room with white walls, the
# same with navy walls, cream trim and a light cabinet (its real repaint), the beige room with
# cream trim, and the flat mask of what each pixel is.
set -euo pipefail
cd "$(dirname "$0")"
size=(+W640 +H480)
render() {
    local out=$1
    shift
    povray room.pov "${size[@]}" -D +FN8 +O"$out" "$@" >/dev/null 2>&1
}
render light.png +A0.05 +AM2 +R3 Declare=WallR=0.88 Declare=WallG=0.87 Declare=WallB=0.84 \
    Declare=TrimR=0.95 Declare=TrimG=0.95 Declare=TrimB=0.93 \
    Declare=FurnR=0.55 Declare=FurnG=0.42 Declare=FurnB=0.30
render dark.png +A0.05 +AM2 +R3 Declare=WallR=0.08 Declare=WallG=0.13 Declare=WallB=0.28 \
    Declare=TrimR=0.90 Declare=TrimG=0.84 Declare=TrimB=0.70 \
    Declare=FurnR=0.85 Declare=FurnG=0.80 Declare=FurnB=0.72
render beige.png +A0.05 +AM2 +R3 Declare=WallR=0.78 Declare=WallG=0.68 Declare=WallB=0.52 \
    Declare=TrimR=0.90 Declare=TrimG=0.85 Declare=TrimB=0.72 \
    Declare=FurnR=0.30 Declare=FurnG=0.36 Declare=FurnB=0.30
render mask.png -A Declare=Mask=1
