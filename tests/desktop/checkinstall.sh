#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a build into a fresh prefix and checks that the binary, the launcher, the metainfo and
# the icons land where desktops look for them, that the launcher starts the installed binary,
# and that the services module it loads at first use is where it looks and can be loaded.
# Usage: checkinstall.sh <build folder> <application id> <services module folder>
set -euo pipefail
build=$1
id=$2
services=$3/tintara_services.so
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
expect "$services"
# The program finds the module from its own place, so the two stay together under any prefix; it
# must bring every library it needs and offer what the program asks for.
if [ -e "$prefix/$services" ]; then
    missing=$(ldd "$prefix/$services" | grep 'not found' || true)
    symbols=$(nm -D --defined-only "$prefix/$services" | awk '{ print $3 }')
    if [ -n "$missing" ]; then
        echo "FAIL $services lacks libraries: $missing"
        failures=$((failures + 1))
    elif ! grep -qx tintara_printDialog <<<"$symbols" || ! grep -qx tintara_createHttpGet <<<"$symbols"; then
        echo "FAIL $services does not offer the print dialog and HTTP"
        failures=$((failures + 1))
    # The program keeps the path as UTF-16 text.
    elif ! grep -qF "../$services" <(strings -e l "$prefix/bin/tintara"); then
        echo "FAIL bin/tintara does not look for ../$services"
        failures=$((failures + 1))
    else
        echo "ok   $services loads, offers the print dialog and HTTP, and is where bin/tintara looks"
    fi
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
    | grep -v -xF -e ./share/man/man1/tintara.1.gz -e ./share/doc/tintara/copyright -e "./$services" \
        -e ./share/doc/tintara/changelog.gz || true)
if [ -n "$unexpected" ]; then
    echo "FAIL unexpected files installed:"
    echo "$unexpected"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
