#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Tintara with its tests and runs every test offscreen (no display needed).
# Then does the same under the sanitizers (scripts/test-asan.sh). Exits non-zero when anything
# fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh test

if command -v clang-format >/dev/null; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
fi

# Every file names its copyright holder and licence (REUSE); scripts/spdx-headers.sh adds the
# two lines to new source files.
reuse_report=$(reuse lint) || { echo "$reuse_report"; exit 1; }

# The first pass runs what ships: optimized as the release build is, with assertions kept.
cmake --preset test >/dev/null
cmake --build --preset test
export QT_QPA_PLATFORM=offscreen
ctest --preset test -j2 --timeout 300

# The program's own tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# halting at the first report (the checks of the package and the desktop files ran above).
# TINTARA_SKIP_ASAN=1 leaves it out; scripts/test-asan.sh runs it alone.
if [ "${TINTARA_SKIP_ASAN:-0}" != 1 ]; then
    scripts/test-asan.sh
fi
