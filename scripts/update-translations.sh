#!/usr/bin/env bash
# Reads every translatable text of the windows and their logic (not corvane-cli, not the tests) into
# translations/corvane_<language>.ts: new texts are added unfinished, translations already made are
# kept, texts no longer in the sources are dropped. Run it after a merge, before translating.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
    lupdate=$(command -v lupdate6 || command -v lupdate || true)
fi
if [ -z "$lupdate" ] || [ ! -x "$lupdate" ]; then
    echo "lupdate not found: scripts/deps.sh installs it (qt6-l10n-tools)" >&2
    exit 1
fi

list=$(mktemp)
trap 'rm -f "$list"' EXIT
find . -path ./build -prune -o -path './build*' -prune -o \
    \( -name tests -o -name cli -o -name fuzz -o -name packaging -o -name testsupport -o -name .git \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort > "$list"

"$lupdate" -I . -no-obsolete -locations relative -source-language en @"$list" \
    -ts translations/corvane_de.ts translations/corvane_fr.ts translations/corvane_es.ts
