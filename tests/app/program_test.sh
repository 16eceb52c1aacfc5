#!/usr/bin/env bash
# program_test.sh PROGRAM: starts the real game, and checks what it prints and how it exits.
set -u
program=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT
export SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=$folder
export ASAN_OPTIONS=detect_leaks=0 # Mesa leaks a little at exit.

fail() {
    echo "$1"
    exit 1
}

# expect CODE TEXT COMMAND...: the command exits with the code, having printed one line with the text.
expect() {
    local output code
    output=$(timeout 60 "${@:3}" 2>&1)
    code=$?
    [[ $code == "$1" && $output == *"$2"* && $output != *$'\n'* ]] || fail "${*:3} gave $code: $output"
}

expect 0 "rattletrap" "$program" --version
expect 2 "--size" "$program" --size wide
expect 1 "/dev/null/saves" "$program" --data-dir /dev/null/saves
expect 1 "display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$folder" "$program"

"$program" --size 90x160 >"$folder/output" 2>&1 &
game=$!
until [[ -d $folder/rattletrap ]]; do
    kill -0 $game 2>/dev/null || fail "The game stopped by itself: $(<"$folder/output")"
    sleep 0.05
done
expect 1 "already running" "$program"

kill -TERM $game
wait $game || fail "SIGTERM gave $?: $(<"$folder/output")"
[[ ! -s $folder/output ]] || fail "A plain run printed: $(<"$folder/output")"

# With --verbose it tells how long after the start of the process its first frame and its build screen came.
"$program" --size 90x160 --verbose >"$folder/verbose" 2>&1 &
game=$!
for _ in $(seq 600); do
    grep -q "The build screen was ready" "$folder/verbose" && break
    kill -0 $game 2>/dev/null || fail "The game stopped by itself: $(<"$folder/verbose")"
    sleep 0.1
done
kill -TERM $game
wait $game || fail "SIGTERM gave $?: $(<"$folder/verbose")"
for milestone in "The first frame was drawn" "The build screen was ready"; do
    grep -Eq "^$milestone [0-9]+\.[0-9]{3} s after the process started$" "$folder/verbose" ||
        fail "No \"$milestone\" in: $(<"$folder/verbose")"
done
