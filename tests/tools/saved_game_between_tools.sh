#!/usr/bin/env bash
# The simulator leaves a game saved in the middle in a data folder; the store tool must
# list it, decode it and find it consistent; the simulator then plays it to its end.
# Usage: saved_game_between_tools.sh RUMMY_SIM RUMMY_STORE
set -euo pipefail
sim="$1"
store="$2"
folder="$(mktemp -d "${TMPDIR:-/tmp}/rummy-tools-XXXXXX")"
trap 'rm -rf "$folder"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$sim" --games 1 --seed 7 --data-dir "$folder" --stop-after-moves 25 --check --no-progress >/dev/null \
  || fail "the simulator could not leave a saved game"
# Whole outputs are read before they are searched: `grep -q` stops reading at the first
# match, and the tool writing into a closed pipe would fail the pipeline.
keys="$("$store" --data-dir "$folder" keys)" || fail "the store tool could not list the keys"
grep -q localSavedGame <<<"$keys" || fail "the store lists no saved game"
game="$("$store" --data-dir "$folder" game)" || fail "the store tool could not print the saved game"
grep -q '"\$type"' <<<"$game" || fail "the saved game does not decode to tagged JSON"
"$store" --data-dir "$folder" check || fail "the saved game left by the simulator is not consistent"

"$sim" --games 1 --seed 7 --data-dir "$folder" --resume --check --no-progress >/dev/null \
  || fail "the simulator could not finish the saved game"
echo "saved game handed between the tools"
