#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest: ./test.sh -R Garage
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/build release
exec ctest --preset release --parallel "$(nproc)" "$@"
