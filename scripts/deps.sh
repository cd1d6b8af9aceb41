#!/usr/bin/env bash
# Installs the Debian packages this game needs to build, test and play, skipping those already present,
# then the icons the game draws (scripts/icons.sh, through npm).
#   bash scripts/deps.sh [--arm64]    --arm64: also the cross build to 64-bit ARM and qemu-user to run it
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev   # the time server and the tests' HTTP peers
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig-dev fontconfig fonts-wqy-microhei
  clang libclang-rt-14-dev          # the clang build: fuzzers (libFuzzer) and the determinism check
  xvfb xdotool libx11-dev           # the real-window test on an X server
  jq                                # scripts/screenshots.sh edits the saves it shoots
)

# The cross build to 64-bit ARM (scripts/arm64.sh): Debian's cross toolchain, the emulator that runs its
# programs here, and the arm64 libraries the headless build and its tests link, through multiarch.
arm64_packages=(
  crossbuild-essential-arm64 qemu-user
  libgtest-dev:arm64 libgmock-dev:arm64
  libcurl4-openssl-dev:arm64 libcpp-httplib-dev:arm64 libfontconfig-dev:arm64
)

wanted=("${packages[@]}")
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ "${1:-}" = "--arm64" ]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "deps: adding the arm64 architecture"
    $sudo dpkg --add-architecture arm64
  fi
  wanted+=("${arm64_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Each installed only where its command (of the same name) is missing. npm fetches the icons; a machine
# that has npm from elsewhere (with its own nodejs) keeps it: Debian's npm package would fight that nodejs.
if_missing_packages=(npm)
for p in "${if_missing_packages[@]}"; do
  if ! command -v "$p" >/dev/null; then missing+=("$p"); fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#wanted[@]} packages already installed"
else
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

bash scripts/icons.sh
