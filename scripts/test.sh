#!/usr/bin/env bash
# Builds TCP/IP Corvane with its tests and runs them on the offscreen platform.
#   scripts/test.sh              the normal build, warnings as errors
#   scripts/test.sh --sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer
#   scripts/test.sh --lto        an optimised build (RelWithDebInfo) with link-time optimisation, in
#                                which two different definitions of one name fail the link
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

build="$top/build/test"
options=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_WERROR=ON -DBUILD_TESTING=ON)
case "${1:-}" in
    "") ;;
    --sanitize)
        build="$top/build/sanitize"
        options+=(-DCORVANE_SANITIZE=ON)
        ;;
    --lto)
        build="$top/build/lto"
        options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_WERROR=ON -DCORVANE_LTO=ON -DBUILD_TESTING=ON)
        ;;
    *)
        echo "usage: $0 [--sanitize | --lto]" >&2
        exit 2
        ;;
esac

"$top/scripts/deps.sh"
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$top" -B "$build" -G Ninja "${options[@]}"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2
