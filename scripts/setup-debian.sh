#!/usr/bin/env bash
# Installs everything Kvedra needs to build, run and test on Debian (run as root or with sudo).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  ninja-build
  qt6-base-dev qt6-translations-l10n libgl-dev
  libsqlite3-dev sqlite3
  libpq-dev
  postgresql-15
  libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation poppler-utils xvfb xauth xdotool imagemagick
  librsvg2-bin desktop-file-utils appstream dpkg-dev file man-db
  lintian
  qpdf
  unzip
  clang libclang-rt-dev  # the sanitizer build and the fuzz targets
  libzip-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
