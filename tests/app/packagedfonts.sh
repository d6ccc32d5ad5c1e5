#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with none but the fonts of the named Debian packages, under the system's own
# fontconfig rules, and with a "sans-serif" that is none of the faces the layouts were measured
# in: Liberation Mono, as on a Debian system whose only fonts are the Liberation ones. What the
# command then shows is what a user with just the package's dependencies installed sees,
# whatever else this machine has installed.
# Usage: packagedfonts.sh "package..." command [argument...]
set -euo pipefail
packages=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/fonts"
for package in $packages; do
    files=$(dpkg-query -L "$package" 2>/dev/null | grep -E '\.(ttf|otf|pfb)$' || true)
    if [ -z "$files" ]; then
        echo "FAIL $package, which the package depends on, is not installed or has no fonts:" \
            "scripts/ensure-deps.sh test installs it" >&2
        exit 1
    fi
    # Links, one by one: a folder of fonts can hold those of other packages too.
    for file in $files; do
        ln -s "$file" "$work/fonts/"
    done
done

# The system's rules (aliases such as Arial to Liberation Sans, the generic families), then the
# one rule that puts Liberation Mono first for sans-serif. No cache folder: nothing is written.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Liberation Mono</string></edit>
  </match>
</fontconfig>
CONF

status=0
FONTCONFIG_FILE=$work/fonts.conf "$@" || status=$?
exit "$status"
