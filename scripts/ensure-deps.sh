#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes sure the Debian packages that building, running and testing Tintara need are present.
# As root it installs what is missing with apt-get; otherwise it names the packages to install.
# Usage: scripts/ensure-deps.sh build|test|package|bench|fuzz
set -euo pipefail

# fonts-liberation2 and fonts-dejavu-core: the fonts the windows' layouts were measured in
# (Arial's metrics, and DejaVu Sans where a layout names no face).
# librsvg2-bin: rsvg-convert renders the application icon's sizes from its SVG.
# qt6-l10n-tools: lupdate and lrelease, which compile the translations into the program.
# qt6-image-formats-plugins: WebP and TIFF pictures (JPEG, PNG and BMP come with Qt).
# libopencv-imgproc-dev and libopencv-core-dev: GrabCut, which refines a room photo's surfaces in
# the segmentation module (core and imgproc only, which bring no window libraries with them);
# they bring the runtime libraries the program and its tests load.
# libzip-dev and pkg-config: Krita palettes are zips, which libzip writes and reads (its runtime,
# libzip4, comes with it, and the Debian package's dependencies name it through dpkg-shlibdeps).
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation2 fonts-dejavu-core
    librsvg2-bin qt6-l10n-tools qt6-image-formats-plugins libopencv-imgproc-dev
    libopencv-core-dev libzip-dev pkg-config)
case "${1:-build}" in
test)
    # Qt's own translations, which the tests in German and French load for Qt's dialogs.
    packages+=(qt6-translations-l10n)
    # The desktop tests validate the launcher and metainfo and build the Debian package.
    packages+=(poppler-utils xvfb xauth desktop-file-utils appstream dpkg-dev file)
    # The high-DPI screenshot test photographs the window on Xvfb.
    packages+=(x11-utils imagemagick)
    # Every file's licence is checked with reuse, the package with lintian, the manual page with
    # man and groff, and the program runs once on a headless Wayland compositor.
    packages+=(reuse lintian man-db groff-base weston qt6-wayland)
    # git lists the tree's files for reuse, clang-format and scripts/spdx-headers.sh.
    packages+=(git)
    # LLVM's linker links the tests (twice: optimized and under the sanitizers) in a third of
    # GNU ld's time. clang builds the sanitizer pass (its runtime libraries hold the
    # sanitizers'), in about 60 % of GCC's time at -O0.
    packages+=(lld clang libclang-rt-dev)
    # llvm-symbolizer (package llvm), which the sanitizers call to put names and lines in their
    # reports: without it a leak on a bare machine is a list of addresses.
    packages+=(llvm)
    ;;
package)
    # CPack's DEB generator finds the package's library dependencies with dpkg-shlibdeps.
    packages+=(dpkg-dev file)
    ;;
bench)
    # Google Benchmark, and the start-up measure's X server, map watcher and memory meter.
    packages+=(libbenchmark-dev libxcb1-dev xvfb xauth time)
    ;;
fuzz)
    # clang and its runtime libraries, which hold libFuzzer's.
    packages+=(clang libclang-rt-dev)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
    echo "Tintara needs these Debian packages, which are not installed:" >&2
    echo "    sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
