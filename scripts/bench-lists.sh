#!/usr/bin/env bash
# Measures the list engine of corvane-cli against iprange, in one run, on this machine (the figures
# in the README): merging 100,000 and 1,000,000 random IPv4 prefixes, and a million mixed IPv4
# and IPv6 prefixes, from files; and the largest resident memory for the million.
#   scripts/bench-lists.sh [build folder]     default build/release, a Release build
# Needs hyperfine and iprange (Debian packages of those names), which only this measurement uses,
# GNU time (/usr/bin/time) and python3 (to make the files). It builds the Release program when
# the folder has none.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/release}

for tool in hyperfine iprange python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install ${tool##*/}" >&2; exit 2; }
done
if [ ! -x "$build/corvane-cli" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$build" --target corvane-cli
fi
cli=$build/corvane-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Random prefixes of lengths 20 to 32, host bits cleared; the same seed every run. The mixed file
# has every other line an IPv6 prefix of length 48 to 128 in 2001::/16.
python3 - "$work" <<'PY'
import random, sys, ipaddress
work = sys.argv[1]
def v4(rng):
    length = rng.randint(20, 32)
    value = rng.getrandbits(32) & ~((1 << (32 - length)) - 1) & 0xffffffff
    return f"{ipaddress.IPv4Address(value)}/{length}"
def v6(rng):
    length = rng.randint(48, 128)
    value = (0x2001 << 112 | rng.getrandbits(112)) & ~((1 << (128 - length)) - 1)
    return f"{ipaddress.IPv6Address(value).compressed}/{length}"
for name, count, mixed in (("v4-100k", 100_000, False), ("v4-1m", 1_000_000, False),
                           ("mixed-1m", 1_000_000, True)):
    rng = random.Random(20261214)
    with open(f"{work}/{name}.txt", "w") as f:
        for i in range(count):
            f.write((v6(rng) if mixed and i % 2 else v4(rng)) + "\n")
PY

# The two agree on the IPv4 answers before they are timed (iprange writes a /32 as a bare address).
for file in v4-100k v4-1m; do
    "$cli" merge "$work/$file.txt" >"$work/$file.corvane"
    iprange "$work/$file.txt" | awk '/\//{print; next} {print $0 "/32"}' >"$work/$file.iprange"
    cmp -s "$work/$file.corvane" "$work/$file.iprange" \
        || { echo "corvane-cli and iprange differ on $file" >&2; exit 1; }
done

hyperfine --warmup 3 --min-runs 20 --export-markdown "$work/v4-100k.md" \
    "iprange $work/v4-100k.txt > /dev/null" \
    "$cli merge $work/v4-100k.txt > /dev/null"
hyperfine --warmup 1 --min-runs 10 --export-markdown "$work/v4-1m.md" \
    "iprange $work/v4-1m.txt > /dev/null" \
    "$cli merge $work/v4-1m.txt > /dev/null" \
    "$cli merge $work/mixed-1m.txt > /dev/null"
cat "$work/v4-100k.md" "$work/v4-1m.md"

for file in v4-1m mixed-1m; do
    /usr/bin/time -f "corvane-cli merge $file: %e s, max RSS %M kB" "$cli" merge "$work/$file.txt" >/dev/null
done
/usr/bin/time -f "iprange v4-1m: %e s, max RSS %M kB" iprange "$work/v4-1m.txt" >/dev/null
