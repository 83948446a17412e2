#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake ninja-build pkg-config \
  qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin libgl1-mesa-dev qt6-qpa-plugins \
  libpugixml-dev libcurl4-openssl-dev libssl-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  php-cli php-gd chromium python3-pyftpdlib xvfb xauth imagemagick fonts-dejavu-core ca-certificates \
  >/dev/null
