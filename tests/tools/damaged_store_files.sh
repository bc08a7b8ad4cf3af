#!/usr/bin/env bash
# Store files the programs must not take for something else: a store of the game that is
# damaged (corrupt header, corrupt page, truncated), a file of another program, an empty
# file, a read-only store and a full disk. Each row gives what the store tool answers to
# keys, get and check, and what the simulator answers to a new game and to --resume
# (exit status and a piece of the message); a file the simulator cannot use must be left
# exactly as it was.
# Usage: damaged_store_files.sh RUMMY_SIM RUMMY_STORE
set -euo pipefail
sim="$1"
store="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/rummy-damaged-XXXXXX")"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A store as play leaves it: one game counted, one saved in the middle; closed, so the
# main file holds every value.
good="$work/good"
"$sim" --games 1 --seed 7 --data-dir "$good" --no-progress >/dev/null
"$sim" --games 1 --seed 8 --data-dir "$good" --stop-after-moves 25 --no-progress >/dev/null
[ ! -e "$good/rummy.sqlite-wal" ] || fail "the store of a finished run still has a log"

page_size=4096
spoil() {
  local case="$1" file="$2"
  case "$case" in
    intact | read-only | full-disk) ;;
    # The page size and format bytes after the magic text.
    corrupt-header) printf '\377\377\377\377\377\377\377\377' | dd of="$file" bs=1 seek=16 conv=notrunc status=none ;;
    # The start of the second page: its kind, or the next page of its chain.
    corrupt-page) printf 'ZZZZZZZZZZZZZZZZ' | dd of="$file" bs=1 seek="$page_size" conv=notrunc status=none ;;
    truncated) truncate -s $(($(stat -c %s "$file") / 2)) "$file" ;;
    # A database of another program: sound, with tables, but without our mark (the
    # application id, bytes 68 to 71).
    foreign) printf '\0\0\0\0' | dd of="$file" bs=1 seek=68 conv=notrunc status=none ;;
    empty) : >"$file" ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
  esac
}

# Runs a program as it would run for the case: without the right to write a read-only
# file (root needs its override dropped), or with a file-size limit for a full disk.
run_as_case() {
  local case="$1"
  shift
  case "$case" in
    read-only)
      if [ "$(id -u)" = 0 ]; then
        setpriv --bounding-set=-dac_override,-dac_read_search "$@"
      else
        "$@"
      fi
      ;;
    full-disk) (trap '' XFSZ; ulimit -f 40; "$@") ;;
    *) "$@" ;;
  esac
}

# expect CASE WHAT STATUS TEXT COMMAND...: the command exits with STATUS and says TEXT.
expect() {
  local case="$1" what="$2" status="$3" text="$4"
  shift 4
  local output code=0
  output="$(run_as_case "$case" "$@" 2>&1)" || code=$?
  [ "$code" = "$status" ] || fail "$case: $what exits $code, not $status: ${output:0:300}"
  grep -qi -- "$text" <<<"$output" || fail "$case: $what does not say \"$text\": ${output:0:300}"
}

# A tool that succeeds shows what its command shows; a failure names its reason.
#    case            keys get check  its reason          resume its reason           new  its reason              untouched
rows=(
  "intact          0    0   0      -                   0      Seat                 0    Seat                    no"
  "corrupt-header  1    1   1      damaged             1      damaged              1    damaged                 yes"
  "corrupt-page    1    1   1      damaged             1      damaged              1    damaged                 yes"
  "truncated       1    1   1      damaged             1      damaged              1    damaged                 yes"
  "foreign         3    3   3      not.a.readable      1      another.program      1    another.program         yes"
  "empty           3    3   3      not.a.readable      1      no.saved.game        0    Seat                    no"
  "read-only       0    0   0      -                   1      read-only            1    read-only               yes"
  "full-disk       0    0   0      -                   4      could.not.take       4    could.not.take          no"
)
words() { [ "$1" = 0 ] && echo "$2" || echo "${3//./ }"; }
number=0
for row in "${rows[@]}"; do
  read -r case keys get check reason resume resume_reason new new_reason untouched <<<"$row"
  # Numbered, so that no folder name says what a message must say.
  number=$((number + 1))
  folder="$work/$number"
  cp -r "$good" "$folder"
  file="$folder/rummy.sqlite"
  spoil "$case" "$file"
  cp "$file" "$work/$number.before"
  [ "$case" != read-only ] || chmod 0444 "$file"

  expect "$case" "rummy-store keys" "$keys" "$(words "$keys" localSavedGame "$reason")" \
    "$store" --data-dir "$folder" keys
  expect "$case" "rummy-store get" "$get" "$(words "$get" statistics "$reason")" \
    "$store" --data-dir "$folder" get localAppState
  expect "$case" "rummy-store check" "$check" "$(words "$check" consistent "$reason")" \
    "$store" --data-dir "$folder" check
  # The saved game first, then a new game in what the first run left.
  expect "$case" "rummy-sim --resume" "$resume" "${resume_reason//./ }" \
    "$sim" --games 1 --seed 9 --data-dir "$folder" --resume --no-progress
  expect "$case" "rummy-sim" "$new" "${new_reason//./ }" "$sim" --games 1 --seed 9 --data-dir "$folder" --no-progress
  if [ "$untouched" = yes ]; then
    cmp -s "$file" "$work/$number.before" || fail "$case: the simulator changed the file"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "every store file got its answer"
