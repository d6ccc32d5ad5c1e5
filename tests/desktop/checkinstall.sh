#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a build into a fresh prefix and checks that the binary, the launcher, the metainfo and
# the icons land where desktops look for them, that the launcher starts the installed binary,
# and that the modules it loads (its windows, and printing and HTTP at first use) are where it
# looks and can be loaded.
# Usage: checkinstall.sh <build folder> <application id> <modules folder>
set -euo pipefail
build=$1
id=$2
modules=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
expect() {
    if [ -e "$prefix/$1" ]; then
        echo "ok   $1"
    else
        echo "FAIL $1 is missing"
        failures=$((failures + 1))
    fi
}
expect bin/tintara
# The program finds its modules from its own place, so they stay together under any prefix; each
# must bring every library it needs and offer what the program asks for.
check_module() {
    local module=$modules/$1
    shift
    expect "$module"
    [ -e "$prefix/$module" ] || return 0
    local missing symbols symbol
    missing=$(ldd "$prefix/$module" | grep 'not found' || true)
    if [ -n "$missing" ]; then
        echo "FAIL $module lacks libraries: $missing"
        failures=$((failures + 1))
        return 0
    fi
    symbols=$(nm -D --defined-only "$prefix/$module" | awk '{ print $3 }')
    for symbol in "$@"; do
        if ! grep -qx "$symbol" <<<"$symbols"; then
            echo "FAIL $module does not offer $symbol"
            failures=$((failures + 1))
            return 0
        fi
    done
    echo "ok   $module loads and offers $*"
}
check_module tintara_gui.so tintara_runWindows
check_module tintara_services.so tintara_printDialog tintara_createHttpGet
check_module tintara_imaging.so tintara_readPicturePixels
check_module tintara_card.so tintara_runOnGuiApplication tintara_cardPng
check_module tintara_segmentation.so tintara_grabCut
check_module tintara_zip.so tintara_zip tintara_unzip
# The program keeps the folder as UTF-16 text.
if grep -qF "../$modules" <(strings -e l "$prefix/bin/tintara"); then
    echo "ok   bin/tintara looks for its modules in ../$modules"
else
    echo "FAIL bin/tintara does not look for its modules in ../$modules"
    failures=$((failures + 1))
fi
# The installed program reads a picture through its imaging module: three pixels, three colors.
printf 'P6\n3 1\n255\n\xff\x00\x00\x00\xff\x00\x00\x00\xff' >"$prefix/three.ppm"
if colors=$("$prefix/bin/tintara" --colors-from "$prefix/three.ppm") && [ "$(wc -l <<<"$colors")" -eq 3 ]; then
    echo "ok   bin/tintara --colors-from reads a picture through its module"
else
    echo "FAIL bin/tintara --colors-from does not read a picture: $colors"
    failures=$((failures + 1))
fi
rm "$prefix/three.ppm"
# Without a display, the installed program still answers on the command line.
if "$prefix/bin/tintara" --check --colors 336699,F0F0F0,202020 >/dev/null; then
    echo "ok   bin/tintara --check runs"
else
    echo "FAIL bin/tintara --check does not run"
    failures=$((failures + 1))
fi
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
expect "share/icons/hicolor/scalable/apps/$id.svg"
expect share/man/man1/tintara.1.gz
expect share/doc/tintara/copyright
expect share/doc/tintara/changelog.gz
for size in 16 22 24 32 48 64 128 256 512; do
    png="share/icons/hicolor/${size}x${size}/apps/$id.png"
    expect "$png"
    if [ -e "$prefix/$png" ] && ! file "$prefix/$png" | grep -q "PNG image data, $size x $size,"; then
        echo "FAIL $png is not a $size x $size PNG: $(file -b "$prefix/$png")"
        failures=$((failures + 1))
    fi
done

# The launcher's Exec line names a program that the installed tree provides, and its Icon the
# installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
program=${exec_line%% *}
if [ -x "$prefix/bin/$program" ]; then
    echo "ok   Exec=$exec_line runs bin/$program"
else
    echo "FAIL Exec=$exec_line names no program in bin/"
    failures=$((failures + 1))
fi
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
if [ "$icon" = "$id" ]; then
    echo "ok   Icon=$icon"
else
    echo "FAIL Icon=$icon, not $id"
    failures=$((failures + 1))
fi

# Nothing but these: no build or test files in the install tree.
unexpected=$(cd "$prefix" && find . -type f | grep -v -E "^\./(bin/tintara|share/(applications|metainfo|icons/hicolor)/)" \
    | grep -v -xF -e ./share/man/man1/tintara.1.gz -e ./share/doc/tintara/copyright -e "./$modules/tintara_services.so" -e "./$modules/tintara_gui.so" -e "./$modules/tintara_imaging.so" \
        -e "./$modules/tintara_segmentation.so" -e "./$modules/tintara_card.so" \
        -e "./$modules/tintara_zip.so" \
        -e ./share/doc/tintara/changelog.gz || true)
if [ -n "$unexpected" ]; then
    echo "FAIL unexpected files installed:"
    echo "$unexpected"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
