#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game's program, which for now opens
# the gallery of card views and effects in a window. Arguments go to the program
# (`bash scripts/run.sh --help` lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMMY_SANITIZE=OFF
exec build/rummy --gallery "$@"
