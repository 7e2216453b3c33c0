#!/usr/bin/env bash
# The installed game prints the project's version, exactly, on --version.
#   versions_of_install.sh BUILD VERSION
source "$(dirname "$0")/moved_install.sh"
install_moved "$1"
game=$("$tree/bin/quillora" --version)
[[ "$game" == "quillora $2" ]] || fail "quillora --version printed '$game', not 'quillora $2'"
echo "$test_name: $game"
