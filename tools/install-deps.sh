#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; packages
# named as arguments are installed with them (tools/screenshots.sh asks for its own).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins qt6-multimedia-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libglib2.0-dev
  adwaita-icon-theme
  xvfb openbox xdotool x11-utils
  # Packaging and its checks: the .deb, its dependencies, the desktop and AppStream files.
  dpkg-dev file lintian desktop-file-utils appstream
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
