#!/usr/bin/env bash
# Builds TCP/IP Corvane with its tests and runs them on the offscreen platform.
#   scripts/test.sh              a Debug build, warnings as errors, with AddressSanitizer and
#                                UndefinedBehaviorSanitizer: a memory error, undefined behaviour or
#                                a leak fails the test (build/sanitize)
#   scripts/test.sh --sanitize   the same
#   scripts/test.sh --plain      the Debug build without sanitizers, with full debug information,
#                                for a debugger (build/test)
#   scripts/test.sh --lto        an optimised build (RelWithDebInfo) with link-time optimisation, in
#                                which two different definitions of one name fail the link (build/lto);
#                                it links every library into the programs, and of the tests builds and
#                                runs those that drive whole programs (app/, cli/, packaging/): the
#                                unit tests run in the sanitized build
# The sanitized and the optimised build carry line tables only (-g1), which is what the sanitizers'
# reports and a backtrace need, and costs far less to compile and link than full debug information.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

build="$top/build/sanitize"
options=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_WERROR=ON -DBUILD_TESTING=ON -DCORVANE_SANITIZE=ON
         -DCMAKE_CXX_FLAGS_DEBUG=-g1)
case "${1:-}" in
    "" | --sanitize) ;;
    --plain)
        build="$top/build/test"
        options=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_WERROR=ON -DBUILD_TESTING=ON -DCORVANE_SANITIZE=OFF
                 -DCMAKE_CXX_FLAGS_DEBUG=-g)
        ;;
    --lto)
        build="$top/build/lto"
        options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_WERROR=ON -DCORVANE_LTO=ON -DBUILD_TESTING=ON
                 -DCORVANE_PROGRAM_TESTS_ONLY=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
        ;;
    *)
        echo "usage: $0 [--sanitize | --plain | --lto]" >&2
        exit 2
        ;;
esac

"$top/scripts/deps.sh"
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths below the checkout are hashed relative to it, so that another clone of the same
    # sources reuses what this one compiled.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
fi

cmake -S "$top" -B "$build" -G Ninja "${options[@]}"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2
