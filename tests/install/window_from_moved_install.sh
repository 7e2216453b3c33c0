#!/usr/bin/env bash
# Installs the game, moves the install tree elsewhere and starts it from there in a window on
# a virtual display, through to its main menu.
#   window_from_moved_install.sh BUILD STARTS_UNDER_XVFB PICTURE
source "$(dirname "$0")/moved_install.sh"
install_moved "$1"
bash "$2" "$tree/bin/quillora" "$3"
