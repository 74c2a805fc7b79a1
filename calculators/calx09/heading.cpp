// calx09's painting: the heading
//
//                  infinity
//                   ---   a (a+1) ... (a+n-1) [b (b+1) ... (b+n-1)]   z^n
//   F(a[,b],c;z) =  >     -----------------------------------------   ---
//                   ---            c (c+1) ... (c+n-1)                 n!
//                  n = 0
//
//   [ |Re(z)| <= 100 ; |Im(z)| <= 40 ; |a|, |b|, |c| <= 10  (c =/= 0,-1,-2,...) ]
//
// whose b factors come and go with the choice, and the labels of the boxes.
#include "calculators/calx09/slash_glyph.h"
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 20;
// Everything that changes with the choice lies in this rectangle.
constexpr RECT HEADING_AREA = {10, 8, 404, 52};
constexpr int NUMERATOR_Y = 9, DENOMINATOR_Y = 29;
constexpr int DOTS_RAISE = 3;      // " ... " stands higher than the factors
constexpr int EXPONENT_RAISE = 6;  // z^n: the n above the z
constexpr int POWER_BAR_LENGTH = 20;
constexpr int NOTE_Y = 58, NOTE_LEFT = 14, NOTE_RIGHT = 400;

// One run of Pochhammer factors "p (p+1) ... (p+n-1)" from x, its dots
// raised; returns where it ends.
int draw_factors(HDC dc, int x, int y, const char* first, const char* last)
{
    x += draw_text_run(dc, x, y, first).cx;
    x += draw_text_run(dc, x, y - DOTS_RAISE, " ... ").cx;
    return x + draw_text_run(dc, x, y, last).cx;
}

void paint_formula(HDC dc)
{
    const bool gauss = choice == 1;
    PaintFont font(dc, make_formula_font(18, 700));
    const SIZE name = draw_text_run(dc, HEADING_X, HEADING_Y, gauss ? "F(a,b,c;z) =  " : "F(a,c;z) =  ");
    const int sum_x = name.cx + 15;
    const int middle = name.cy / 2 + HEADING_Y;
    const int numerator_x = name.cx + 33;

    int end = draw_factors(dc, numerator_x, NUMERATOR_Y, " a (a+1)", "(a+n-1) ");
    if (gauss) end = draw_factors(dc, end, NUMERATOR_Y, "b (b+1)", "(b+n-1) ");

    const int denominator_width = text_extent(dc, " c (c+1) ... (c+n-1)").cx;
    const int denominator_x =
        gauss ? numerator_x + (end - numerator_x - denominator_width) / 2 : numerator_x + 1;
    draw_factors(dc, denominator_x, DENOMINATOR_Y, " c (c+1)", "(c+n-1)");

    draw_text_run(dc, end + 8, DENOMINATOR_Y, "n!");
    const int z_width = draw_text_run(dc, end + 7, NUMERATOR_Y, "z").cx;
    {
        PaintFont exponent_font(dc, make_formula_font(14, 700));
        draw_text_run(dc, end + 7 + z_width, NUMERATOR_Y - EXPONENT_RAISE, "n");
    }

    draw_fraction_bar(dc, numerator_x, middle, end - numerator_x);
    draw_fraction_bar(dc, end + 3, middle, POWER_BAR_LENGTH);
    draw_infinity_sign(dc, sum_x - 4, 14);
    draw_sum_sign(dc, sum_x - 6, HEADING_Y);
    draw_small_text(dc, sum_x - 11, 37, "n = 0");
}

// The ranges, with "c =" struck through into "c is not".
void paint_ranges(HDC dc)
{
    PaintFont font(dc, make_formula_font(14, 700));
    const char* const before = "[ |Re(z)| <= 100 ; |Im(z)| <= 40 ; |a|, |b|, |c| <= 10  (c =";
    const char* const after = " 0,-1,-2,...) ]";
    const int width = text_extent(dc, before).cx + text_extent(dc, after).cx;
    const int x = NOTE_LEFT + (NOTE_RIGHT - NOTE_LEFT - width) / 2;
    const int after_x = x + draw_text_run(dc, x, NOTE_Y, before).cx;
    draw_text_run(dc, after_x, NOTE_Y, after);
    draw_slash(dc, after_x - 7, NOTE_Y + 4);
}

void paint_heading(HDC dc)
{
    fill_face(dc, HEADING_AREA);
    paint_formula(dc);
    paint_ranges(dc);
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    paint_result_labels(dc, "Re(F):", "Im(F):");
    paint_choice_label(dc);
}

}  // namespace

extern const CalcPainting calx09_painting = {paint_heading, paint_labels};
