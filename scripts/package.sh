#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of Tintara from the release build, in one step:
#     scripts/package.sh
# and leaves build/release/tintara_<version>_<architecture>.deb. Install it with
#     sudo apt-get install ./build/release/tintara_*.deb
# which brings in the Qt libraries it needs; remove it with `sudo apt-get remove tintara`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh package
cmake --preset release >/dev/null
cmake --build --preset release
cd build/release
rm -f tintara_*.deb
cpack -G DEB
echo "Built: $(pwd)/$(ls tintara_*.deb)"
