#!/usr/bin/env bash
# Builds Tintara with its tests and runs every test offscreen (no display needed).
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh test

if command -v clang-format >/dev/null; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
fi

cmake --preset debug >/dev/null
cmake --build --preset debug
export QT_QPA_PLATFORM=offscreen
ctest --preset debug -j2 --timeout 300
