#!/usr/bin/env bash
# levels_test.sh PLAYTHROUGH careful|careless SEED: plays from a fresh save, and checks the attempts printed.
set -euo pipefail

options=(--levels 13 --seed "$3")
if [[ $2 == careless ]]; then
    options+=(--careless)
    check='last | .outcome == "failed" and .level >= 5 and .level <= 11'
else
    check='map(select(.outcome == "won")) | length == 13 and all(.game_seconds | . >= 25 and . <= 60)'
fi

attempts=$(mktemp)
trap 'rm -f "$attempts"' EXIT
"$1" "${options[@]}" | tee "$attempts"
jq --slurp --exit-status "$check" "$attempts"
