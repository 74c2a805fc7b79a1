// The slash that strikes a sign through, drawn from one-pixel lines in the
// text colour like the shared glyphs.
#pragma once

#include <windows.h>

// A slash 7 pixels tall leaning right, from (x + 5, y) down to (x - 1, y + 7).
void draw_slash(HDC dc, int x, int y);
