#!/usr/bin/env bash
# layers_test.sh CHECKER: the checker passes the real sources, refuses each kind of stray include, and lets the
# engine and its tests use what is the engine's own.
set -eu
checker=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$checker"

# Checks a tree of one file, FILE from the project's root, that includes INCLUDE.
checks() {
    rm -rf "${folder:?}"/*
    mkdir -p "$folder/src" "$(dirname "$folder/$1")"
    echo "#include $2" >"$folder/$1"
    "$checker" "$folder/src" >/dev/null
}

while read -r file include; do
    if checks "$file" "$include"; then
        echo "$file was allowed to include $include"
        exit 1
    fi
done <<'END'
src/foundation/a.cpp "game/b.h"
src/foundation/a.cpp "../game/b.h"
src/game/a.cpp <SDL2/SDL.h>
src/game/a.cpp "engine/physics/backend/b.h"
src/engine/physics/a.h <btBulletDynamicsCommon.h>
src/engine/physics/a.h "engine/physics/backend/b.h"
src/game/a.cpp "engine/ui/internal/b.h"
src/game/a.cpp "engine/internal/b.h"
src/engine/ui/a.h "engine/ui/internal/b.h"
tests/game/a_test.cpp "engine/scene/internal/b.h"
tests/support/a.h "engine/internal/b.h"
tools/playthrough/a.cpp "engine/ui/internal/b.h"
benchmarks/a_benchmark.cpp "engine/render/internal/b.h"
END

while read -r file include; do
    if ! checks "$file" "$include"; then
        echo "$file was refused $include"
        exit 1
    fi
done <<'END'
src/engine/ui/a.cpp "engine/ui/internal/b.h"
src/engine/ui/internal/a.h "engine/scene/internal/b.h"
src/engine/physics/backend/a.h "engine/physics/internal/b.h"
tests/engine/ui/a_test.cpp "engine/ui/internal/b.h"
tests/game/a_test.cpp "engine/ui/label.h"
END
