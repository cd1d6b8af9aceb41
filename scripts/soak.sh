#!/usr/bin/env bash
# Kills the running game with SIGKILL at random moments, again and again, on one data folder, and checks
# after every round that the save reads and nothing was found broken.
#   bash scripts/soak.sh [ROUNDS] [GAME] [SAVETOOL]    default 1000 rounds of build/ci's programs
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-1000}"
game="${2:-build/ci/app/guaji}"
savetool="${3:-build/ci/tools/savetool}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --seconds 1 --data-dir "$data" >/dev/null 2>&1
for ((round = 1; round <= rounds; round++)); do
  "$game" --headless --autotap 8 --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  if ! "$savetool" decode "$data/Save.data" - >/dev/null 2>"$data/why"; then
    echo "soak: round $round left a save that does not read: $(cat "$data/why")"
    exit 1
  fi
  if compgen -G "$data/Save.data*.broken-*" >/dev/null; then
    echo "soak: round $round: the game found a broken save: $(ls "$data")"
    exit 1
  fi
done
echo "soak: $rounds rounds of kill -9, the save read every time"
