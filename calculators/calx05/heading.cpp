// calx05's painting: the heading
//
//   Iv(z)    [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 100 ]
//
// with K for I while Kv(z) is chosen, the labels of the boxes, and the
// choice label "Kv(z) function" with its subscript v.
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/painting.h"

extern const CalcDefinition calx05_definition;

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 16;

void paint_heading(HDC dc)
{
    paint_order_heading(dc, HEADING_X, HEADING_Y, choice == 1 ? "K" : "I", 1,
                        "(z)    [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 100 ]");
}

// "Re(Kv):" as one text; "Re(", "I", "v):" part by part.
void paint_result_label(HDC dc, Point box, const char* part)
{
    if (choice == 1) {
        paint_box_label_runs(dc, box, {part, "Kv):"});
    } else {
        paint_box_label_runs(dc, box, {part, "I", "v):"});
    }
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx05_definition.layout;
    paint_result_label(dc, {layout.result_left_x, layout.result_y}, "Re(");
    paint_result_label(dc, {layout.result_right_x, layout.result_y}, "Im(");
    paint_order_choice_label(dc, "K", 0);
}

}  // namespace

extern const CalcPainting calx05_painting = {paint_heading, paint_labels};
