# Sourced by the screenshot scripts after they have gone to the top of the
# source tree: sets `build` (the first argument, default build/win32) and
# `out` (docs/screenshots, created), makes the Wine prefix (CALX_WINEPREFIX,
# default build/wineprefix) and exports what Wine needs to run in it.
build=${1:-build/win32}
out=docs/screenshots
prefix=${CALX_WINEPREFIX:-$PWD/build/wineprefix}
bash scripts/wine_prefix.sh "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$out"
