#!/usr/bin/env bash
# Opens the engine gallery in a real window on a virtual X display, clicks its Play button
# with xdotool (a real press: down, a tenth of a second, up) and expects the button's handler
# to hear began, then ended, and the window captured into a picture of its size (480 × 720).
# Given a size, it first resizes the window to it: the picture keeps its 480 × 720 pixels and is
# drawn as large as fits in the middle of the window, so the button is clicked where it shows.
#   click_under_xvfb.sh path/to/quillora-engine-gallery [WIDTHxHEIGHT]
set -euo pipefail

gallery=$1
resize=${2:-}
source "$(dirname "$0")/../xvfb_display.sh"
xvfb_prepare click xdotool
xvfb_start

"$gallery" --report --quit-on-click --capture-on-click "$scratch/window.png" \
    >"$scratch/out.txt" 2>"$scratch/err.txt" &
program_pid=$!

window=$(timeout 60 xdotool search --sync --name '^Engine gallery$' | head -n 1)
for _ in $(seq 600); do
    grep -q '^button Play at ' "$scratch/out.txt" && break
    sleep 0.05
done
read -r x y < <(sed -n 's/^button Play at \([0-9]*\) \([0-9]*\)$/\1 \2/p' "$scratch/out.txt")
if [[ -z "${x:-}" ]]; then
    echo "click test: the gallery did not say where its button is" >&2
    cat "$scratch/out.txt" "$scratch/err.txt" >&2
    exit 1
fi
if [[ -n "$resize" ]]; then
    width=${resize%x*}
    height=${resize#*x}
    xdotool windowsize --sync "$window" "$width" "$height"
    read -r x y < <(awk -v x="$x" -v y="$y" -v w="$width" -v h="$height" 'BEGIN {
        s = w / 480 < h / 720 ? w / 480 : h / 720
        printf "%d %d\n", (w - 480 * s) / 2 + x * s, (h - 720 * s) / 2 + y * s }')
fi
sleep 0.5 # a few frames, so that the scene runs and hears touches

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.1 mouseup 1

# It quits by itself once the button has reported its end; a loaded machine and the sanitizers'
# exit checks may take a while, so give it thirty seconds.
for _ in $(seq 600); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
status=0
if kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid"
    status=124
fi
wait "$program_pid" || status=$?
program_pid=""

events=$(grep '^button Play \(began\|moved\|ended\|cancelled\)$' "$scratch/out.txt" | grep -v moved || true)
expected=$'button Play began\nbutton Play ended'
if [[ "$events" != "$expected" || $status -ne 0 ]]; then
    echo "click test: expected began then ended from the Play button, the gallery said:" >&2
    cat "$scratch/out.txt" "$scratch/err.txt" >&2
    echo "(exit status $status)" >&2
    exit 1
fi
# A PNG file: its signature, then the width and height, big-endian, at bytes 16 to 23.
size=$(od -An -tu1 -j16 -N8 "$scratch/window.png" 2>/dev/null | tr -s ' ' | sed 's/^ //')
if [[ "$(head -c 8 "$scratch/window.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ||
      "$size" != "0 0 1 224 0 0 2 208" ]]; then
    echo "click test: the window was not captured into a 480 × 720 picture (size bytes: $size)" >&2
    cat "$scratch/err.txt" >&2
    exit 1
fi
echo "click test: the Play button heard began, then ended; the window was captured"
