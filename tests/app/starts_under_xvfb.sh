#!/usr/bin/env bash
# Starts the game in a real window on a virtual X display, waits for the main menu, takes a
# screenshot of the window, checks that it shows a picture, and quits the game as a player
# closing it would: the game must end by itself with status 0.
#   starts_under_xvfb.sh path/to/quillora path/to/screenshot.png
set -euo pipefail

game=$1
screenshot=$2
source "$(dirname "$0")/../xvfb_display.sh"
xvfb_prepare start xdotool import /usr/bin/convert

fail() {
    echo "start test: $1" >&2
    cat "$scratch/out.txt" "$scratch/err.txt" >&2 2>/dev/null || true
    exit 1
}

xvfb_start
export QUILLORA_DATA_DIR="$scratch/data"

"$game" --size 480x720 >"$scratch/out.txt" 2>"$scratch/err.txt" &
program_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Vantorel$' | head -n 1) ||
    fail "no window named Vantorel appeared"

# The grey level's mean and spread over the window's picture.
measure() {
    /usr/bin/convert "$1" -colorspace Gray -format '%[fx:mean] %[fx:standard_deviation]\n' info:
}

# The splash is white, the loading screen shows nothing: the main menu is neither.
menu=false
for _ in $(seq 300); do
    kill -0 "$program_pid" 2>/dev/null || fail "the game ended during the start"
    if import -window "$window" "$scratch/shot.png" 2>/dev/null; then
        read -r mean spread < <(measure "$scratch/shot.png")
        if awk -v m="$mean" -v s="$spread" 'BEGIN { exit !(m < 0.7 && s > 0.05) }'; then
            menu=true
            break
        fi
    fi
    sleep 0.2
done
$menu || fail "the main menu did not appear (last picture: mean $mean, spread $spread)"
cp "$scratch/shot.png" "$screenshot"

# Still running a second later, and still drawing.
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the game ended on the main menu"
import -window "$window" "$scratch/later.png"
read -r mean spread < <(measure "$scratch/later.png")
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the main menu went blank"

# Closing: SDL turns the request to terminate into the quit that closing the window makes.
kill -TERM "$program_pid"
status=0
# A loaded machine and the sanitizers' exit checks may take a while: thirty seconds.
for _ in $(seq 600); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$program_pid" 2>/dev/null; then
    status=124
fi
wait "$program_pid" || status=$?
program_pid=""
[[ $status -eq 0 ]] || fail "the game did not quit cleanly (exit status $status)"
echo "start test: the main menu showed (grey mean $mean, spread $spread) and the game quit"
