#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game's program: the main menu in a
# window, or what the arguments ask for (`bash scripts/run.sh --help` lists
# them; `--gallery` opens the gallery of card views and effects).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMMY_SANITIZE=OFF
if [ "$#" -eq 0 ]; then set -- --menu; fi
exec build/rummy "$@"
