#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go on to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target guaji
exec build/release/app/guaji "$@"
