// calx07's painting: the heading, while Hv(z) is chosen
//
//               2^(1-v) z^v          pi/2
//   Hv(z) = ---------------------  integral  sin(t)^(2v) sin(z cos(t))  dt
//           sqrt(pi) G(v+0.5)       0
//
// and while Lv(z) is chosen
//
//   Lv(z) = exp( -i (v+1) pi/2 ) Hv( i z )
//                                            [ i = sqrt(-1) ]
//
// both over the line of ranges; and the labels of the boxes.
#include "shell/calc_definition.h"
#include "struve_glyphs.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

extern const CalcDefinition calx07_definition;

namespace {

constexpr int HEADING_X = 15;
constexpr int FORMULA_MIDDLE = 40;  // the middle of the formula line, the fraction bar
constexpr int SUBSCRIPT_DROP = 3;
constexpr int RANGE_TOP = 82, RANGE_LEFT = 14, RANGE_RIGHT = 400;
constexpr int GAMMA_HEIGHT = 13;
// The square root over "-1" stands at a fixed place: its overbar runs from
// x 370 to 390, its tick is lowered by 15.
constexpr int ROOT_X = 370, ROOT_A = 382, ROOT_TICK = 15;

// The text at (x, top), then the exponent in the small font raised to its
// upper right; returns the width of both.
int draw_with_exponent(HDC dc, int x, int top, const char* text, const char* exponent)
{
    const int w = draw_text_run(dc, x, top, text).cx;
    draw_small_text(dc, x + w + 1, top - 4, exponent);
    PaintFont font(dc, make_formula_font(10, 400));
    return w + 1 + text_extent(dc, exponent).cx;
}

// The fraction 2^(1-v) z^v over sqrt(pi) G(v+0.5) from x; returns its width.
int paint_fraction(HDC dc, int x, int h)
{
    const int c = FORMULA_MIDDLE;
    const int numerator_top = c - 3 - h;
    const int denominator_top = c + 3;
    // The denominator: the root over pi, the slanted gamma, "(v+0.5)".
    const int root_x = x + 6;
    const int gamma_x = root_x + 27;
    const int arguments_x = gamma_x + 11;
    const int denominator_width =
        arguments_x - x + draw_text_run(dc, arguments_x, denominator_top, "(v+0.5)").cx;
    draw_root_pi(dc, root_x, denominator_top + 15, root_x + 12);
    draw_slanted_gamma(dc, gamma_x, denominator_top + 3, GAMMA_HEIGHT);
    // The numerator, centred over the denominator.
    int numerator_width = 0;
    {
        PaintFont small(dc, make_formula_font(10, 400));
        numerator_width = text_extent(dc, "1-v").cx + text_extent(dc, "v").cx + 2;
    }
    numerator_width += text_extent(dc, "2").cx + text_extent(dc, " z").cx;
    int n = x + (denominator_width - numerator_width) / 2;
    n += draw_with_exponent(dc, n, numerator_top, "2", "1-v");
    draw_with_exponent(dc, n, numerator_top, " z", "v");
    draw_fraction_bar(dc, x, c, denominator_width + 2);
    return denominator_width + 2;
}

// Hv(z) as the integral of Poisson's form.
void paint_integral_formula(HDC dc)
{
    PaintFont font(dc, make_formula_font(18, 700));
    const int h = text_extent(dc, "H").cy;
    const int top = FORMULA_MIDDLE - h / 2;
    int x = HEADING_X;
    x += draw_subscripted(dc, x, top, "H", "v", SUBSCRIPT_DROP) + 1;
    x += draw_text_run(dc, x, top, "(z) = ").cx;
    x += paint_fraction(dc, x, h) + 8;
    draw_integral_sign(dc, x, FORMULA_MIDDLE);
    draw_small_text(dc, x + 5, FORMULA_MIDDLE + 11, "0");
    draw_small_pi(dc, x + 9, FORMULA_MIDDLE - 24);
    draw_small_text(dc, x + 18, FORMULA_MIDDLE - 29, "/2");
    x += 26;
    x += draw_with_exponent(dc, x, top, "sin(t)", "2v") + 4;
    draw_text_run(dc, x, top, "sin(z cos(t))  dt");
}

// Lv(z) through Hv of the rotated argument, and what i stands for.
void paint_rotation_formula(HDC dc)
{
    PaintFont font(dc, make_formula_font(18, 700));
    const int h = text_extent(dc, "L").cy;
    const int top = FORMULA_MIDDLE - h / 2;
    int x = HEADING_X;
    x += draw_subscripted(dc, x, top, "L", "v", SUBSCRIPT_DROP) + 1;
    x += draw_text_run(dc, x, top, "(z) = exp( -i (v+1) ").cx;
    // The blanks before ")" leave room for "pi/2": that run is drawn first,
    // from where its ")" comes a blank after "/2", and "  /2" over its start.
    const int half_pi_width = text_extent(dc, "  /2").cx;
    int rest_x = x + half_pi_width + text_extent(dc, " ").cx - text_extent(dc, "    ").cx;
    rest_x += draw_subscripted(dc, rest_x, top, "    )  H", "v", SUBSCRIPT_DROP) + 1;
    draw_text_run(dc, rest_x, top, "( i z )");
    draw_text_run(dc, x, top, "  /2");
    draw_small_pi(dc, x - 1, FORMULA_MIDDLE - 3);

    PaintFont note(dc, make_formula_font(14, 700));
    const int note_top = top + h + 2;
    const int note_x = ROOT_X + 3 - text_extent(dc, "[ i =    ").cx;
    draw_text_run(dc, note_x, note_top, "[ i =    -1  ]");
    draw_small_root(dc, ROOT_X, note_top + 10, ROOT_A, ROOT_TICK);
}

void paint_heading(HDC dc)
{
    if (choice == 1) {
        paint_rotation_formula(dc);
    } else {
        paint_integral_formula(dc);
    }
    paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT,
                     "[ 0 <= v <= 100 ; -100 <= Re(z), Im(z) <= 100 ]");
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx07_definition.layout;
    const char* const symbol = choice == 1 ? "Lv):" : "Hv):";
    paint_box_label_runs(dc, {layout.result_left_x, layout.result_y}, {"Re(", symbol});
    paint_box_label_runs(dc, {layout.result_right_x, layout.result_y}, {"Im(", symbol});
    paint_choice_label(dc);
}

}  // namespace

extern const CalcPainting calx07_painting = {paint_heading, paint_labels};
