#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMMY_SANITIZE=OFF
if [ "$#" -eq 0 ]; then set -- list; fi
exec build/rummy-store "$@"
