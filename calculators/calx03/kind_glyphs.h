// The small "(1)" and "(2)" that mark the kind of a Hankel function, drawn
// in the text colour from their reference point (x, y), the top left of a
// box 11 pixels wide and 7 high.
#pragma once

#include <windows.h>

// "(1)" for kind 1, "(2)" for kind 2.
void draw_kind_glyph(HDC dc, int x, int y, int kind);
