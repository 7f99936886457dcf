#!/usr/bin/env bash
# Builds TCP/IP Corvane with its tests and runs them on the offscreen platform.
#   scripts/test.sh              the normal build, warnings as errors
#   scripts/test.sh --sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"

build="$top/build/test"
options=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_WERROR=ON -DBUILD_TESTING=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build="$top/build/sanitize"
    options+=(-DCORVANE_SANITIZE=ON)
fi
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$top" -B "$build" -G Ninja "${options[@]}"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2
