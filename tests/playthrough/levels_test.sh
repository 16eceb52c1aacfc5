#!/usr/bin/env bash
# levels_test.sh PLAYTHROUGH careful|careless|limited|clumsy SEED: plays from a fresh save, and checks the attempts
# printed.
set -euo pipefail

# Attempts that were not won, by the level.
not_won='map(select(.outcome != "won")) | group_by(.level) | map({level: .[0].level, count: length})'
case $2 in
    careful)
        options=(--levels 13)
        check='map(select(.outcome == "won")) | length == 13 and all(.game_seconds | . >= 25 and . <= 60)' ;;
    careless)
        options=(--levels 13 --careless)
        check='last | .outcome == "failed" and .level >= 5 and .level <= 11' ;;
    limited)
        # A person's reaction, aim and sight: every level by the first or second try.
        options=(--levels 11 --reaction 0.4 --aim-error 1.2 --lookahead 35)
        check="(map(select(.outcome == \"won\")) | length == 11) and
               ($not_won | (map(.count) | add // 0) <= 4 and all(.count <= 2))" ;;
    clumsy)
        # Late, wild and short-sighted: it fails again and again once the levels ask for more.
        options=(--levels 11 --reaction 1.5 --aim-error 4 --lookahead 12)
        check="($not_won | map(select(.level >= 5) | .count) | add // 0) >= 3" ;;
esac

attempts=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$attempts" "$errors"' EXIT
status=0
"$1" "${options[@]}" --seed "$3" 2> >(tee "$errors" >&2) | tee "$attempts" || status=$?
# A clumsy driver may give a level up; nothing else may end the play-through early.
if ((status != 0)); then
    [[ $2 == clumsy ]] && grep -q 'was not won in' "$errors" || exit "$status"
fi
jq --slurp --exit-status "$check" "$attempts"
