// calx12's painting: the heading
//
//   Jv(z) = (1/pi) integral from 0 to pi of cos( v t - z sin(t) ) dt
//   [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 1000 ]
//
// with E for J and sin for cos while the Weber function is chosen, and the
// labels of the boxes.
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

extern const CalcDefinition calx12_definition;

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 20;
constexpr int SUBSCRIPT_DROP = 3;
constexpr int RANGE_TOP = 56, RANGE_LEFT = 14, RANGE_RIGHT = 400;

// The formula line: the letter with its subscript, "(z) = (1/   )" with the
// pi in its gap, the integral from 0 to pi, the integrand.
void paint_formula(HDC dc)
{
    PaintFont font(dc, make_formula_font(18, 700));
    const int c = text_extent(dc, "(z)").cy / 2 + HEADING_Y;  // the middle of the line
    int x = HEADING_X;
    x += draw_subscripted(dc, x, HEADING_Y, choice == 1 ? "E" : "J", "v", SUBSCRIPT_DROP) + 1;
    const int pi_x = x + text_extent(dc, "(z) = (1/").cx + 1;
    const int integral_x = x + text_extent(dc, "(z) = (1/   ) ").cx + 3;
    x += draw_text_run(dc, x, HEADING_Y, "(z) = (1/   )      ").cx;
    draw_pi_sign(dc, pi_x, c - 3);
    draw_integral_sign(dc, integral_x, c);
    draw_small_text(dc, integral_x + 5, c + 11, "0");
    draw_small_pi(dc, integral_x + 9, c - 23);
    x += draw_text_run(dc, x, HEADING_Y, choice == 1 ? "sin " : "cos ").cx;
    draw_text_run(dc, x, HEADING_Y, "( v t - z sin(t) ) dt");
}

void paint_ranges(HDC dc)
{
    PaintFont font(dc, make_formula_font(14, 700));
    const char* const ranges = "[ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 1000 ]";
    const int h = text_extent(dc, ranges).cy;
    draw_text_at(dc, {RANGE_LEFT, RANGE_TOP, RANGE_RIGHT, RANGE_TOP + h}, ranges, DT_CENTER);
}

void paint_heading(HDC dc)
{
    paint_formula(dc);
    paint_ranges(dc);
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx12_definition.layout;
    const char* const symbol = choice == 1 ? "Ev):" : "Jv):";
    paint_box_label_runs(dc, {layout.result_left_x, layout.result_y}, {"Re(", symbol});
    paint_box_label_runs(dc, {layout.result_right_x, layout.result_y}, {"Im(", symbol});
    paint_choice_label(dc);
}

}  // namespace

extern const CalcPainting calx12_painting = {paint_heading, paint_labels};
