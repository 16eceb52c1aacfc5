#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/build" release rattletrap
exec "$root/build/bin/rattletrap" "$@"
