#!/usr/bin/env bash
# Installs what building and testing calx needs on Debian 12 (run as root,
# or with sudo available).
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake make libgtest-dev libbenchmark-dev python3-mpmath >/dev/null
# A real spreadsheet program for the test that reads our .xls tables (about 15 s).
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  libreoffice-calc-nogui >/dev/null
