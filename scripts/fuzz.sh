#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them, as many at a time as the machine has cores.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
# SECONDS is each target's time (20 when not given); TARGET names targets to run (fuzz_vlsm, ...),
# all of them when none is named. Each target starts from its seeds in fuzz/corpus/<target>/ and
# from what earlier runs found, kept in build/fuzz/corpus/<target>/. A crash, a leak, a sanitizer
# error, a broken invariant or a hang fails the run; the input that caused it is written to
# build/fuzz/findings/<target>/, and the target replays it: build/fuzz/fuzz/<target> <file>.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

seconds=${1:-20}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS [TARGET...]]" >&2
    exit 2
fi
shift || true

"$top/scripts/deps.sh"
# clang, and the sanitizer and libFuzzer runtimes of its version, which clang only recommends.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
apt_install() {
    echo "Installing: $*"
    local sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    # On a fresh machine deps.sh has read the package lists a moment ago: read them again only when
    # they are older than an hour.
    if ! find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -mmin -60 2>/dev/null | grep -q .; then
        "${sudo_cmd[@]}" apt-get update -qq
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}
installed clang || apt_install clang
runtimes="libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
installed "$runtimes" || apt_install "$runtimes"

build="$top/build/fuzz"
# Line tables (-g1) are all that a finding's report needs.
options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON
         -DBUILD_TESTING=OFF)
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths below the checkout are hashed relative to it, so that another clone of the same
    # sources reuses what this one compiled.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
fi
cmake -S "$top" -B "$build" -G Ninja "${options[@]}"
cmake --build "$build" --parallel 2

targets=("$@")
if ((${#targets[@]} == 0)); then
    for source in "$top"/fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

export ASAN_OPTIONS=detect_leaks=1
# The readers of files read what the targets write first; in memory when the machine allows it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
    if [ ! -x "$build/fuzz/$target" ]; then
        echo "No fuzz target $target" >&2
        exit 2
    fi
done

# One fuzzing process per target, as many at a time as the machine has cores (CORVANE_FUZZ_JOBS
# sets another number): every target still gets its full time, and the run takes a fraction of it.
jobs_at_once=${CORVANE_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 1)}
if ! [[ "$jobs_at_once" =~ ^[1-9][0-9]*$ ]]; then
    echo "CORVANE_FUZZ_JOBS must be a number of processes, not '$jobs_at_once'" >&2
    exit 2
fi
fuzz_target() {
    local target=$1 corpus="$build/corpus/$1" findings="$build/findings/$1" status=0
    rm -f "$findings/status"
    (cd "$findings" && "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$top/fuzz/corpus/$target" \
        >"$findings/log.txt" 2>&1) || status=$?
    echo "$status" >"$findings/status"
}
echo "Fuzzing ${#targets[@]} targets for $seconds seconds each, $jobs_at_once at a time"
active=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/findings/$target"
    touch "$build/findings/$target/.started" # what this run finds is newer
    if ((active >= jobs_at_once)); then
        wait -n || true # each call reaps one finished target
        active=$((active - 1))
    fi
    echo "-- $target started"
    fuzz_target "$target" &
    active=$((active + 1))
done
wait

failed=()
for target in "${targets[@]}"; do
    findings="$build/findings/$target"
    echo "== $target: $seconds seconds"
    if [ "$(cat "$findings/status" 2>/dev/null)" != 0 ]; then
        tail -n 40 "$findings/log.txt"
        failed+=("$target")
    else
        grep -E '^(stat::number_of_executed_units|Done)' "$findings/log.txt" || true
    fi
done

if ((${#failed[@]})); then
    echo
    echo "Fuzzing found faults in: ${failed[*]}"
    for target in "${failed[@]}"; do
        find "$build/findings/$target" -maxdepth 1 -type f -newer "$build/findings/$target/.started" \
            ! -name log.txt ! -name status -printf '  %p\n'
    done
    exit 1
fi
echo "No crash, leak or sanitizer error in ${#targets[@]} targets."
