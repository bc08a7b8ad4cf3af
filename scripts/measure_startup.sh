#!/usr/bin/env bash
# Times the start of the game headless, from the process's start to the main menu's first
# frame, with hyperfine (apt-get install hyperfine): a later start (the store of an earlier
# run: the menu opens in the third frame) and a first start (a fresh data folder: the
# set-up pauses 0.3 s of the hand-driven clock, the menu opens in frame 21). Then the peak
# memory of a start followed by 600 frames of the menu, and the program's own report.
# Usage: scripts/measure_startup.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
rummy="$(realpath "${1:-build}")/rummy"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$rummy" --headless --frames 30 --data-dir "$work/earlier" >/dev/null 2>&1
hyperfine -N --warmup 3 --runs 20 \
  "$rummy --headless --frames 3 --data-dir $work/earlier" \
  --prepare "rm -rf $work/fresh" "$rummy --headless --frames 21 --data-dir $work/fresh"
/usr/bin/time -v "$rummy" --headless --frames 600 --data-dir "$work/earlier" 2>&1 >/dev/null |
  grep "Maximum resident set size"
"$rummy" --headless --frames 3 --data-dir "$work/earlier" --measure 2>/dev/null
