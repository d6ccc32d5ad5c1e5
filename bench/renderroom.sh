#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# A room photo recolored on the command line at a camera's sizes, against ImageMagick turning the
# same JPEG into a PNG: a 12-megapixel render in at most 3 times ImageMagick's wall time, and a
# 24-megapixel one in at most 400 MB of peak memory. The photos are the rendered living room of
# the tests (tests/picture/rooms) enlarged, so they hold the rooms' edges, trim and light; the
# marks are strokes drawn on each wall, the cabinet and the floor.
#
# Usage: bench/renderroom.sh [RUNS]      (default 5 runs of each, medians)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build=build/bench
scripts/ensure-deps.sh bench
command -v convert >/dev/null || { echo "bench/renderroom.sh needs ImageMagick (convert)" >&2; exit 1; }
cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target tintara tintara_imaging tintara_segmentation >/dev/null

scratch=$build/renderroom
mkdir -p "$scratch"
rooms=tests/picture/rooms
marks=$scratch/marks.png
# Strokes in fractions of the 640 x 480 render: the walls red, the cabinet blue, floor and
# ceiling black, the skirting green.
convert -size 640x480 xc:none -strokewidth 4 \
    -stroke '#FF0000' -draw 'line 60,250 140,250' -draw 'line 200,180 360,180' \
    -draw 'line 590,150 590,300' \
    -stroke '#0000FF' -draw 'line 500,300 560,300' \
    -stroke '#000000' -draw 'line 150,420 480,420' -draw 'line 150,40 480,40' \
    -stroke '#00FF00' -draw 'line 200,327 350,330' "$marks"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
status=0
for size in 4000x3000 5657x4243; do
    photo=$scratch/room-$size.jpg
    [ -f "$photo" ] || convert "$rooms/light.png" -filter Lanczos -resize "$size!" -quality 92 "$photo"
    program=() magick=() memory=()
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%e %M' -o "$scratch/time" "$build/src/app/tintara" --render-room "$photo" \
            --marks "$marks" --colors '#2F5D8A,#F4F1EA,#C4622D' --output "$scratch/out.png"
        read -r seconds kib <"$scratch/time"
        program+=("$seconds") memory+=("$kib")
        /usr/bin/time -f '%e' -o "$scratch/time" convert "$photo" "$scratch/magick.png"
        magick+=("$(cat "$scratch/time")")
    done
    p=$(printf '%s\n' "${program[@]}" | median)
    m=$(printf '%s\n' "${magick[@]}" | median)
    mb=$(( $(printf '%s\n' "${memory[@]}" | median) / 1024 ))
    ratio=$(awk -v p="$p" -v m="$m" 'BEGIN { printf "%.2f", p / m }')
    echo "$size: tintara ${p} s, ImageMagick ${m} s, ratio ${ratio}; peak memory ${mb} MB"
    if [ "$size" = 4000x3000 ] && awk -v r="$ratio" 'BEGIN { exit !(r > 3) }'; then
        echo "  12 megapixels: more than 3 times ImageMagick's time" >&2
        status=1
    fi
    if [ "$size" = 5657x4243 ] && [ "$mb" -gt 400 ]; then
        echo "  24 megapixels: more than 400 MB" >&2
        status=1
    fi
done
exit $status
