#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test,
# then the same tests again under the address and undefined-behaviour sanitizers, and the thread hand-overs
# under the thread sanitizer.
# Set GUAJI_SKIP_SANITIZERS=1 to run the normal build only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

if [ "${GUAJI_SKIP_SANITIZERS:-0}" != "1" ]; then
  cmake --preset asan
  cmake --build --preset asan
  ctest --preset asan  # sanitizer options and leak suppressions come with the preset
  # The hand-overs between threads (the background save writer, tasks posted to the main thread) under
  # the thread sanitizer. The fork-and-kill tests stay out: forking a sanitized threaded process is not
  # what they test.
  cmake --preset tsan
  cmake --build --preset tsan --target unit_tests
  ctest --preset tsan -R "BackgroundWriter|EngineLoop|SaveSlotTest"
fi
