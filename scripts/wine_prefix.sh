#!/usr/bin/env bash
# Creates (once) the throwaway Wine prefix in which the Windows programs are
# run: a 32-bit prefix, the fonts of fonts-wine linked into its Fonts folder
# (Wine does not find them by itself), and Wine's virtual desktop turned on,
# so that hiding or destroying a window costs no wait for a window manager,
# and a stand-in for the Japanese interface font.
# Usage: scripts/wine_prefix.sh PREFIX_DIR
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -f "$prefix/.calx-ready" ]; then
  exit 0
fi
rm -rf "$prefix"
mkdir -p "$prefix"
wineboot -i >/dev/null 2>&1
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*; do
  ln -sf "$font" "$fonts/"
done
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f >/dev/null 2>&1
# The Japanese interface asks for the proportional "ＭＳ Ｐゴシック", which Wine
# lacks; the proportional IPA Gothic stands in for it, as its widths are close.
LANG=C.UTF-8 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
  /v 'ＭＳ Ｐゴシック' /d 'IPAPGothic' /f >/dev/null 2>&1
wineserver -w
touch "$prefix/.calx-ready"
