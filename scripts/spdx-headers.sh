#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every source file that lacks them the two lines that say who holds its copyright and
# under which licence it may be shared, in the comment syntax of its type:
#     scripts/spdx-headers.sh            # every file git knows of, tracked or new
#     scripts/spdx-headers.sh FILE...    # just these
#     scripts/spdx-headers.sh --check    # list the files that lack them; fail if any does
# A file that already names its licence is left as it is, so running it twice changes nothing.
# Files no comment can go into (Markdown, JSON, plain text, test data, fuzz corpora) are covered
# by .reuse/dep5 instead and are skipped here; `reuse lint` checks the whole tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

holder=${SPDX_HOLDER:-Quillfen}
year=${SPDX_YEAR:-$(date +%Y)}

# REUSE-IgnoreStart
tag_copyright="SPDX-FileCopyrightText: $year $holder"
tag_licence="SPDX-License-Identifier:"
# REUSE-IgnoreEnd

# The licence of a file. AppStream asks for metadata under a permissive licence, and the
# metainfo names CC0-1.0 as its own.
licence_of() {
    case "$1" in
    *metainfo.xml | *metainfo.xml.in) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
    esac
}

# How a comment line looks in a file: a prefix and a suffix, or nothing when the file takes the
# dep5 route.
comment_style() {
    local path=$1 name
    name=$(basename "$path")
    case "$path" in
    tests/*/data/* | fuzz/corpus/* | LICENSES/* | .reuse/*) return ;;
    esac
    case "$name" in
    LICENSE | COPYING | *.md | *.json | *.golden | *.png) return ;;
    *.cpp | *.h | *.cc | *.hpp | *.cpp.in | *.h.in | *.qml | *.js) echo '// |' ;;
    CMakeLists.txt | *.cmake | *.cmake.in | *.sh | *.py | *.desktop | *.desktop.in) echo '# |' ;;
    .clang-format | .clang-tidy | .gitignore | .gitattributes | .git-blame-ignore-revs) echo '# |' ;;
    *.yml | *.yaml | *.toml | *.supp | *.dict | *.conf | *.ini | *.cfg) echo '# |' ;;
    *.xml | *.xml.in | *.svg | *.plist | *.plist.in | *.qrc | *.ui | *.ts) echo '<!-- | -->' ;;
    *.[1-9] | *.[1-9].in) echo '.\" |' ;;
    *.css | *.css.in) echo '/* | */' ;;
    *)
        # Scripts without an extension, such as the CI entry point.
        if head -c 2 "$path" | grep -q '^#!'; then echo '# |'; fi
        ;;
    esac
}

has_header() {
    head -n 15 "$1" | grep -q "$tag_licence"
}

# Writes the two lines after what must stay first (a #! line, an XML declaration), followed by
# an empty line unless one, or the end of the file, is there already.
add_header() {
    local path=$1 style=$2 prefix suffix licence tmp
    prefix=${style%%|*}
    suffix=${style#*|}
    licence=$(licence_of "$path")
    tmp=$(mktemp)
    # Through the environment, since awk -v would read the backslash of a roff comment.
    first="$prefix$tag_copyright$suffix" second="$prefix$tag_licence $licence$suffix" awk '
        function header() { print ENVIRON["first"]; print ENVIRON["second"]; done = 1 }
        NR == 1 && (/^#!/ || /^<\?xml/) { print; next }
        !done { header(); if ($0 != "") print ""; print; next }
        { print }
        END { if (!done) header() }
    ' "$path" >"$tmp"
    # Keep the file's mode (scripts stay executable).
    cat "$tmp" >"$path"
    rm -f "$tmp"
}

check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
if [ $# -gt 0 ]; then
    # Paths as the tree sees them, whatever folder they were named from.
    mapfile -t files < <(realpath --relative-to="$root" -- "$@")
else
    mapfile -t files < <(git -C "$root" ls-files --cached --others --exclude-standard | sort -u)
fi
cd "$root"

missing=0
for path in "${files[@]}"; do
    [ -f "$path" ] && [ ! -L "$path" ] || continue
    style=$(comment_style "$path")
    [ -n "$style" ] || continue
    has_header "$path" && continue
    if [ "$check" -eq 1 ]; then
        echo "$path"
        missing=$((missing + 1))
    else
        add_header "$path" "$style"
        echo "added: $path"
    fi
done
[ "$missing" -eq 0 ]
