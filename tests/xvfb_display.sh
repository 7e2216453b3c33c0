# What the tests that open a real window on a virtual X display share; sourced by them.
#   xvfb_prepare NAME TOOL...   checks the tools and makes $scratch; the test's own program is
#                               to be started with its process id in $program_pid
#   xvfb_start                  starts Xvfb and points SDL at its display

xvfb_pid=""
program_pid=""

# Ends the program and the display, whatever way the test ends, and removes the scratch folder.
xvfb_cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}

xvfb_prepare() {
    test_name=$1
    shift
    for tool in Xvfb "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$test_name test: $tool is missing (scripts/setup installs it)" >&2
            exit 1
        fi
    done
    scratch=$(mktemp -d)
    trap xvfb_cleanup EXIT
    trap "exit 1" INT TERM
}

xvfb_start() {
    # Xvfb picks a free display number itself and writes it to the given descriptor.
    Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$scratch/display" ]] && break
        sleep 0.05
    done
    if [[ ! -s "$scratch/display" ]]; then
        echo "$test_name test: Xvfb did not start" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"
    export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    # Under the sanitizers: the display's own libraries (D-Bus, the GL driver) keep what they
    # allocate until the process ends, which the leak checker would count against the program.
    # Its own leaks are checked by the headless tests.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}
