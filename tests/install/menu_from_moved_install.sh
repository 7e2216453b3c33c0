#!/usr/bin/env bash
# Installs the game, moves the install tree elsewhere and starts it from there headless: it
# reaches its main menu and draws it with the resources of the moved tree, which a copy of
# the tree without them cannot.
#   menu_from_moved_install.sh BUILD PICTURE
source "$(dirname "$0")/moved_install.sh"
install_moved "$1"

draw_main_menu "$tree/bin/quillora" "$scratch/menu.png"
spread=$(picture_spread "$scratch/menu.png")
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the main menu came out blank ($spread)"
cp "$scratch/menu.png" "$2"

mv "$tree/share/quillora" "$scratch/resources"
draw_main_menu "$tree/bin/quillora" "$scratch/bare.png"
bare=$(picture_spread "$scratch/bare.png")
awk -v s="$bare" 'BEGIN { exit !(s < 0.01) }' ||
    fail "without share/quillora the menu still showed pictures ($bare): read from elsewhere"
echo "$test_name: the moved install drew its main menu (spread $spread; $bare without resources)"
