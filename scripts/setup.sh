#!/usr/bin/env bash
# Installs what the build, the programs and the tests need on Debian 12, then
# configures and builds. Installs nothing when everything is there already.
set -euo pipefail
cd "$(dirname "$0")/.."

paquets=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6printsupport6 libgl-dev qt6-image-formats-plugins
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libassimp-dev libgif-dev
  clang libclang-rt-14-dev
  fonts-liberation fonts-dejavu-core
  libxcb1-dev libmpv-dev xvfb imagemagick poppler-utils qt6-translations-l10n python3
)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if ((${#manquants[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${manquants[@]}"
fi

# ccache keys on paths relative to the checkout, so a clone in another folder
# (CI's) reuses what an earlier build compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
