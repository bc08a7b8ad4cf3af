#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window as a person starts it
# (the loading scene, then the main menu), or does what the arguments ask for
# (`bash scripts/run.sh --help` lists them; `--play MODE` opens a game at once,
# `--gallery` the gallery of card views and effects).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMMY_SANITIZE=OFF
exec build/rummy "$@"
