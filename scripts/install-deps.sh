#!/usr/bin/env bash
# Installs the Debian 12 packages qz builds, tests and runs with (only what is missing).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libzip-dev libpugixml-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core poppler-utils
          file desktop-file-utils appstream python3)
if [[ "${QZ_WITH_WRITER:-1}" == 1 ]]; then
  packages+=(libreoffice-writer-nogui)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
