#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go on to the game (see --help).
#
# A window run also gets our own servers on loopback for as long as the game runs (see start_tool): the
# time server (tools/time-server) unless the time endpoint is set elsewhere (GUAJI_TIME_ENDPOINT, or
# --time-url), and the announcement server (tools/announce-server) unless GUAJI_SERVER_ADDRESS or
# --announce names one. GUAJI_LOCAL_SERVERS=0 starts none. Headless runs get none: they stay repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target guaji time-server announce-server

tool_pids=()
tool_dir=$(mktemp -d)
stop_tools() {
  for pid in "${tool_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$tool_dir"
}
trap stop_tools EXIT

# start_tool NAME ARGS...: starts build/release/tools/NAME in the background, to be stopped when this
# script ends, and waits for the first line it writes (where it listens), left in $tool_line.
start_tool() {
  local name=$1
  shift
  local out="$tool_dir/$name.log"
  "build/release/tools/$name" "$@" >"$out" 2>&1 &
  local pid=$!
  tool_pids+=("$pid")
  for _ in $(seq 50); do
    if [ "$(wc -l <"$out")" -ge 1 ]; then
      tool_line=$(head -n 1 "$out")
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "play: $name 没有启动:" >&2
  cat "$out" >&2
  return 1
}

window=1
time_url_given=0
announce_given=0
for arg in "$@"; do
  case "$arg" in
    --headless | --list-objects | --help | -h) window=0 ;;
    --time-url) time_url_given=1 ;;
    --announce) announce_given=1 ;;
  esac
done

game_args=("$@")
if [ "$window" = 1 ] && [ "${GUAJI_LOCAL_SERVERS:-1}" != 0 ]; then
  if [ -z "${GUAJI_TIME_ENDPOINT+set}" ] && [ "$time_url_given" = 0 ]; then
    start_tool time-server --port 0
    export GUAJI_TIME_ENDPOINT="${tool_line##* }"
    echo "play: 本地时间服务器 $GUAJI_TIME_ENDPOINT (GUAJI_LOCAL_SERVERS=0 不启动)"
  fi
  if [ -z "${GUAJI_SERVER_ADDRESS:-}" ] && [ "$announce_given" = 0 ]; then
    start_tool announce-server --port 0 --text "欢迎来到挂机！公告来自本机的公告服务器 (tools/announce-server)。"
    announce_address=$(grep -oE '[0-9.]+:[0-9]+$' <<<"$tool_line" || true)
    game_args+=(--announce "$announce_address")
    echo "play: 本地公告服务器 $announce_address (GUAJI_LOCAL_SERVERS=0 不启动)"
  fi
fi

set +e
build/release/app/guaji "${game_args[@]}"
status=$?
exit "$status"
