#!/usr/bin/env bash
# Measures corvane-cli against its peers, in one run, on this machine (the figures in the README):
#   scripts/bench-cli.sh [build folder]     default build/release, a Release build
# Needs hyperfine and sipcalc (Debian packages of those names), which only this measurement uses,
# and GNU time (/usr/bin/time). It builds the Release program when the folder has none.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/release}

for tool in hyperfine sipcalc /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install ${tool##*/}" >&2; exit 2; }
done
if [ ! -x "$build/corvane-cli" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$build" --target corvane-cli
fi
cli=$build/corvane-cli

# The baseline: a Qt Core program that starts its application object and ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <QCoreApplication>\nint main(int argc, char *argv[])\n{\n    QCoreApplication app(argc, argv);\n    return 0;\n}\n' >"$work/empty.cpp"
g++ -O2 -fPIC -std=c++20 "$work/empty.cpp" -o "$work/empty-qt-core" $(pkg-config --cflags --libs Qt6Core)

hyperfine --warmup 20 --min-runs 200 -N \
    "$work/empty-qt-core" \
    "$cli calc 192.168.10.77 255.255.255.224"

# Every /25 of 10.0.0.0/8 (131,072 subnets; the Subnetter lists the 131,070 of them that are not
# subnet zero or the all-ones subnet), by each listing of the program and by sipcalc.
hyperfine --warmup 3 --min-runs 20 \
    "sipcalc -s 25 10.0.0.0/8 > /dev/null" \
    "$cli subnet 10.0.0.0 --subnets 131070 --list --all > /dev/null" \
    "$cli subnet 10.0.0.0 --subnets 131070 --all --format csv > /dev/null" \
    "$cli cidr 10.0.0.0/8 --split 25 > /dev/null" \
    "$cli cidr 10.0.0.0/8 --split 25 --format csv > /dev/null" \
    "$cli cidr 10.0.0.0/8 --split 25 --format json > /dev/null"

hyperfine --warmup 1 --min-runs 10 \
    "$cli subnet 10.0.0.0 --subnets 4194302 --list --all > /dev/null"

for subnets in 2 131070 4194302; do
    /usr/bin/time -f "subnet 10.0.0.0 --subnets $subnets --list --all: %e s, max RSS %M kB" \
        "$cli" subnet 10.0.0.0 --subnets "$subnets" --list --all >/dev/null
done
