#!/usr/bin/env bash
# layers_test.sh CHECKER: the checker passes the real sources, and refuses each kind of stray include.
set -eu
checker=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$checker"

while read -r file include; do
    rm -rf "$folder/src"
    mkdir -p "$(dirname "$folder/src/$file")"
    echo "#include $include" >"$folder/src/$file"
    if "$checker" "$folder/src" >/dev/null; then
        echo "$file was allowed to include $include"
        exit 1
    fi
done <<'END'
foundation/a.cpp "game/b.h"
foundation/a.cpp "../game/b.h"
game/a.cpp <SDL2/SDL.h>
game/a.cpp "engine/physics/backend/b.h"
engine/physics/a.h <btBulletDynamicsCommon.h>
engine/physics/a.h "engine/physics/backend/b.h"
END
