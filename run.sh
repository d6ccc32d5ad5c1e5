#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the release build of Tintara and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/app/tintara "$@"
