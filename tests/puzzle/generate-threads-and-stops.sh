#!/bin/sh
# quillora-tools generate when worker threads cannot all be started, and when it is stopped by
# a signal: a clear line and no level at all, or the levels of the threads it got; and never a
# temporary or half-written file left behind.
set -u
tools=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# Only level files, each the same as a run of its seed alone makes.
check_levels() {
    dir=$1
    for file in "$dir"/* "$dir"/.[!.]*; do
        [ -e "$file" ] || continue
        name=$(basename "$file")
        case $name in
            T*_A*_D*_*.lvl) ;;
            *) fail "$name left in $dir" ;;
        esac
        seed=${name##*_}
        seed=${seed%.lvl}
        rm -rf "$scratch/alone"
        "$tools" generate --max-depth "$2" --min-difficulty "$3" --seeds "$seed:$((seed + 1))" \
            --out "$scratch/alone" --jobs 1 > /dev/null || fail "seed $seed alone"
        cmp -s "$file" "$scratch/alone/$name" || fail "$name differs from its seed's level"
    done
}

# Stacks of 14 GB in 14 GB of address space: not one worker thread starts.
status=0
(ulimit -s 14000000 && ulimit -v 14000000 && exec "$tools" generate --max-depth 2 \
    --min-difficulty 0 --seeds 0:12 --out "$scratch/none" --jobs 8) \
    > /dev/null 2> "$scratch/none.err" || status=$?
[ "$status" -eq 1 ] || fail "no thread: exit $status"
[ "$(wc -l < "$scratch/none.err")" -eq 1 ] || fail "no thread: $(cat "$scratch/none.err")"
grep -q "^quillora-tools generate: cannot start a worker thread" "$scratch/none.err" ||
    fail "no thread: $(cat "$scratch/none.err")"
[ -z "$(ls -A "$scratch/none")" ] || fail "no thread: files left"

# Stacks of 4 GB: a few threads start, and the run goes on with them.
status=0
(ulimit -s 4000000 && ulimit -v 14000000 && exec "$tools" generate --max-depth 2 \
    --min-difficulty 0 --seeds 0:12 --out "$scratch/few" --jobs 8) \
    > /dev/null 2> "$scratch/few.err" || status=$?
[ "$status" -eq 0 ] || fail "few threads: exit $status: $(cat "$scratch/few.err")"
grep -q "^quillora-tools generate: started [1-7] of 8 worker threads" "$scratch/few.err" ||
    fail "few threads: $(cat "$scratch/few.err")"
[ "$(ls "$scratch/few" | wc -l)" -eq 12 ] || fail "few threads: not twelve levels"
check_levels "$scratch/few" 2 0

# Stopped in the middle of a run, by a termination and by an interrupt.
for signal in TERM INT; do
    "$tools" generate --max-depth 3 --min-difficulty 600 --seeds 0:400 \
        --out "$scratch/$signal" --jobs 4 > /dev/null 2>&1 &
    pid=$!
    sleep 1
    kill -s "$signal" "$pid"
    wait "$pid" && fail "$signal: the run did not stop"
    check_levels "$scratch/$signal" 3 600
done
echo "1 passed, 0 failed"
