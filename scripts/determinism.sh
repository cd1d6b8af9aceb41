#!/usr/bin/env bash
# The same seeded headless runs on two builds of the game (g++ and clang, or x86-64 and arm64) must give
# the same CSV report and the same save, and the same dream-dungeon logs, byte for byte.
#   bash scripts/determinism.sh GAME_A GAME_B SAVETOOL [SECONDS]    SECONDS of game time (default 10800)
# A GAME may be a command with words, for a program run through an emulator ("qemu-aarch64 build/...").
# The saves are compared as savetool's JSON without the wall-clock date-times (a new game records the
# moment it was made, which differs between any two runs); every other byte must match. The dungeon
# runs are GUAJI_DUNGEON_RUNS (default 10) whole runs for each of a few seeds under both policies.
set -euo pipefail
read -r -a game_a <<<"$1"; read -r -a game_b <<<"$2"; savetool="$3"; seconds="${4:-10800}"
runs="${GUAJI_DUNGEON_RUNS:-10}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game() { if [ "$1" = a ]; then shift; "${game_a[@]}" "$@"; else shift; "${game_b[@]}" "$@"; fi; }
for side in a b; do
  game "$side" --headless --seed 20261224 --seconds "$seconds" --autotap 8 --report 600 --data-dir "$work/$side" \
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

lines=0
for policy in default random; do
  for seed in 1 42 20261224; do
    for side in a b; do
      game "$side" --headless --seed "$seed" --dungeon-run "$runs" --policy "$policy" >"$work/$side.dungeon" 2>&1
    done
    if ! cmp -s "$work/a.dungeon" "$work/b.dungeon"; then
      echo "determinism: the dream-dungeon runs differ (--seed $seed --policy $policy):"
      diff "$work/a.dungeon" "$work/b.dungeon" | head -20; exit 1
    fi
    lines=$((lines + $(wc -l <"$work/a.dungeon")))
  done
done
echo "determinism: $((runs * 6)) dream-dungeon runs (3 seeds, policies default and random), $lines log lines identical on both builds"
