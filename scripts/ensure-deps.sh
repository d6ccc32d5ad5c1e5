#!/usr/bin/env bash
# Makes sure the Debian packages that building, running and testing Tintara need are present.
# As root it installs what is missing with apt-get; otherwise it names the packages to install.
# Usage: scripts/ensure-deps.sh build|test|bench
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation2)
if [ "${1:-build}" = test ]; then
    packages+=(poppler-utils xvfb xauth)
fi
if [ "${1:-build}" = bench ]; then
    packages+=(libbenchmark-dev libxcb1-dev xvfb xauth time)
fi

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
