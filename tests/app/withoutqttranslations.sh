#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program where Qt finds none of its own translations (a copy of the program beside
# a qt.conf that points them at an empty folder, every other path as Qt has it) and holds it to
# failing as a test fails: each row of the test functions named fails with the reason, and the
# program ends with their count as its status, never by a crash.
# Usage: withoutqttranslations.sh test-program test-function...
set -euo pipefail
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

qtpaths=$(command -v qtpaths6 || command -v qtpaths)
mkdir "$work/translations"
{
    echo '[Paths]'
    for pair in Prefix=QT_INSTALL_PREFIX ArchData=QT_INSTALL_ARCHDATA Data=QT_INSTALL_DATA \
        Libraries=QT_INSTALL_LIBS LibraryExecutables=QT_INSTALL_LIBEXECS \
        Binaries=QT_INSTALL_BINS Plugins=QT_INSTALL_PLUGINS; do
        echo "${pair%%=*}=$("$qtpaths" --query "${pair#*=}")"
    done
    echo "Translations=$work/translations"
} >"$work/qt.conf"
cp "$program" "$work/"

status=0
"$work/$(basename "$program")" "$@" >"$work/log" 2>&1 || status=$?
failures=$(grep -c '^FAIL!' "$work/log" || true)
missing=$(grep -c "Qt's own translations are missing" "$work/log" || true)
if [ "$status" -eq 0 ] || [ "$status" -ge 128 ] || [ "$failures" -ne "$status" ] \
    || [ "$missing" -ne "$failures" ] || [ "$failures" -lt "$#" ]; then
    cat "$work/log"
    echo "FAIL expected $# failures for want of Qt's translations; status $status," \
        "$failures failures" >&2
    exit 1
fi
echo "PASS $failures rows fail for want of Qt's translations, and nothing crashes"
