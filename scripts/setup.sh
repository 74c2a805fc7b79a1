#!/usr/bin/env bash
# Installs what building and testing calx needs on Debian 12 (run as root,
# or with sudo available): the native tool chain, and for the Windows
# programs the mingw-w64 cross compiler, GoogleTest's sources (compiled
# with it), Wine (32-bit), its fonts, a headless X server and ImageMagick
# (screenshots). The Japanese window tests need no ja_JP.UTF-8 locale of
# glibc: Wine takes the code page 932 from LC_ALL=ja_JP.UTF-8 even where that
# locale is not generated (LANG alone is not enough without it).
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO dpkg --add-architecture i386
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake make libgtest-dev libbenchmark-dev python3-mpmath \
  g++-mingw-w64-i686 binutils-mingw-w64-i686 googletest \
  wine wine32:i386 fonts-wine xvfb xauth fonts-ipafont-gothic imagemagick >/dev/null
# A real spreadsheet program for the test that reads our .xls tables (about 15 s).
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  libreoffice-calc-nogui >/dev/null
