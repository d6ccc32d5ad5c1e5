#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Tintara with AddressSanitizer and UndefinedBehaviorSanitizer (preset "asan", with clang:
# a second compiler's warnings, and in about half of GCC's time at -O0) and runs every test of
# the program under them, offscreen. The first report stops the test that made it
# and fails the run, leaks included; only leaks inside system libraries listed in
# tests/sanitizers/lsan.supp are set aside.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test

cmake --preset asan >/dev/null
cmake --build --preset asan
export QT_QPA_PLATFORM=offscreen
# The package and desktop-file checks test no code of ours; the first pass runs them.
ctest --preset asan -j2 --timeout 600 -LE packaging
