#!/usr/bin/env bash
# The same seeded headless run on two builds of the game (g++ and clang) must give the same CSV report
# and the same save, byte for byte.
#   bash scripts/determinism.sh GAME_A GAME_B SAVETOOL [SECONDS]    SECONDS of game time (default 10800)
# The saves are compared as savetool's JSON without the wall-clock date-times (a new game records the
# moment it was made, which differs between any two runs); every other byte must match.
set -euo pipefail
a="$1"; b="$2"; savetool="$3"; seconds="${4:-10800}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in a b; do
  game=$a; [ "$side" = b ] && game=$b
  "$game" --headless --seed 20261224 --seconds "$seconds" --autotap 8 --report 600 --data-dir "$work/$side" \
    >"$work/$side.csv" 2>"$work/$side.log"
  "$savetool" decode "$work/$side/Save.data" - \
    | sed -E 's#"[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"#"(date-time)"#' >"$work/$side.json"
done
if ! cmp -s "$work/a.csv" "$work/b.csv"; then
  echo "determinism: the CSV reports differ:"; diff "$work/a.csv" "$work/b.csv" | head -20; exit 1
fi
if ! cmp -s "$work/a.json" "$work/b.json"; then
  echo "determinism: the saves differ:"; diff "$work/a.json" "$work/b.json" | head -20; exit 1
fi
echo "determinism: $seconds s of play, $(($(wc -l <"$work/a.csv") - 1)) report lines and the save identical on both builds"
