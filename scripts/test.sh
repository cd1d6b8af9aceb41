#!/usr/bin/env bash
# Installs what is missing, checks that scripts/deps.sh names every package the build and the tests
# use (scripts/check-deps.sh), builds everything with warnings as errors and runs every test; then a short
# kill -9 soak; then the arm64 cross build, its tests under qemu-user and the cross-processor comparison
# (scripts/arm64.sh); then the clang build under the address and undefined-behaviour sanitizers, which runs
# every test again, the fuzzers (a short run each) and the same seeded run as the g++ build; and the
# thread hand-overs under the thread sanitizer.
# Set GUAJI_SKIP_SANITIZERS=1 to leave out the clang and thread-sanitizer builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --arm64  # with the arm64 cross build's packages (scripts/arm64.sh below)
bash scripts/check-deps.sh

cmake --preset ci
cmake --build --preset ci
ctest --preset ci
bash scripts/soak.sh 30  # 1,000 rounds by hand: bash scripts/soak.sh
# The phones' processor: the headless arm64 cross build, its unit tests under qemu-user, and seeded runs
# compared byte for byte with this build (a 2-hour run and the dream-dungeon runs).
bash scripts/arm64.sh 7200

if [ "${GUAJI_SKIP_SANITIZERS:-0}" != "1" ]; then
  # One clang build (address + undefined sanitizers, fuzzer coverage) serves the sanitized tests, the
  # fuzzers and the determinism check. Longer fuzzing by hand: bash scripts/fuzz.sh [SECONDS].
  cmake --preset clang
  cmake --build --preset clang
  ctest --preset clang  # sanitizer options and leak suppressions come with the preset
  bash scripts/fuzz.sh 10
  bash scripts/determinism.sh build/ci/app/guaji build/clang/app/guaji build/ci/tools/savetool 7200
  # The hand-overs between threads (the preset compiles only these tests: the background save writer, tasks posted to the main thread, the HTTP
  # request and the time component abandoning it, the loading scene's announcement receiver) under the
  # thread sanitizer. The fork-and-kill tests stay out: forking a sanitized threaded process is not what
  # they test.
  cmake --preset tsan
  cmake --build --preset tsan --target unit_tests
  ctest --preset tsan -R "BackgroundWriter|EngineLoop|SaveSlotTest|HttpGet|获取时间测试.退出时放弃|Mailbox|UdpSocket|载入游戏交接"
fi
