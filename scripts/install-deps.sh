#!/usr/bin/env bash
# Installs what Tazmir C needs to build, run and test, from Debian's packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libcanberra-dev libcanberra-pulse
  fonts-ipafont-gothic fonts-ipafont-mincho
  pulseaudio pulseaudio-utils sox
  util-linux strace
  xvfb openbox xdotool x11-utils imagemagick
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
