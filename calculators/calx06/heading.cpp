// calx06's painting: the heading
//
//   Z(z,a) = sum from n = 0 to infinity of 1 / (n + a)^z     [ Z(z,1) = Z(z) ]
//   [ 0 <= Re(z) <= 100 ; -100 <= Im(z) <= 100 ; 0 < a <= 10 ]
//
// with the sum and infinity signs drawn, and the labels of the boxes, the
// result labels naming Z or its derivative Z' by the choice.
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

// This is declared only so that paint_labels can read the bilingual choice label.
extern const CalcDefinition calx06_definition;

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 20;
constexpr int NOTE_RIGHT = 402, NOTE_TOP = 21;
constexpr int RANGE_TOP = 58, RANGE_LEFT = 14, RANGE_RIGHT = 400;
// These are the spots of the two result labels, which name Z or Z' depending on the choice.
// paint_labels fills them first so that the old label does not show under the new one.
constexpr RECT CHOICE_REPAINT[] = {{9, 138, 51, 160}, {166, 138, 208, 160}};
constexpr int CHOICE_LABEL_X = 35, CHOICE_LABEL_TOP = 166, CHOICE_LABEL_BOTTOM = 186;

// The fraction spans L to R. Its "1" sits with its bottom at lead.cy/2 + 18, the bar at lead.cy/2
// + 20, and "(n + a)" from lead.cy/2 + 23, so changing one of these offsets means changing the
// others.
void paint_heading(HDC dc)
{
    SIZE lead;
    // w3 is the width of "Z(z,a) =   ". The sum sign, the infinity sign and "n = 0" are placed
    // from it, inside the blanks that close the leading run.
    int w3 = 0, L = 0, R = 0;
    {
        PaintFont font(dc, make_formula_font(18, 700));
        lead = text_extent(dc, "Z(z,a) =       ");
        w3 = text_extent(dc, "Z(z,a) =   ").cx;
        draw_text_run(dc, HEADING_X, HEADING_Y, "Z(z,a) =       ");
        L = HEADING_X + lead.cx;
        // The two blanks on each side of "(n + a)z" widen the fraction bar past its denominator.
        R = L + text_extent(dc, "  (n + a)z  ").cx;
        const int one_height = text_extent(dc, "1").cy;
        const int bottom = lead.cy / 2 + 18;
        draw_text_at(dc, {L, bottom - one_height, R, bottom}, "1", DT_CENTER);
    }
    {
        PaintFont font(dc, make_formula_font(14, 700));
        const char* const note = "[ Z(z,1) = Z(z) ]";
        const SIZE n = text_extent(dc, note);
        draw_text_at(dc, {NOTE_RIGHT - n.cx, NOTE_TOP, NOTE_RIGHT, NOTE_TOP + n.cy}, note, DT_RIGHT);
        paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT,
                         "[ 0 <= Re(z) <= 100 ; -100 <= Im(z) <= 100 ; 0 < a <= 10 ]");
    }
    {
        int x = 0, y = lead.cy / 2 + 23;
        {
            PaintFont font(dc, make_formula_font(18, 700));
            // The whole denominator is measured in the 18-point font to centre it. Then x is
            // advanced by the width of "(n + a)", so the 14-point "z" follows it, raised by 4 as
            // an exponent.
            const int w = text_extent(dc, "(n + a)z").cx;
            x = L + (R - L - w) / 2;
            x += draw_text_run(dc, x, y, "(n + a)").cx;
        }
        PaintFont font(dc, make_formula_font(14, 700));
        draw_text_run(dc, x, y - 4, "z");
    }
    // The bar is drawn 2 narrower than the measured span L to R.
    draw_fraction_bar(dc, L, lead.cy / 2 + 20, R - L - 2);
    draw_infinity_sign(dc, w3 + 11, 14);
    draw_sum_sign(dc, w3 + 9, 20);
    draw_small_text(dc, w3 + 4, 37, "n = 0");
}

void paint_labels(HDC dc)
{
    for (const RECT& r : CHOICE_REPAINT) fill_face(dc, r);
    {
        PaintFont font(dc, make_ui_font(12, 400));
        // This matches evaluate in definition.cpp, where choice 1 means the derivative.
        const bool derivative = choice == 1;
        const struct {
            RECT rect;
            const char* text;
        } labels[] = {
            {{10, 85, 50, 105}, "a:"},
            {{10, 112, 50, 132}, "Re(z):"},
            {{167, 112, 207, 132}, "Im(z):"},
            {{10, 139, 50, 159}, derivative ? "Re(Z'):" : "Re(Z):"},
            {{167, 139, 207, 159}, derivative ? "Im(Z'):" : "Im(Z):"},
        };
        for (const auto& label : labels) draw_text_at(dc, label.rect, label.text, DT_RIGHT | DT_VCENTER);
    }
    PaintFont font(dc, make_ui_font(12, 700));
    const char* const choice_label = tr(calx06_definition.choice_label);
    // The label's box is as wide as its text in the bold font, so either language fits.
    const int w = text_extent(dc, choice_label).cx;
    draw_text_at(dc, {CHOICE_LABEL_X, CHOICE_LABEL_TOP, CHOICE_LABEL_X + w, CHOICE_LABEL_BOTTOM},
                 choice_label, DT_VCENTER);
}

}  // namespace

extern const CalcPainting calx06_painting = {paint_heading, paint_labels};
