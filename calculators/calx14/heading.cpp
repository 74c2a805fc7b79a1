// calx14's painting: both formulas side by side,
//
//   Ei(-z) = integral from infinity to z of [ exp(-t) / t ] dt
//   Ei_bar(z) = v.p. integral from infinity to -z of [ exp(-t) / t ] dt
//   [ 0 < Re(z) <= 1000 ; -500 <= Im(z) <= 500 ]
//
// the bar of Ei_bar drawn over the "E", and the labels of the boxes; the
// result labels "Re(Ei):", "Im(Ei):" carry the bar while Ei_bar is chosen.
#include <utility>

#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

extern const CalcDefinition calx14_definition;

namespace {

constexpr int LEFT_X = 15, RIGHT_X = 213, HEADING_Y = 20;
constexpr int RANGE_X = 40, RANGE_Y = 60;
constexpr RECT CHOICE_REPAINT[] = {{7, 117, 51, 139}, {164, 117, 208, 139}};
constexpr int RESULT_LABEL_TOP = 118, RESULT_LABEL_BOTTOM = 138, RESULT_BAR_Y = 120;
constexpr int RE_LABEL_RIGHT = 50, IM_LABEL_RIGHT = 207;
constexpr int CHOICE_LABEL_X = 35, CHOICE_LABEL_TOP = 150, CHOICE_LABEL_BOTTOM = 166;

// A horizontal bar of pen width 1 over a letter.
void draw_bar(HDC dc, int x, int y, int length)
{
    draw_fraction_bar(dc, x, y, length, 1);
}

void paint_heading(HDC dc)
{
    int m = 0, va = 0, vb = 0, e = 0;
    {
        PaintFont font(dc, make_formula_font(18, 700));
        m = text_extent(dc, "Ei(-z) =     ").cy / 2;
        va = text_extent(dc, "Ei(-z) =  ").cx;
        vb = text_extent(dc, "Ei(z) = v.p.  ").cx;
        e = text_extent(dc, "E").cx;
        const int wa = draw_text_run(dc, LEFT_X, HEADING_Y, "Ei(-z) =     ").cx;
        draw_text_run(dc, LEFT_X + wa, HEADING_Y, "[ exp(-t) / t ] dt");
        const int wb = draw_text_run(dc, RIGHT_X, HEADING_Y, "Ei(z) = v.p.    ").cx;
        draw_text_run(dc, RIGHT_X + wb, HEADING_Y, "[ exp(-t) / t ] dt");
    }
    {
        PaintFont font(dc, make_formula_font(14, 700));
        draw_text_run(dc, RANGE_X, RANGE_Y, "[ 0 < Re(z) <= 1000 ; -500 <= Im(z) <= 500 ]");
    }
    draw_small_text(dc, va + 22, m - 5, "z");
    draw_small_text(dc, vb + 216, m - 5, "-z");
    draw_bar(dc, RIGHT_X, HEADING_Y - 1, e - 1);
    draw_integral_sign(dc, va + 15, m + 20);
    draw_integral_sign(dc, vb + 209, m + 20);
    draw_infinity_sign(dc, va + 19, m + 39);
    draw_infinity_sign(dc, vb + 213, m + 39);
}

void paint_labels(HDC dc)
{
    for (const RECT& r : CHOICE_REPAINT) fill_face(dc, r);
    paint_input_labels(dc);
    int tail = 0, e = 0;
    {
        PaintFont font(dc, make_ui_font(12, 400));
        for (const auto& label : {std::make_pair(RE_LABEL_RIGHT, "Re(Ei):"),
                                  std::make_pair(IM_LABEL_RIGHT, "Im(Ei):")}) {
            const int w = text_extent(dc, label.second).cx;
            draw_text_at(dc, {label.first - w, RESULT_LABEL_TOP, label.first, RESULT_LABEL_BOTTOM},
                         label.second, DT_RIGHT | DT_VCENTER);
        }
        tail = text_extent(dc, "Ei):").cx;
        e = text_extent(dc, "E").cx;
    }
    if (choice == 1) {
        draw_bar(dc, RE_LABEL_RIGHT - tail, RESULT_BAR_Y, e);
        draw_bar(dc, IM_LABEL_RIGHT - tail, RESULT_BAR_Y, e);
    }
    int first_letter = 0;
    {
        PaintFont font(dc, make_ui_font(12, 700));
        const char* const label = tr(calx14_definition.choice_label);
        const int w = text_extent(dc, label).cx;
        first_letter = text_extent(dc, "E").cx;
        draw_text_at(dc, {CHOICE_LABEL_X, CHOICE_LABEL_TOP, CHOICE_LABEL_X + w, CHOICE_LABEL_BOTTOM},
                     label, DT_VCENTER);
    }
    draw_bar(dc, CHOICE_LABEL_X, CHOICE_LABEL_TOP, first_letter);
}

}  // namespace

extern const CalcPainting calx14_painting = {paint_heading, paint_labels};
