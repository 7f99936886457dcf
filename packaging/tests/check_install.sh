#!/usr/bin/env bash
# check_install.sh <build folder> <source folder> <staging folder> <version> "<icon sizes>"
# Installs the build with prefix /usr into the staging folder (DESTDIR) and checks the installed layout.
set -uo pipefail

build=$1 source=$2 stage=$3 version=$4 sizes=$5
prefix=/usr
root=$stage$prefix
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$stage"
if ! DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$stage.log" 2>&1; then
    cat "$stage.log"
    echo "FAIL: cmake --install did not finish"
    exit 1
fi

# The program in its private folder, and the link to it on the PATH.
program=$root/lib/corvane/corvane
[ -f "$program" ] && [ -x "$program" ] || fail "no executable program at lib/corvane/corvane"
head -c 4 "$program" 2>/dev/null | grep -q ELF || fail "lib/corvane/corvane is not an ELF executable"
link=$root/bin/corvane
if [ ! -L "$link" ]; then
    fail "bin/corvane is not a symbolic link"
else
    [ "$(readlink "$link")" = "../lib/corvane/corvane" ] || fail "bin/corvane points to $(readlink "$link"), not ../lib/corvane/corvane"
    [ "$(readlink -f "$link")" = "$(readlink -f "$program")" ] || fail "bin/corvane does not lead to the program"
fi

# The command-line program on the PATH, its manual page and its bash completion.
cli=$root/bin/corvane-cli
if [ ! -x "$cli" ] || ! head -c 4 "$cli" | grep -q ELF; then
    fail "no executable bin/corvane-cli"
else
    [ "$("$cli" --version)" = "corvane-cli $version" ] || fail "corvane-cli --version does not say $version"
fi
# The program's own manual page and completion, and its version, which it answers without a window.
[ "$(QT_QPA_PLATFORM=offscreen "$link" --version)" = "corvane $version" ] || fail "corvane --version does not say $version"
for command in corvane-cli corvane; do
    page=$source/cli/corvane-cli
    [ "$command" = corvane ] && page=$source/app/corvane
    manual=$root/share/man/man1/$command.1.gz
    if [ ! -f "$manual" ]; then
        fail "no share/man/man1/$command.1.gz"
    else
        zcat "$manual" | cmp -s - "$page.1" || fail "the installed manual page is not ${page#"$source"/}.1"
    fi
    completion=$root/share/bash-completion/completions/$command
    if [ ! -f "$completion" ]; then
        fail "no share/bash-completion/completions/$command"
    else
        bash -c 'source "$1" && complete -p "$2"' _ "$completion" "$command" >/dev/null 2>&1 ||
            fail "the installed completion does not complete $command"
    fi
done

# The HTML help beside the program: frame.htm and every page and picture of the help folder.
pages=$source/help/pages
if [ -d "$pages" ]; then
    [ -f "$root/lib/corvane/frame.htm" ] || fail "frame.htm is not beside the installed program"
    for page in "$pages"/*; do
        [ -f "$page" ] || continue
        cmp -s "$page" "$root/lib/corvane/$(basename "$page")" || fail "help page $(basename "$page") not installed beside the program"
    done
else
    echo "note: $pages does not exist yet; no help pages checked"
fi

# The menu entry.
desktop=$root/share/applications/corvane.desktop
if [ ! -f "$desktop" ]; then
    fail "no share/applications/corvane.desktop"
else
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate refuses the desktop entry"
    if grep -Eq '(error|warning):' <<<"$report"; then
        fail "desktop-file-validate complains"
    fi
    [ -n "$report" ] && echo "$report"
    grep -qx 'Exec=corvane %F' "$desktop" || fail "the desktop entry does not start corvane with the files chosen"
    grep -qx 'Icon=corvane' "$desktop" || fail "the desktop entry does not show the corvane icon"
    grep -qx 'Categories=Network;Utility;' "$desktop" || fail "the desktop entry is not in Network and Utility"
    grep -qx 'MimeType=application/x-corvane-plan;' "$desktop" || fail "the desktop entry does not open plan files"
fi

# The plan file's type: a plan saved as *.json is a plan to the desktop, other JSON stays JSON.
mimexml=$root/share/mime/packages/corvane-plan.xml
if [ ! -f "$mimexml" ]; then
    fail "no share/mime/packages/corvane-plan.xml"
elif command -v update-mime-database >/dev/null && command -v gio >/dev/null \
        && [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
    mimes=$stage/mimecheck
    mkdir -p "$mimes/share/mime/packages"
    cp /usr/share/mime/packages/freedesktop.org.xml "$mimexml" "$mimes/share/mime/packages/"
    update-mime-database "$mimes/share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses corvane-plan.xml"
    printf '{\n    "format": "corvane-segment-plan",\n    "parent": "10.0.0.0/22"\n}\n' >"$mimes/plan.json"
    printf '{"format": "something else"}\n' >"$mimes/other.json"
    typeof() {
        XDG_DATA_HOME=$mimes/none XDG_DATA_DIRS=$mimes/share gio info -a standard::content-type "$1" 2>/dev/null |
            sed -n 's/.*standard::content-type: //p'
    }
    [ "$(typeof "$mimes/plan.json")" = application/x-corvane-plan ] || fail "a saved plan is not of type application/x-corvane-plan"
    [ "$(typeof "$mimes/other.json")" = application/json ] || fail "other JSON is taken for a plan"
else
    echo "note: update-mime-database or gio missing; the plan file type was not tried"
fi

# The software-centre description: valid, tied to the menu entry, and listing this version.
metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null)
if [ "$(wc -w <<<"$metainfo")" -ne 1 ]; then
    fail "expected one metainfo file in share/metainfo, found: ${metainfo:-none}"
else
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate refuses $(basename "$metainfo")"
    id=$(basename "$metainfo" .metainfo.xml)
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo file name does not match its id"
    grep -q '<launchable type="desktop-id">corvane.desktop</launchable>' "$metainfo" || fail "the metainfo does not name corvane.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"
fi

# The icons: the emblem as the scalable icon, and a PNG of the right size for every fixed size.
icons=$root/share/icons/hicolor
cmp -s "$source/app/icons/corvane.svg" "$icons/scalable/apps/corvane.svg" || fail "the scalable icon is not the program's emblem"
for size in $sizes; do
    png=$icons/${size}x${size}/apps/corvane.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # A PNG's width and height are the big-endian numbers at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print ($1*16777216 + $2*65536 + $3*256 + $4), ($5*16777216 + $6*65536 + $7*256 + $8) }')
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) in the installed layout under $stage"
    exit 1
fi
echo "installed layout under $stage is complete"
