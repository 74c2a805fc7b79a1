// calx03's painting: the heading
//
//   Hv(1)(z)    [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 1000 ]
//
// with the subscript v and the drawn superscript "(1)", or "(2)" while
// Hv(2;z) is chosen; the result labels "Re(H   ):" and "Im(H   ):" with the
// same subscript and superscript in their blanks; the choice label
// "Hv(2)(z) function".
#include <string>

#include "kind_glyphs.h"
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/painting.h"

extern const CalcDefinition calx03_definition;

namespace {

// The heading line stands high enough for the superscript above it to
// reach into the top of the H.
constexpr int HEADING_X = 15, HEADING_Y = 10;
// The superscript's top row in the heading, in the result labels and in the
// choice label. In the heading and the choice label it follows the
// subscript v, starting one pixel left of its end; in a result label it
// stands over the subscript, which is all the label's blanks hold room for.
constexpr int HEADING_GLYPH_Y = 10, LABEL_GLYPH_Y = 110, CHOICE_GLYPH_Y = 140;
// Room after the subscript for the superscript (its 11-pixel box starts one
// pixel left of the subscript's end) and two blank columns before "(z)".
constexpr int GLYPH_ROOM = 12;
constexpr int SUBSCRIPT_DROP = 3;

int kind()
{
    return choice == 1 ? 2 : 1;
}

void paint_heading(HDC dc)
{
    const int end = paint_order_heading(dc, HEADING_X, HEADING_Y, "H", GLYPH_ROOM,
                                        "(z)    [ -100 <= v, Im(z) <= 100  ;  0 <= Re(z) <= 1000 ]");
    draw_kind_glyph(dc, end - 1, HEADING_GLYPH_Y, kind());
}

// "Re(H   ):" as one label, then in its blanks the subscript v and over it
// the superscript of the current kind.
void paint_result_label(HDC dc, Point box, const char* part)
{
    const std::string label = std::string(part) + "(H   ):";
    paint_box_label(dc, box, label.c_str());
    int letter_end = 0;
    {
        PaintFont font(dc, make_ui_font(12, 400));
        const RECT r = box_label_rect(box);
        const SIZE extent = text_extent(dc, label.c_str());
        const int foot = r.top + (r.bottom - r.top - extent.cy) / 2 + extent.cy;
        letter_end = r.right - extent.cx + text_extent(dc, (std::string(part) + "(H").c_str()).cx;
        PaintFont small(dc, make_formula_font(10, 400));
        draw_text_run(dc, letter_end, foot + SUBSCRIPT_DROP - text_extent(dc, "v").cy, "v");
    }
    draw_kind_glyph(dc, letter_end - 1, LABEL_GLYPH_Y, kind());
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    const Layout& layout = calx03_definition.layout;
    paint_result_label(dc, {layout.result_left_x, layout.result_y}, "Re");
    paint_result_label(dc, {layout.result_right_x, layout.result_y}, "Im");
    const int end = paint_order_choice_label(dc, "H", GLYPH_ROOM);
    draw_kind_glyph(dc, end - 1, CHOICE_GLYPH_Y, 2);
}

}  // namespace

extern const CalcPainting calx03_painting = {paint_heading, paint_labels};
