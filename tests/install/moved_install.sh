# What the install tests share; sourced by them. Each test gets its own scratch folder, removed
# when it ends, and none of them sees $QUILLORA_RESOURCES: an install must find its own.
#   install_moved BUILD           installs BUILD into a scratch prefix, then moves the whole
#                                 prefix to another folder: $tree is where it ends up
#   draw_main_menu GAME PICTURE   starts GAME headless and has it draw its main menu
#   picture_spread PICTURE        the spread of the picture's grey levels (0: one flat colour)
#   fail MESSAGE                  ends the test with the message

set -euo pipefail
test_name=$(basename "$0" .sh)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset QUILLORA_RESOURCES
export QUILLORA_DATA_DIR="$scratch/data"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() {
    echo "$test_name: $1" >&2
    exit 1
}

install_moved() {
    cmake --install "$1" --prefix "$scratch/prefix" >"$scratch/install.log" ||
        fail "cmake --install failed: $(cat "$scratch/install.log")"
    mkdir "$scratch/moved"
    mv "$scratch/prefix" "$scratch/moved/quillora"
    tree="$scratch/moved/quillora"
}

draw_main_menu() {
    timeout 60 "$1" --size 640x960 --screenshot "$2" || fail "$1 did not draw its main menu"
}

picture_spread() {
    /usr/bin/convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info:
}
