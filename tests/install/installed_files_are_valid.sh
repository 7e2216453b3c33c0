#!/usr/bin/env bash
# Checks what an install puts beside the executables: the desktop entry and the AppStream
# metainfo pass their validators and name what is installed, every icon is there at its size,
# and the manual pages read without warnings and cover every command and option.
#   installed_files_are_valid.sh BUILD SOURCE VERSION
source "$(dirname "$0")/moved_install.sh"
source_dir=$2
version=$3
install_moved "$1"
share="$tree/share"
id=example.marrowbay.Quillora

entry="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"

value() { sed -n "s/^$1=//p" "$entry"; }
[[ -x "$tree/bin/$(value Exec)" ]] || fail "the desktop entry starts '$(value Exec)', not installed"
[[ $(value Icon) == "$id" ]] || fail "the desktop entry shows the icon '$(value Icon)'"
for size in 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x$size/apps/$id.png"
    [[ -f "$icon" ]] || fail "no $size-pixel icon"
    [[ $(/usr/bin/convert "$icon" -format '%wx%h' info:) == "${size}x$size" ]] ||
        fail "the $size-pixel icon is not $size pixels square"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the installed desktop entry"
newest=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
[[ "$newest" == "$version" ]] || fail "the newest release in the metainfo is $newest, not $version"
screenshots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
[[ -n "$screenshots" ]] || fail "the metainfo shows no screenshot"
for picture in $screenshots; do
    [[ -f "$source_dir/packaging/screenshots/$picture" ]] ||
        fail "the screenshot $picture is not in packaging/screenshots"
done

# Each manual page reads without a complaint from groff, and its source, with the escaped
# hyphens plain, names the version and every command and option that --help lists.
for page in quillora.6 quillora-tools.1; do
    installed="$share/man/man${page##*.}/$page.gz"
    complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$installed" \
        2>&1 >/dev/null) || fail "man cannot read $installed"
    [[ -z "$complaints" ]] || fail "$page: $complaints"
    gzip -dc "$installed" | sed 's/\\-/-/g' >"$scratch/$page"
    grep -q "Quillora $version" "$scratch/$page" || fail "$page is not of version $version"
done
covers() {
    for option in $(grep -o -- '--[a-z-]*[a-z]' <<<"$2" | sort -u); do
        grep -q -- "$option" "$scratch/$1" || fail "$1 does not explain $option"
    done
}
covers quillora.6 "$("$tree/bin/quillora" --help)"
commands=$("$tree/bin/quillora-tools" --help | sed -n 's/^  \([a-z]\+\)  .*/\1/p')
[[ -n "$commands" ]] || fail "quillora-tools --help lists no command"
for command in $commands; do
    grep -q "^\.B $command\$" "$scratch/quillora-tools.1" || fail "quillora-tools.1 lacks $command"
    covers quillora-tools.1 "$("$tree/bin/quillora-tools" "$command" --help)"
done
echo "$test_name: the desktop entry, metainfo, icons and manual pages are valid and complete"
