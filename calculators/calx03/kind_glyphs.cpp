#include "kind_glyphs.h"

#include "win32/glyphs.h"
#include "win32/window_state.h"

namespace {

// A line leaves out its end point; where a stroke ends on a pixel of the
// glyph, that pixel is set by itself.
void dot(HDC dc, int x, int y)
{
    SetPixelV(dc, x, y, text_colour);
}

// The parentheses, 1 and 9 pixels right of x, 7 pixels tall; `right` is
// where the closing one bulges.
void draw_parentheses(HDC dc, int x, int y, int right)
{
    draw_strokes(dc, x, y, 1, {
        {{2, 0}, {1, 1}, {1, 5}, {2, 6}},
        {{right - 1, 0}, {right, 1}, {right, 5}, {right - 1, 6}},
    });
    dot(dc, x + 2, y + 6);
    dot(dc, x + right - 1, y + 6);
}

}  // namespace

void draw_kind_glyph(HDC dc, int x, int y, int kind)
{
    if (kind == 1) {
        draw_parentheses(dc, x, y, 9);
        draw_strokes(dc, x, y, 1, {
            {{4, 1}, {5, 1}},
            {{5, 0}, {5, 6}},
            {{4, 6}, {6, 6}},
        });
        dot(dc, x + 6, y + 6);
    } else {
        draw_parentheses(dc, x, y, 10);
        draw_strokes(dc, x, y, 1, {
            {{4, 1}, {5, 0}, {6, 0}, {7, 1}, {7, 2}, {4, 5}, {4, 6}, {7, 6}},
        });
        dot(dc, x + 7, y + 6);
    }
}
