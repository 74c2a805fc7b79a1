// calx13's painting: the heading
//
//               z                                  infinity
//   Erf(z) =  integral exp( - t^2 ) dt   or   Erfc(z) =  integral exp( - t^2 ) dt
//               0                                      z
//   [ -100 <= Re(z), Im(z) <= 100 ]
//
// with the drawn integral sign, infinity sign and superscript 2, and the
// labels of the boxes, whose result labels name the chosen function.
#include <initializer_list>

#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

extern const CalcDefinition calx13_definition;

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 20;
// What changes with the choice: the function's name and the limits.
constexpr RECT NAME_AREA = {14, 19, 60, 42};
constexpr RECT UPPER_LIMIT_AREA = {85, 6, 99, 15};
constexpr RECT LOWER_LIMIT_AREA = {83, 39, 93, 52};
constexpr int RANGE_TOP = 56, RANGE_LEFT = 15, RANGE_RIGHT = 330;

// The result labels change with the choice too.
constexpr RECT RESULT_LABEL_AREAS[] = {{1, 109, 51, 131}, {158, 109, 208, 131}};
// The choice label stands 2 pixels above the check box and is as tall as a box.
constexpr int CHOICE_LABEL_X = 30, CHOICE_LABEL_Y = 140, CHOICE_LABEL_HEIGHT = 20;

void paint_formula(HDC dc)
{
    const bool complement = choice == 1;
    PaintFont font(dc, make_formula_font(18, 700));
    // Both names end where the longer one does, so that the integral stays put.
    const SIZE name = text_extent(dc, "Erfc(z) =     ");
    const int name_end = HEADING_X + name.cx;
    if (complement) {
        draw_text_run(dc, HEADING_X, HEADING_Y, "Erfc(z) =     ");
    } else {
        draw_text_at(dc, {HEADING_X, HEADING_Y, name_end, HEADING_Y + name.cy}, "Erf(z) =     ",
                     DT_RIGHT);
    }
    const int exp_width = draw_text_run(dc, name_end, HEADING_Y, "exp( - t").cx;
    draw_text_run(dc, name_end + exp_width, HEADING_Y, "  ) dt", DT_BOTTOM);

    const int middle = name.cy / 2 + HEADING_Y;
    const int limit_x = name.cx + 8;
    draw_integral_sign(dc, name.cx + 3, middle);
    if (complement) {
        draw_infinity_sign(dc, name.cx + 10, name.cy / 2 + 3);
        draw_small_text(dc, limit_x, middle + 11, "z");
    } else {
        draw_small_text(dc, limit_x + 3, middle - 25, "z");
        draw_small_text(dc, limit_x, middle + 11, "0");
    }
    draw_superscript_two(dc, name.cx + exp_width + 16, name.cy / 2 + 12);
}

void paint_heading(HDC dc)
{
    for (const RECT& area : {NAME_AREA, UPPER_LIMIT_AREA, LOWER_LIMIT_AREA}) fill_face(dc, area);
    paint_formula(dc);
    paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT, "[ -100 <= Re(z), Im(z) <= 100 ]");
}

// "Re(Erf):" or "Re(Erfc):" right-aligned before the box, in a rectangle as
// wide as the label, which is wider than the usual label column.
void paint_result_label(HDC dc, Point box, const char* label)
{
    PaintFont font(dc, make_ui_font(12, 400));
    const RECT r = box_label_rect(box);
    const int width = text_extent(dc, label).cx;
    draw_text_at(dc, {r.right - width, r.top, r.right, r.bottom}, label, DT_RIGHT | DT_VCENTER);
}

void paint_function_label(HDC dc)
{
    PaintFont font(dc, make_ui_font(12, 700));
    const char* label = tr(calx13_definition.choice_label);
    const int width = text_extent(dc, label).cx;
    draw_text_at(dc,
                 {CHOICE_LABEL_X, CHOICE_LABEL_Y, CHOICE_LABEL_X + width,
                  CHOICE_LABEL_Y + CHOICE_LABEL_HEIGHT},
                 label, DT_VCENTER);
}

void paint_labels(HDC dc)
{
    for (const RECT& area : RESULT_LABEL_AREAS) fill_face(dc, area);
    paint_input_labels(dc);
    const bool complement = choice == 1;
    const Layout& layout = calx13_definition.layout;
    paint_result_label(dc, {layout.result_left_x, layout.result_y}, complement ? "Re(Erfc):" : "Re(Erf):");
    paint_result_label(dc, {layout.result_right_x, layout.result_y}, complement ? "Im(Erfc):" : "Im(Erf):");
    paint_function_label(dc);
}

}  // namespace

extern const CalcPainting calx13_painting = {paint_heading, paint_labels};
