#!/usr/bin/env bash
# Opens a Windows program of the build under Wine on your display.
# Usage: scripts/run_windows_program.sh [CALX04]
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-CALX04}
prefix=${CALX_WINEPREFIX:-$PWD/build/wineprefix}
bash scripts/wine_prefix.sh "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "build/win32/bin/$name.EXE"
