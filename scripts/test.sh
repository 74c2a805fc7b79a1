#!/usr/bin/env bash
# Builds calx and runs every test: the native unit tests, then the Windows
# build (build/win32/bin/CALX*.EXE), whose unit tests and end-to-end window
# tests run under Wine in a headless X server, and whose calx.exe must give
# what the native calx gives for the cases of tests/cross/cases.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2
(cd build && ctest --output-on-failure -j2)

cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCALX_NATIVE_TOOL="$PWD/build/bin/calx" >/dev/null
cmake --build build/win32 -j2
prefix=${CALX_WINEPREFIX:-$PWD/build/wineprefix}
bash scripts/wine_prefix.sh "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
status=0
(cd build/win32 && xvfb-run -a ctest --output-on-failure) || status=$?
wineserver -k 2>/dev/null || true
exit $status
