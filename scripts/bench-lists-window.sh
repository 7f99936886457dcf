#!/usr/bin/env bash
# Measures how long the Prefix Lists window stands still with a million-line list (the figures in
# the README): a million random IPv4 prefixes pasted into list A (held beside the editor, its lines
# counted), then merged and shown, then loaded into the editor with Edit as Text. A timer asks to
# fire every 10 ms; the largest gap between two firings is the longest stall. CORVANE_SHOTS and
# CORVANE_TRANSLATION (see bench_prefixlistsstall.cpp) save a picture of the window holding it.
#   scripts/bench-lists-window.sh [build folder] [lines]   default build/release, 1000000
# Runs on a virtual X screen (xvfb-run, Debian package xvfb). It builds the measuring program in
# the folder, configuring a Release build when the folder has none.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/release}
lines=${2:-1000000}

command -v xvfb-run >/dev/null || { echo "xvfb-run is needed: apt-get install xvfb" >&2; exit 2; }
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
fi
cmake --build "$build" --target bench_prefixlistsstall
xvfb-run -a -s "-screen 0 1600x1000x24" "$build/prefixlists/tests/bench_prefixlistsstall" "$lines"
