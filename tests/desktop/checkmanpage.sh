#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the manual page as man shows it and checks that neither man nor groff warns, that it
# has the sections a reader looks for, that its version is the program's, and that its OPTIONS
# list exactly the options the program's --help prints.
# Usage: checkmanpage.sh <manual page> <binary>
set -euo pipefail
page=$1
binary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# Any diagnostic at all fails: man passes --warnings on to groff, groff -ww turns on every
# warning it has.
export LC_ALL=C.UTF-8 MANWIDTH=80
man -l --warnings "$page" >"$work/page.txt" 2>"$work/man.err" || fail "man -l failed"
groff -man -ww -z "$page" 2>"$work/groff.err" || fail "groff failed"
for err in man groff; do
    if [ -s "$work/$err.err" ]; then
        fail "$err warns:"
        cat "$work/$err.err"
    fi
done
[ "$failures" -eq 0 ] && echo "ok   man and groff render it without a warning"

# Plain text without hyphenation, so that words and options can be looked for; man removes the
# overstriking itself when its output is not a terminal.
MANWIDTH=200 man -l -E ascii --nh --nj "$page" >"$work/flat.txt" 2>/dev/null
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" SIGNALS ENVIRONMENT FILES; do
    grep -qx "$section" "$work/flat.txt" || fail "no $section section"
done
for name in tintaradata.txt tintara5.plist tintara.conf XDG_CONFIG_HOME QT_QPA_PLATFORM \
    QT_SCALE_FACTOR WAYLAND_DISPLAY DISPLAY SIGTERM SIGINT; do
    grep -qw "$name" "$work/flat.txt" || fail "the page does not mention $name"
done

version=$("$binary" --version) || fail "--version failed"
version=${version#Tintara }
tail -n 1 "$work/flat.txt" | grep -qF "Tintara $version" \
    || fail "the page's footer does not say Tintara $version: $(tail -n 1 "$work/flat.txt")"

# The options: from --help's option lines ("  -h, --help   Displays ..."), and from the lines
# of the page's OPTIONS section that begin a list item.
"$binary" --help >"$work/help.txt" || fail "--help failed"
options_in() { grep -oE '(^|[ ,])--?[[:alnum:]?][[:alnum:]-]*' | sed 's/^[ ,]*//' | sort -u; }
sed -n 's/^  \(-.*\)$/\1/p' "$work/help.txt" | sed -E 's/  .*//' | options_in >"$work/help.options"
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/flat.txt" | grep -E '^ {7}-' | options_in >"$work/page.options"
[ -s "$work/help.options" ] || fail "--help printed no options:" "$(cat "$work/help.txt")"
while read -r option; do
    grep -qxF -- "$option" "$work/page.options" || fail "$option, which --help prints, is not in OPTIONS"
done <"$work/help.options"
while read -r option; do
    grep -qxF -- "$option" "$work/help.options" || fail "OPTIONS lists $option, which --help does not know"
done <"$work/page.options"
[ "$failures" -eq 0 ] && echo "ok   OPTIONS lists $(paste -sd ' ' "$work/help.options")"

[ "$failures" -eq 0 ]
