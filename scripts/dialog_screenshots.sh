#!/usr/bin/env bash
# Renders CALX04.EXE's dialogs and its Japanese main window to
# docs/screenshots/: the About box, the tabulation dialog (each over the
# main window) and the main window on a Japanese system. The program runs
# under Wine in a headless X server; calx_press_button presses the button
# that opens each dialog.
# Usage: scripts/dialog_screenshots.sh [BUILD_DIR]   (default build/win32)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/screenshot_setup.sh "$@"

# shot PICTURE CROP [BUTTON_ID]: starts the program, presses the button (if
# given) and cuts CROP (WIDTHxHEIGHT+X+Y) out of Wine's virtual desktop,
# which fills the top left of the screen. LOCALE, when set, is the program's
# locale (Wine takes its code page from it).
shot() {
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -e
    env ${7:+LANG=$7 LC_ALL=$7} wine "$1" &
    program=$!
    sleep 8
    if [ -n "$4" ]; then
      wine "$2" "$5" "$4"
      sleep 3
    fi
    import -display "$DISPLAY" -window root -crop "$3" +repage "$6"
    kill $program 2>/dev/null || true
    wineserver -k || true
  ' _ "$build/bin/CALX04.EXE" "$build/bin/calx_press_button.exe" "$2" "${3:-}" "${TITLE:-Complex Gamma Function}" "$out/$1" "${LOCALE:-}"
  echo "$out/$1"
}

ABOUT=106
TABULATION=112
shot CALX04_about.png 440x300+180+140 $ABOUT
shot CALX04_tabulation.png 440x380+180+130 $TABULATION
LOCALE=ja_JP.UTF-8 shot CALX04_japanese.png 440x300+180+140
