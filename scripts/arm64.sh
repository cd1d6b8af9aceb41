#!/usr/bin/env bash
# The game on the phones' processor: installs Debian's cross toolchain to 64-bit ARM, qemu-user and the
# arm64 libraries (scripts/deps.sh --arm64), builds the headless arm64 build (preset arm64), runs its
# unit tests under qemu-user and compares seeded runs of it with the x86-64 build (preset ci) byte for
# byte: a SECONDS-long run's CSV report and save, and dream-dungeon runs under both policies.
#   bash scripts/arm64.sh [SECONDS]    SECONDS of game time for the compared run (default 7200)
# The emulator is named on every command (no binfmt registration needed): by ctest through the
# toolchain file, and by the launchers in build/arm64/emulated/ that the tests start the programs with.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-7200}"
bash scripts/deps.sh --arm64

cmake --preset arm64
cmake --build --preset arm64
ctest --preset arm64

cmake --preset ci
cmake --build --preset ci --target guaji savetool
bash scripts/determinism.sh build/ci/app/guaji build/arm64/emulated/guaji build/ci/tools/savetool "$seconds"
