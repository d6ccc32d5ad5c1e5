#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of a build with CPack and checks its contents and control fields.
# Usage: checkpackage.sh <build folder> <application id> <version>
set -euo pipefail
build=$(cd "$1" && pwd)
id=$2
version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log"; exit 1; }
shopt -s nullglob
debs=("$out"/tintara_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL expected one tintara_*.deb, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb")"

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

listing=$(dpkg-deb -c "$deb")
contents=$(awk '{print $6}' <<<"$listing")
for path in ./usr/bin/tintara "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/16x16/apps/$id.png" "./usr/share/icons/hicolor/512x512/apps/$id.png" \
    ./usr/share/man/man1/tintara.1.gz ./usr/share/doc/tintara/copyright \
    ./usr/share/doc/tintara/changelog.gz; do
    if grep -qxF "$path" <<<"$contents"; then echo "ok   $path"; else fail "$path is not in the package"; fi
done
# The binary is executable by everyone.
grep -q '^-rwxr-xr-x .* ./usr/bin/tintara$' <<<"$listing" || fail "usr/bin/tintara is not rwxr-xr-x"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tintara ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not '$version'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = graphics ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "the Description has no extended description"
! grep -q ';' <<<"$description" || fail "the Description has list separators in it"
[ "$(awk '{ if (length > 80) print }' <<<"$description")" = "" ] || fail "Description lines over 80 characters"
depends=$(field Depends)
echo "Depends: $depends"
# The segmentation module's OpenCV libraries too, though nothing but a refinement loads them.
for library in libqt6widgets6 libqt6network6 libqt6printsupport6 libc6 fonts-liberation2 \
    fonts-dejavu-core "libopencv-core[0-9]*" "libopencv-imgproc[0-9]*"; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library"
done
# Native Wayland windows come with the platform plugin, which apt installs with the package.
recommends=$(field Recommends)
grep -q '\bqt6-wayland\b' <<<"$recommends" || fail "Recommends lacks qt6-wayland: '$recommends'"
# And Qt's translations, for Qt's dialogs in German and French.
grep -q '\bqt6-translations-l10n\b' <<<"$recommends" \
    || fail "Recommends lacks qt6-translations-l10n: '$recommends'"
# And Qt's plug-ins for WebP and TIFF pictures.
grep -q '\bqt6-image-formats-plugins\b' <<<"$recommends" \
    || fail "Recommends lacks qt6-image-formats-plugins: '$recommends'"

# The copyright file in the machine-readable form, naming the program's licence.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tintara/copyright)
head -n 1 <<<"$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' <<<"$copyright" || fail "the copyright file does not name GPL-3+"

# Debian's own package checker: an error fails, warnings are shown.
if lintian --fail-on error --display-level '>=warning' "$deb" >"$out/lintian.log" 2>&1; then
    echo "ok   lintian reports no errors"
else
    fail "lintian:"
fi
sed 's/^/     /' "$out/lintian.log"

[ "$failures" -eq 0 ]
