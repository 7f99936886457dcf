#!/usr/bin/env bash
# Pictures of every window of the program, for a look at each: in English, German, French and
# Spanish at 1x and 2x in the light theme, and in English and German at 1x and 2x in the dark one.
#   scripts/window-shots.sh [output folder] [build folder]
#       default /tmp/shots-<date and time>, build/sanitize
# Each run writes one folder, <language>-<theme>-<scale>x, of numbered PNG files, and
# faults.txt beside it with what the layout checks found wrong in those windows (empty when
# nothing), and smaller.txt with the captions that fixed-size panels draw in a smaller font. Runs on a virtual X screen (xvfb-run, Debian package xvfb); it builds the tool
# (corvane_shots, app/tests/windowshots.cpp) in the build folder, which must be configured with
# -DBUILD_TESTING=ON.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/shots-$(date +%Y%m%d-%H%M%S)}
build=${2:-$top/build/sanitize}

command -v xvfb-run >/dev/null || { echo "xvfb-run is needed: apt-get install xvfb" >&2; exit 2; }
[ -f "$build/build.ninja" ] || { echo "$build is not a configured build folder" >&2; exit 2; }
nice ninja -C "$build" -j2 corvane_shots
tool=$build/app/tests/corvane_shots

declare -A locales=([en]=en_US.UTF-8 [de]=de_DE.UTF-8 [fr]=fr_FR.UTF-8 [es]=es_ES.UTF-8)
runs=(en-light de-light fr-light es-light en-dark de-dark)
status=0
for run in "${runs[@]}"; do
    language=${run%-*}
    theme=${run#*-}
    for scale in 1 2; do
        folder=$out/$run-${scale}x
        mkdir -p "$folder"
        # The screen is large enough for the main window at either scale.
        if LANG=${locales[$language]} LC_ALL= QT_SCALE_FACTOR=$scale \
                ASAN_OPTIONS=detect_leaks=0 \
                xvfb-run -a -s "-screen 0 3200x2000x24" \
                "$tool" "$folder" "$language" "$theme" >"$folder/faults.txt"; then
            echo "$folder: nothing found"
        else
            echo "$folder: $(wc -l <"$folder/faults.txt") faults (faults.txt)"
            status=1
        fi
    done
done
exit $status
