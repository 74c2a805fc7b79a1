// calx01's painting: the heading
//
//   B(x,p,q) = integral from 0 to x (or 1) of t^(p-1) (1 - t)^(q-1) dt
//   [ B(1,p,q) = B(p,q) ]
//   [ 0 < Re(p), Re(q) <= 500 ; -200 <= Im(p), Im(q) <= 200 ]
//   [ 0 <= x  <= 1 ]
//
// and the labels of the boxes.
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"

namespace {

constexpr int HEADING_X = 15, HEADING_Y = 20;
constexpr int NOTE_GAP = 50;
constexpr int RANGE_TOP = 56, RANGE_LEFT = 14, RANGE_RIGHT = 400;
constexpr int X_RANGE_TOP = 76, X_RANGE_RIGHT = 402;

// The spot of the integral's upper limit, repainted when the choice changes.
constexpr RECT UPPER_LIMIT_SPOT = {96, 3, 103, 15};

struct FormulaLine {
    int w1, w2, w3;  // extents of "B(x,p,q) =     ", "t    " and " "
    int height;
    int right;       // where the formula ends
};

// "B(x,p,q) =     ", "t    ", " " (bottom-aligned) and "(1 - t)     dt";
// the blanks leave room for the integral, its limits and the exponents.
FormulaLine paint_formula_text(HDC dc)
{
    PaintFont font(dc, make_formula_font(18, 700));
    FormulaLine line;
    const SIZE head = draw_text_run(dc, HEADING_X, HEADING_Y, "B(x,p,q) =     ");
    line.w1 = head.cx;
    line.height = head.cy;
    int x = HEADING_X + line.w1;
    line.w2 = draw_text_run(dc, x, HEADING_Y, "t    ").cx;
    x += line.w2;
    line.w3 = draw_text_run(dc, x, HEADING_Y, " ", DT_BOTTOM).cx;
    x += line.w3;
    line.right = x + draw_text_run(dc, x, HEADING_Y, "(1 - t)     dt").cx;
    return line;
}

void paint_notes(HDC dc, const FormulaLine& line)
{
    PaintFont font(dc, make_formula_font(14, 700));
    const char* const identity = "[ B(1,p,q) = B(p,q) ]";
    const SIZE extent = text_extent(dc, identity);
    const int top = line.height / 2 - extent.cy / 2 + HEADING_Y;
    const int left = line.right + NOTE_GAP;
    draw_text_at(dc, {left, top, left + extent.cx, top + extent.cy}, identity,
                 DT_RIGHT | DT_VCENTER);

    paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT,
                     "[ 0 < Re(p), Re(q) <= 500 ; -200 <= Im(p), Im(q) <= 200 ]");

    const char* const x_range = "[ 0 <= x  <= 1 ]";
    const SIZE x_extent = text_extent(dc, x_range);
    draw_text_at(dc, {X_RANGE_RIGHT - x_extent.cx, X_RANGE_TOP, X_RANGE_RIGHT, X_RANGE_TOP + x_extent.cy},
                 x_range, DT_RIGHT);
}

void paint_heading(HDC dc)
{
    fill_face(dc, UPPER_LIMIT_SPOT);
    const FormulaLine line = paint_formula_text(dc);
    paint_notes(dc, line);
    const int c = line.height / 2 + HEADING_Y;  // the middle of the formula line
    draw_small_text(dc, line.w1 + 8, c + 11, "0");
    draw_small_text(dc, line.w1 + 21, c - 12, "p-1");
    draw_small_text(dc, line.w1 + line.w2 + line.w3 + 52, c - 12, "q-1");
    draw_integral_sign(dc, line.w1 + 3, c);
    draw_small_text(dc, line.w1 + 11, line.height / 2 - 5, choice == 1 ? "x" : "1");
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    paint_result_labels(dc, "Re(B):", "Im(B):");
    paint_choice_label(dc);
}

}  // namespace

extern const CalcPainting calx01_painting = {paint_heading, paint_labels};
