// calx10's painting: the heading
//
//   g(z,p) = integral from 0 to z of exp( - t ) t^(p-1) dt
//   [ 0 < p <= 1000 ; 0 < Re(z) <= 10000 ; -10000 <= Im(z) <= 10000 ]
//
// with every g the drawn lower-case gamma, and the labels of the boxes.
#include <string>

#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"
#include "win32/window_state.h"

extern const CalcDefinition calx10_definition;

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 20;
constexpr int RANGE_TOP = 56, RANGE_LEFT = 4, RANGE_RIGHT = 416;

// Lower-case gamma, 9 pixels wide and 12 tall from its top-left (x, y): two
// strokes meeting at (x+4, y+7) and a small loop below them, in the text
// colour.
void draw_lower_gamma_sign(HDC dc, int x, int y)
{
    HPEN pen = CreatePen(PS_SOLID, 1, text_colour);
    HGDIOBJ old = SelectObject(dc, pen);
    const POINT left[] = {{x, y + 1}, {x + 1, y}, {x + 4, y + 7}};
    Polyline(dc, left, 3);
    const POINT right[] = {{x + 8, y}, {x + 4, y + 7}, {x + 3, y + 10}, {x + 4, y + 11},
                           {x + 5, y + 10}, {x + 4, y + 7}};
    Polyline(dc, right, 6);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// g, "(z,p) =    ", the integral from 0 to z, "exp( - t )", a blank and
// "t     dt" with the exponent p-1 after the t.
void paint_formula(HDC dc)
{
    PaintFont font(dc, make_formula_font(18, 700));
    const SIZE arguments = text_extent(dc, "(z,p) =    ");
    const int c = arguments.cy / 2 + HEADING_Y;  // the middle of the line
    draw_lower_gamma_sign(dc, HEADING_X + 1, c - 6);
    int x = HEADING_X + 11;
    x += draw_text_run(dc, x, HEADING_Y, "(z,p) =    ").cx;
    const int integral_x = x - 14;
    draw_integral_sign(dc, integral_x, c);
    draw_small_text(dc, integral_x + 5, c + 11, "0");
    draw_small_text(dc, integral_x + 8, arguments.cy / 2 - 5, "z");
    x = integral_x + 16;
    x += draw_text_run(dc, x, HEADING_Y, "exp( - t )").cx;
    x += draw_text_run(dc, x, HEADING_Y, " ", DT_BOTTOM).cx;
    const int t_width = text_extent(dc, "t").cx;
    draw_text_run(dc, x, HEADING_Y, "t     dt");
    draw_small_text(dc, x + t_width + 1, c - 12, "p-1");
}

void paint_heading(HDC dc)
{
    paint_formula(dc);
    paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT,
                     "[ 0 < p <= 1000 ; 0 < Re(z) <= 10000 ; -10000 <= Im(z) <= 10000 ]");
}

// "Re(" g "):" right-aligned left of a result box, the gamma in the gap.
void paint_result_label(HDC dc, Point box, const std::string& part)
{
    const int gap = paint_box_label_with_gap(dc, box, part + "(", "   ", "):");
    draw_lower_gamma_sign(dc, gap + 1, box_label_rect(box).top + 5);
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx10_definition.layout;
    paint_result_label(dc, {layout.result_left_x, layout.result_y}, "Re");
    paint_result_label(dc, {layout.result_right_x, layout.result_y}, "Im");
}

}  // namespace

extern const CalcPainting calx10_painting = {paint_heading, paint_labels};
