#!/usr/bin/env bash
# mouse_test.sh PROGRAM: in the real window, fits the fourth wheel with the mouse and launches the vehicle.
# It needs a display of its own, as xvfb-run gives.
set -u
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT
export SDL_VIDEODRIVER=x11
export ASAN_OPTIONS=detect_leaks=0 # Mesa leaks a little at exit.

# Pixels from the top left of a window of 540 by 960.
first_slot=(146 672)
wheel_place=(330 520)
start_button=(450 574)

fail() {
    echo "$1"
    cat "$folder/output"
    exit 1
}

# drag X Y X Y: slowly enough for a busy machine to draw a frame at each stage.
drag() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.3 mousedown 1 sleep 0.3 \
        mousemove --window "$window" "$3" "$4" sleep 0.3 mouseup 1 sleep 0.3
}

launched() {
    grep -rqs "Start Block Count:6:1" "$folder/save"
}

"$1" --size 540x960 --data-dir "$folder/save" >"$folder/output" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Rattletrap) || fail "No window opened"
xdotool windowfocus "$window"

# The gestures do nothing until the splash screen has gone.
until launched; do
    ((SECONDS < 120)) || fail "The vehicle was not launched"
    drag "${first_slot[@]}" "${wheel_place[@]}"
    drag "${start_button[@]}" "${start_button[@]}"
done

kill -TERM $game
wait $game || fail "The game exited with $?"
[[ ! -s $folder/output ]] || fail "The game printed:"

vehicle=$(sqlite3 "$folder/save/preferences.db" "SELECT value FROM preferences WHERE key = 'CellData'")
jq --exit-status '[.cellData[] | .leftVal, .rightVal] == [200, 200, 200, 200]' <<<"$vehicle" ||
    fail "The saved vehicle is $vehicle"
