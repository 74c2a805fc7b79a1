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
constexpr int SUBSCRIPT_DROP = 3;
constexpr int CHOICE_LABEL_X = 35, CHOICE_LABEL_HEIGHT = 16;

// The function letter with its subscript v in the heading font, then the
// argument and the ranges in the notes font on the same foot line.
void paint_heading(HDC dc)
{
    int x = HEADING_X;
    int foot = 0;
    {
        PaintFont font(dc, make_formula_font(18, 700));
        const char* const letter = choice == 1 ? "K" : "I";
        x += draw_subscripted(dc, x, HEADING_Y, letter, "v", SUBSCRIPT_DROP) + 1;
        foot = HEADING_Y + text_extent(dc, letter).cy;
    }
    PaintFont font(dc, make_formula_font(14, 700));
    const char* const ranges = "(z)    [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 100 ]";
    draw_text_run(dc, x, foot - text_extent(dc, ranges).cy, ranges);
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

// "K" with the subscript v, then "(z) function", in the choice label's font
// and place.
void paint_subscripted_choice_label(HDC dc)
{
    PaintFont font(dc, make_ui_font(12, 700));
    const int y = calx05_definition.layout.choice_box.y;
    const char* const rest = tr({"(z) function", "(z) 関数"});
    const int top = y + (CHOICE_LABEL_HEIGHT - text_extent(dc, rest).cy) / 2;
    int x = CHOICE_LABEL_X;
    x += draw_subscripted(dc, x, top, "K", "v", SUBSCRIPT_DROP);
    draw_text_run(dc, x, top, rest);
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx05_definition.layout;
    paint_result_label(dc, {layout.result_left_x, layout.result_y}, "Re(");
    paint_result_label(dc, {layout.result_right_x, layout.result_y}, "Im(");
    paint_subscripted_choice_label(dc);
}

}  // namespace

extern const CalcPainting calx05_painting = {paint_heading, paint_labels};
