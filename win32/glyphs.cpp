/*
 * Draws the mathematical signs as short runs of GDI lines in the shared text colour. Each drawing
 * function makes a GlyphPen, which selects a solid pen for the function's lifetime and restores
 * and deletes it on return. It then calls chain, or its own loop, with offsets from the reference
 * point.
 */
#include "glyphs.h"

#include <initializer_list>

#include "win32/window_state.h"

namespace {

struct Offset {
    int dx, dy;
};

// A solid pen in the text colour, selected for one glyph.
class GlyphPen {
public:
    // The old object is saved at construction so the destructor can put it back before deleting
    // the pen; copying is forbidden, so each pen is deleted exactly once.
    GlyphPen(HDC dc, int width)
        : dc_(dc), pen_(CreatePen(PS_SOLID, width, text_colour)), old_(SelectObject(dc, pen_))
    {
    }
    ~GlyphPen()
    {
        SelectObject(dc_, old_);
        DeleteObject(pen_);
    }
    GlyphPen(const GlyphPen&) = delete;
    GlyphPen& operator=(const GlyphPen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ old_;
};

// One MoveToEx to the first point, LineTo through the others.
void chain(HDC dc, int x, int y, std::initializer_list<Offset> points)
{
    // The list must hold at least one point, because the first one is read without a check.
    const Offset* p = points.begin();
    MoveToEx(dc, x + p->dx, y + p->dy, nullptr);
    for (++p; p != points.end(); ++p) LineTo(dc, x + p->dx, y + p->dy);
}

}  // namespace

void draw_integral_sign(HDC dc, int x, int y)
{
    GlyphPen pen(dc, 1);
    chain(dc, x, y, {{-3, 17}, {-3, 21}});
    chain(dc, x, y, {{-2, 17}, {-2, 21}});
    chain(dc, x, y, {{-1, 18}, {-1, 21}});
    // The main stroke covers column x from y-18 to y+18, since the end pixel is left out; with the
    // hooks the sign spans rows y-20 to y+20, which is 41 pixels.
    chain(dc, x, y, {{0, -18}, {0, 19}});
    chain(dc, x, y, {{1, -19}, {1, 18}});
    chain(dc, x, y, {{2, -20}, {2, -17}});
    chain(dc, x, y, {{3, -20}, {3, -16}});
    chain(dc, x, y, {{4, -20}, {4, -16}});
}

void draw_infinity_sign(HDC dc, int x, int y)
{
    GlyphPen pen(dc, 1);
    // Equal start and end points make Arc draw the whole ellipse; the boxes x..x+6 and x+5..x+11
    // share one column.
    Arc(dc, x, y - 3, x + 6, y + 2, x + 6, y, x + 6, y);
    Arc(dc, x + 5, y - 3, x + 11, y + 2, x + 5, y, x + 5, y);
}

void draw_fraction_bar(HDC dc, int x, int y, int length, int width)
{
    GlyphPen pen(dc, width);
    chain(dc, x, y, {{0, 0}, {length, 0}});
}

void draw_sum_sign(HDC dc, int x, int y)
{
    GlyphPen pen(dc, 1);
    chain(dc, x, y, {{0, 0}, {13, 0}, {13, 3}});
    chain(dc, x, y, {{0, 1}, {13, 1}});
    // Runs from the top-left corner to the point at (8, 8), back to the bottom-left, along the
    // bottom and up the right serif.
    chain(dc, x, y, {{0, 0}, {8, 8}, {0, 16}, {13, 16}, {13, 13}});
    chain(dc, x, y, {{0, 15}, {13, 15}});
}

void draw_gamma_sign(HDC dc, int x, int y, int stem)
{
    GlyphPen pen(dc, 1);
    chain(dc, x, y, {{0, 0}, {9, 0}});
    chain(dc, x, y, {{0, 1}, {9, 1}});
    chain(dc, x, y, {{7, 0}, {7, 3}});
    chain(dc, x, y, {{6, 0}, {6, 3}});
    chain(dc, x, y, {{1, 1}, {-2, stem}});
    chain(dc, x, y, {{2, 1}, {-1, stem}});
    chain(dc, x, y, {{-3, stem}, {1, stem}});
}

void draw_pi_sign(HDC dc, int x, int y)
{
    GlyphPen pen(dc, 1);
    chain(dc, x, y, {{1, 0}, {9, 0}});
    chain(dc, x, y, {{0, 1}, {8, 1}});
    chain(dc, x, y, {{2, 1}, {2, 6}, {-1, 6}});
    chain(dc, x, y, {{3, 1}, {3, 6}});
    chain(dc, x, y, {{5, 1}, {5, 6}, {9, 6}});
    chain(dc, x, y, {{6, 1}, {6, 6}});
}

void draw_superscript_two(HDC dc, int x, int y)
{
    // SetPixel adds the dot at the reference point, which the chain does not reach.
    SetPixel(dc, x, y, text_colour);
    GlyphPen pen(dc, 1);
    chain(dc, x, y, {{1, -1}, {2, -1}, {3, 0}, {3, 1}, {0, 4}, {0, 5}, {4, 5}});
}

void draw_small_pi(HDC dc, int x, int y)
{
    GlyphPen pen(dc, 1);
    chain(dc, x, y, {{0, 1}, {1, 1}, {2, 0}, {8, 0}});
    chain(dc, x, y, {{2, 0}, {2, 4}, {1, 5}, {-1, 5}});
    chain(dc, x, y, {{5, 0}, {5, 5}, {8, 5}});
}

void draw_strokes(HDC dc, int x, int y, int width, std::initializer_list<GlyphStroke> strokes)
{
    GlyphPen pen(dc, width);
    for (const GlyphStroke& stroke : strokes) {
        const POINT* p = stroke.begin();
        MoveToEx(dc, x + p->x, y + p->y, nullptr);
        for (++p; p != stroke.end(); ++p) LineTo(dc, x + p->x, y + p->y);
    }
}
