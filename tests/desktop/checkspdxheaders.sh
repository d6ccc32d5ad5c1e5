#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs scripts/spdx-headers.sh on a scratch tree of one file of every kind it knows and checks
# that reuse then finds the tree compliant, that what must stay first (a #! line, an XML
# declaration) stays first, that scripts stay executable, that test data is left alone, and that
# a second run changes nothing.
# Usage: checkspdxheaders.sh <source folder>
set -euo pipefail
source=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

cd "$tree"
git init -q
mkdir -p scripts src tests/unit/data desktop .reuse LICENSES .ci
cp "$source/scripts/spdx-headers.sh" scripts/
# The licences the scratch tree uses: reuse finds a licence text that no file names an error.
cp "$source/LICENSES/GPL-3.0-or-later.txt" "$source/LICENSES/CC0-1.0.txt" LICENSES/
printf '#pragma once\n\nint answer();\n' >src/answer.h
printf '#include "answer.h"\n\nint answer()\n{\n    return 42;\n}\n' >src/answer.cpp
printf 'add_library(answer STATIC answer.h answer.cpp)\n' >src/CMakeLists.txt
printf '#!/usr/bin/env bash\necho run\n' >run.sh
printf '#!/usr/bin/env bash\n./run.sh\n' >.ci/run
chmod +x run.sh .ci/run
printf 'BasedOnStyle: WebKit\n' >.clang-format
printf '<?xml version="1.0" encoding="UTF-8"?>\n<component/>\n' >desktop/app.metainfo.xml.in
printf '<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg"/>\n' >desktop/icon.svg
printf '[Desktop Entry]\nName=Answer\n' >desktop/app.desktop.in
printf '.TH ANSWER 1\n.SH NAME\nanswer \\- answers\n' >desktop/answer.1.in
printf 'exact bytes a test compares\n' >tests/unit/data/expected.golden
printf '# Answer\n' >README.md
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\nFiles: *.md tests/*/data/*\nCopyright: 2026 Quillfen\nLicense: GPL-3.0-or-later\n' >.reuse/dep5
golden_before=$(cat tests/unit/data/expected.golden)

if lacking=$(scripts/spdx-headers.sh --check); then
    fail "--check found nothing to do in a tree without headers"
fi
[ "$(wc -l <<<"$lacking")" -eq 10 ] || fail "--check listed $(wc -l <<<"$lacking") files, not 10: $lacking"

scripts/spdx-headers.sh >/dev/null
report=$(reuse lint) || fail "reuse lint after the script: $report"
scripts/spdx-headers.sh --check >/dev/null || fail "--check still finds files lacking headers"
snapshot=$(find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha256sum)
scripts/spdx-headers.sh >/dev/null
[ "$(find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha256sum)" = "$snapshot" ] \
    || fail "a second run changed files"

# The expected lines below are not this file's own, so reuse must not read them.
# REUSE-IgnoreStart
first() { head -n 1 "$1"; }
line() { sed -n "$2p" "$1"; }
[ "$(first run.sh)" = '#!/usr/bin/env bash' ] || fail "run.sh no longer begins with its #! line"
[ -x run.sh ] && [ -x .ci/run ] || fail "a script lost its executable bit"
grep -q '^# SPDX-License-Identifier: GPL-3.0-or-later$' .ci/run || fail ".ci/run has no header"
[ "$(first desktop/icon.svg)" = '<?xml version="1.0"?>' ] || fail "the SVG's XML declaration moved"
[ "$(line desktop/app.metainfo.xml.in 3)" = '<!-- SPDX-License-Identifier: CC0-1.0 -->' ] \
    || fail "the metainfo is not CC0-1.0: $(line desktop/app.metainfo.xml.in 3)"
[ "$(first desktop/answer.1.in)" = '.\" SPDX-FileCopyrightText: '"$(date +%Y)"' Quillfen' ] \
    || fail "the manual page's header is not a roff comment: $(first desktop/answer.1.in)"
# REUSE-IgnoreEnd
[ "$(line src/answer.h 4)" = '#pragma once' ] || fail "answer.h's header is not followed by one empty line"
[ "$(cat tests/unit/data/expected.golden)" = "$golden_before" ] || fail "the script changed test data"
! grep -q SPDX README.md || fail "the script wrote into Markdown, which dep5 covers"

[ "$failures" -eq 0 ] && echo "ok   10 files given headers, reuse lint passes, a second run changes nothing"
[ "$failures" -eq 0 ]
