#!/usr/bin/env bash
# Runs the fuzzers of the `clang` preset (build it first: cmake --preset clang && cmake --build --preset clang).
#   bash scripts/fuzz.sh [SECONDS] [NAME...]     SECONDS per fuzzer (default 600), NAME among save_text,
#                                                script, savetool_json, time_reply, announce_reply
#                                                (default: all)
# Each starts from its seeds in fuzz/corpus/NAME and keeps what it learns in build/clang/fuzz-corpus/NAME
# (the seeds in the repository stay as they are). A finding stops the run with status 1 and is kept in
# build/clang/fuzz-findings/; turn it into a case of the normal tests. One line per fuzzer says how
# many inputs it tried, in how long, and how many a second.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then names=(save_text script savetool_json time_reply announce_reply); fi
build=build/clang
mkdir -p "$build/fuzz-findings"
for name in "${names[@]}"; do
  binary="$build/fuzz/fuzz_$name"
  if [ ! -x "$binary" ]; then echo "fuzz: $binary missing (cmake --preset clang && cmake --build --preset clang)"; exit 2; fi
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  log="$build/fuzz-findings/$name.log"
  start=$(date +%s.%N)
  if ! "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" "fuzz/corpus/$name" >"$log" 2>&1; then
    echo "fuzz: $name found a fault (see $log and $build/fuzz-findings/$name-*)"
    tail -40 "$log"
    exit 1
  fi
  end=$(date +%s.%N)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  awk -v n="$name" -v r="${runs:-0}" -v a="$start" -v b="$end" \
    'BEGIN { t = b - a; printf "fuzz: %-14s %10d inputs in %6.1f s, %8.0f a second, no finding\n", n, r, t, r / t }'
done
