/*
 * Draws the Struve heading's signs as polylines through draw_strokes, each point an offset from
 * (x, y) and each list preceded by its pen width; an overbar's first x of a + 8 - x puts its end
 * at a + 8.
 */
#include "struve_glyphs.h"

#include "win32/glyphs.h"

void draw_root_pi(HDC dc, int x, int y, int a)
{
    draw_strokes(dc, x, y, 2, {
        {{a + 8 - x, -11}, {0, -11}},
        {{2, -11}, {-3, 4}, {-4, 1}, {-5, 3}},
    });
    draw_strokes(dc, x, y, 1, {
        {{7, -6}, {15, -6}},
        {{6, -5}, {14, -5}},
        {{8, -5}, {8, 0}, {5, 0}},
        {{9, -5}, {9, 0}},
        {{11, -5}, {11, 0}, {15, 0}},
        {{12, -5}, {12, 0}},
    });
}

void draw_small_root(HDC dc, int x, int y, int a, int k)
{
    // The tick matches draw_root_pi's when k is 15: k - 11 gives 4, k - 14 gives 1, k - 12 gives
    // 3.
    draw_strokes(dc, x, y, 2, {
        {{a + 8 - x, -11}, {0, -11}},
        {{2, -11}, {-3, k - 11}, {-4, k - 14}, {-5, k - 12}},
    });
}

void draw_slanted_gamma(HDC dc, int x, int y, int height)
{
    // The stem is two adjacent lines slanting 3 pixels left from row 1 to row height, closed by a
    // foot bar.
    draw_strokes(dc, x, y, 1, {
        {{-2, 0}, {9, 0}},
        {{-2, 1}, {9, 1}},
        {{7, 0}, {7, 3}},
        {{6, 0}, {6, 3}},
        {{-1, 1}, {-4, height}},
        {{0, 1}, {-3, height}},
        {{-5, height}, {-1, height}},
    });
}
