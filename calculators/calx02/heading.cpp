// calx02's painting: the heading
//
//   Jv(z)    [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 1000 ]
//
// with N for J while Nv(z) is chosen, the result labels "Re(Jv):" and
// "Im(Jv):" (Nv likewise), and the choice label "Nv(z) function" with its
// subscript v.
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/painting.h"

extern const CalcDefinition calx02_definition;

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 16;

void paint_heading(HDC dc)
{
    paint_order_heading(dc, HEADING_X, HEADING_Y, choice == 1 ? "N" : "J", 1,
                        "(z)    [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 1000 ]");
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx02_definition.layout;
    const char* const symbol = choice == 1 ? "Nv):" : "Jv):";
    paint_box_label_runs(dc, {layout.result_left_x, layout.result_y}, {"Re(", symbol});
    paint_box_label_runs(dc, {layout.result_right_x, layout.result_y}, {"Im(", symbol});
    paint_order_choice_label(dc, "N", 0);
}

}  // namespace

extern const CalcPainting calx02_painting = {paint_heading, paint_labels};
