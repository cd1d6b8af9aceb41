#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go on to the game (see --help).
# The game's own servers run on loopback beside it for its lifetime (see start_tool), unless their
# address is set elsewhere: the announcement server unless GUAJI_SERVER_ADDRESS or --announce is given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target guaji announce-server

tool_pids=()
stop_tools() {
  for pid in "${tool_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_tools EXIT

# start_tool NAME ARGS...: starts tools/NAME in the background with its output in build/release/NAME.log
# and stops it when this script ends. It must print the address it serves on its first line; that
# address ("HOST:PORT") is left in $tool_address.
start_tool() {
  local name=$1 log="build/release/$1.log"
  shift
  "build/release/tools/$name" "$@" >"$log" 2>&1 &
  tool_pids+=("$!")
  tool_address=
  for _ in $(seq 50); do
    tool_address=$(head -n 1 "$log" | grep -oE '[0-9.]+:[0-9]+$' || true)
    [ -n "$tool_address" ] && return 0
    sleep 0.1
  done
  echo "play.sh: $name did not start, see $log" >&2
  return 1
}

# has_arg OPTION ARGS...: whether OPTION is among ARGS.
has_arg() {
  local want=$1
  shift
  for a in "$@"; do [ "$a" = "$want" ] && return 0; done
  return 1
}

game_args=("$@")
if [ -z "${GUAJI_SERVER_ADDRESS:-}" ] && ! has_arg --announce "$@"; then
  start_tool announce-server --port 0 --text "欢迎来到挂机！公告来自本机的公告服务器 (tools/announce-server)。"
  game_args+=(--announce "$tool_address")
fi

set +e
build/release/app/guaji "${game_args[@]}"
status=$?
exit "$status"
