// calx08's painting: the heading
//
//   B(z,p,q) = integral from 0 to z of t^(p-1) (1 - t)^(q-1) dt
//   [ 0 < p, q  <= 500 ; 0 < Re(z) < 1 ; -1 < Im(z) < 1 ]
//
// and the labels of the boxes.
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 20;
constexpr int RANGE_TOP = 56, RANGE_LEFT = 14, RANGE_RIGHT = 400;

// "B(z,p,q) =     ", "t    ", " " (bottom-aligned) and "(1 - t)     dt",
// then the integral from 0 to z and the exponents p-1 and q-1 in the blanks.
void paint_formula(HDC dc)
{
    int w1, w2, w3, h1;
    {
        PaintFont font(dc, make_formula_font(18, 700));
        const SIZE head = draw_text_run(dc, HEADING_X, HEADING_Y, "B(z,p,q) =     ");
        w1 = head.cx;
        h1 = head.cy;
        int x = HEADING_X + w1;
        w2 = draw_text_run(dc, x, HEADING_Y, "t    ").cx;
        x += w2;
        w3 = draw_text_run(dc, x, HEADING_Y, " ", DT_BOTTOM).cx;
        draw_text_run(dc, x + w3, HEADING_Y, "(1 - t)     dt");
    }
    const int c = h1 / 2 + HEADING_Y;  // the middle of the formula line
    draw_small_text(dc, w1 + 8, c + 11, "0");
    draw_small_text(dc, w1 + 21, c - 12, "p-1");
    draw_small_text(dc, w1 + w2 + w3 + 52, c - 12, "q-1");
    draw_integral_sign(dc, w1 + 3, c);
    draw_small_text(dc, w1 + 11, h1 / 2 - 5, "z");
}

void paint_heading(HDC dc)
{
    paint_formula(dc);
    paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT,
                     "[ 0 < p, q  <= 500 ; 0 < Re(z) < 1 ; -1 < Im(z) < 1 ]");
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    paint_result_labels(dc, "Re(B):", "Im(B):");
}

}  // namespace

extern const CalcPainting calx08_painting = {paint_heading, paint_labels};
