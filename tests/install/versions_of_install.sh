#!/usr/bin/env bash
# The installed game and authoring tools print the project's version on --version: the game's
# whole answer, the first line of the tools' (a fingerprint of their cipher key follows).
#   versions_of_install.sh BUILD VERSION
source "$(dirname "$0")/moved_install.sh"
install_moved "$1"
game=$("$tree/bin/quillora" --version)
[[ "$game" == "quillora $2" ]] || fail "quillora --version printed '$game', not 'quillora $2'"
"$tree/bin/quillora-tools" --version >"$scratch/tools.txt"
tools=$(head -n 1 "$scratch/tools.txt")
[[ "$tools" == "quillora-tools $2" ]] ||
    fail "quillora-tools --version began '$tools', not 'quillora-tools $2'"
echo "$test_name: $game; $tools"
