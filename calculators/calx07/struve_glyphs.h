// The signs that only the Struve heading draws, in the text colour, each
// from its reference point (x, y).
#pragma once

#include <windows.h>

// The square root of pi: an overbar at y - 11 from x to a + 8 over a small
// pi whose foot is at y, and the root's tick reaching down to y + 4.
void draw_root_pi(HDC dc, int x, int y, int a);
// The square-root sign over a short text: the overbar at y - 11 from x to
// a + 8, its tick lowered by k.
void draw_small_root(HDC dc, int x, int y, int a, int k);
// Capital gamma with a slanted stem `height` pixels tall.
void draw_slanted_gamma(HDC dc, int x, int y, int height);
