// calx04's painting: the heading
//
//   G(p,z) = integral from p (or 0) to infinity of exp(-t) t^(z-1) dt
//   [ G(z) = G(0,z) ]
//   [ 0 <= p <= 10000 ; 0 < Re(z) <= 1000 ; -500 <= Im(z) <= 500 ]
//
// with every G the drawn capital gamma, and the labels of the boxes.
#include <string>

#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

extern const CalcDefinition calx04_definition;

namespace {

constexpr int GAMMA_STEM = 10;
constexpr int HEADING_X = 15, HEADING_Y = 20;
constexpr int NOTE_RIGHT = 332;
constexpr int RANGE_TOP = 56, RANGE_LEFT = 14, RANGE_RIGHT = 400;

// The lower limit of the integral; repainting (87, 37)-(95, 51) when the
// choice changes redraws exactly it.
constexpr int LOWER_LIMIT_X = 88, LOWER_LIMIT_Y = 38;

// The formula line: G, "(p,z) = ", the integral from the lower limit to
// infinity, "exp( - t )", a blank, "t     dt" with the exponent "z-1".
void paint_formula(HDC dc, int* line_height)
{
    PaintFont font(dc, make_formula_font(18, 700));
    const SIZE arguments = text_extent(dc, "(p,z) =    ");
    const int h = arguments.cy;
    const int c = h / 2 + HEADING_Y;  // the middle of the line
    draw_gamma_sign(dc, HEADING_X + 3, c - 6, GAMMA_STEM);
    int x = HEADING_X + 11;
    x += draw_text_run(dc, x, HEADING_Y, "(p,z) =    ").cx;
    const int integral_x = LOWER_LIMIT_X - 5;
    draw_integral_sign(dc, integral_x, c);
    draw_infinity_sign(dc, integral_x + 7, c - 21);
    draw_small_text(dc, LOWER_LIMIT_X, LOWER_LIMIT_Y, choice == 1 ? "p" : "0");
    x = integral_x + 16;
    x += draw_text_run(dc, x, HEADING_Y, "exp( - t )").cx;
    x += draw_text_run(dc, x, HEADING_Y, " ", DT_BOTTOM).cx;
    const int t_width = text_extent(dc, "t").cx;
    draw_text_run(dc, x, HEADING_Y, "t     dt");
    draw_small_text(dc, x + t_width + 1, c - 12, "z-1");
    *line_height = h;
}

// "[    (z) =    (0,z) ]" right-aligned at x 332 with a gamma in each gap.
void paint_identity(HDC dc, int line_height)
{
    PaintFont font(dc, make_formula_font(14, 700));
    const char* const note = "[    (z) =    (0,z) ]";
    const SIZE extent = text_extent(dc, note);
    const int top = line_height / 2 - extent.cy / 2 + HEADING_Y;
    const int left = NOTE_RIGHT - extent.cx;
    draw_text_at(dc, {left, top, NOTE_RIGHT, top + extent.cy}, note, DT_RIGHT | DT_VCENTER);
    const int gamma_y = top + extent.cy / 2 - 5;
    draw_gamma_sign(dc, left + text_extent(dc, "[ ").cx + 3, gamma_y, GAMMA_STEM);
    draw_gamma_sign(dc, left + text_extent(dc, "[    (z) = ").cx + 3, gamma_y, GAMMA_STEM);
}

void paint_heading(HDC dc)
{
    int line_height = 0;
    paint_formula(dc, &line_height);
    paint_identity(dc, line_height);
    paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT,
                     "[ 0 <= p <= 10000 ; 0 < Re(z) <= 1000 ; -500 <= Im(z) <= 500 ]");
}

// "Re(" G "):" right-aligned left of a result box, the gamma in the gap.
void paint_result_label(HDC dc, Point box, const std::string& part)
{
    const int gap = paint_box_label_with_gap(dc, box, part + "(", "     ", "):");
    draw_gamma_sign(dc, gap + 5, box_label_rect(box).top + 5, GAMMA_STEM);
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx04_definition.layout;
    paint_result_label(dc, {layout.result_left_x, layout.result_y}, "Re");
    paint_result_label(dc, {layout.result_right_x, layout.result_y}, "Im");
    paint_choice_label(dc);
}

}  // namespace

extern const CalcPainting calx04_painting = {paint_heading, paint_labels};
