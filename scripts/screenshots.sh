#!/usr/bin/env bash
# Renders the main window of every built Windows program to
# docs/screenshots/CALXNN.png: each program runs under Wine in a headless X
# server and the window's rectangle is cut out of the screen.
# Usage: scripts/screenshots.sh [BUILD_DIR [CALXNN ...]]
#   (default build/win32 and every program built there)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/screenshot_setup.sh "$@"
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=($(cd "$build/bin" && ls CALX[0-9][0-9].EXE | sed 's/\.EXE$//'))
for name in "${programs[@]}"; do
  exe=$build/bin/$name.EXE
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -e
    wine "$1" &
    program=$!
    sleep 8
    # Wine'\''s virtual desktop (800 x 600) fills the top left of the screen;
    # the program centres its window in it; the cut leaves room for client
    # areas up to about 300 pixels tall.
    import -display "$DISPLAY" -window root -crop 440x330+180+135 +repage "$2"
    kill $program 2>/dev/null || true
    wineserver -k || true
  ' _ "$exe" "$out/$name.png"
  echo "$out/$name.png"
done
