// calx11's painting: the heading
//
//   psi(k,z) = d^(k+1)/dx^(k+1) ln[ G(z) ]
//   [ 0 < Re(z) <= 1000 ; -100 <= Im(z) <= 100 ]
//
// with psi and G drawn, and the labels of the boxes, the result labels
// "Re(psi):" and "Im(psi):" with a small drawn psi.
#include "shell/calc_definition.h"
#include "win32/calc_painting.h"
#include "win32/glyphs.h"
#include "win32/painting.h"
#include "win32/window_state.h"

namespace {

constexpr int X0 = 28, Y0 = 20;
constexpr int GAMMA_STEM = 12;
constexpr int RANGE_TOP = 58, RANGE_LEFT = 14, RANGE_RIGHT = 400;
constexpr int FRACTION_BAR_LENGTH = 35;
constexpr int RESULT_LABEL_TOP = 145, RESULT_LABEL_BOTTOM = 165, SMALL_PSI_Y = 149;
constexpr int RE_LABEL_RIGHT = 50, IM_LABEL_RIGHT = 207, PSI_GAP = 11;

struct Offset {
    int dx, dy;
};

// One polyline from (x, y) in the text colour, pen width 1.
template <int N>
void polyline(HDC dc, int x, int y, const Offset (&points)[N])
{
    HPEN pen = CreatePen(PS_SOLID, 1, text_colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x + points[0].dx, y + points[0].dy, nullptr);
    for (int i = 1; i < N; ++i) LineTo(dc, x + points[i].dx, y + points[i].dy);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void draw_large_psi(HDC dc, int x, int y)
{
    const Offset cup[] = {{1, 2}, {2, 2}, {1, 9}, {3, 11}, {7, 11}, {9, 9}, {11, 2}, {13, 2}};
    const Offset stem[] = {{7, 0}, {4, 15}};
    polyline(dc, x, y, cup);
    polyline(dc, x, y, stem);
}

void draw_small_psi(HDC dc, int x, int y)
{
    const Offset cup[] = {{1, 2}, {2, 2}, {1, 5}, {3, 7}, {5, 7}, {6, 5}, {8, 2}, {10, 2}};
    const Offset stem[] = {{5, 0}, {3, 10}};
    polyline(dc, x, y, cup);
    polyline(dc, x, y, stem);
}

// "d" or "dx" in the 18-point font and the exponent "k+1" 6 pixels higher.
void paint_derivative_part(HDC dc, int x, int y, const char* text)
{
    int width = 0;
    {
        PaintFont font(dc, make_formula_font(18, 700));
        width = draw_text_run(dc, x, y, text).cx;
    }
    PaintFont font(dc, make_formula_font(14, 700));
    draw_text_run(dc, x + width, y - 6, "k+1");
}

void paint_heading(HDC dc)
{
    SIZE arguments, ln;
    {
        PaintFont font(dc, make_formula_font(18, 700));
        arguments = text_extent(dc, "(k,z) =   ");
        ln = text_extent(dc, "ln[");
        draw_text_run(dc, X0 + 1, Y0, "(k,z) =   ");
        const int x = X0 + arguments.cx + 36;
        draw_text_run(dc, x + draw_text_run(dc, x, Y0, "ln[").cx, Y0, "    (z) ]");
    }
    paint_range_note(dc, RANGE_LEFT, RANGE_TOP, RANGE_RIGHT,
                     "[ 0 < Re(z) <= 1000 ; -100 <= Im(z) <= 100 ]");
    const int w1 = arguments.cx, h1 = arguments.cy;
    draw_large_psi(dc, X0 - 13, Y0);
    paint_derivative_part(dc, X0 + w1 - 6, Y0 - 10, "d");
    paint_derivative_part(dc, X0 + w1 - 6, Y0 + 14, "dx");
    draw_fraction_bar(dc, X0 + w1 - 5, Y0 + h1 / 2, FRACTION_BAR_LENGTH);
    draw_gamma_sign(dc, X0 + w1 + ln.cx + 42, Y0 + h1 / 2 - 5, GAMMA_STEM);
}

// "Re(" psi "):" ending at `right`: the "):" flush right, the psi in the
// gap before it, "Re(" before the psi.
void paint_result_label(HDC dc, int right, const char* opening)
{
    int q = 0;
    {
        PaintFont font(dc, make_ui_font(12, 400));
        q = text_extent(dc, "):").cx;
        const int psi_x = right - PSI_GAP - q;
        const int w = text_extent(dc, opening).cx;
        draw_text_at(dc, {psi_x - w, RESULT_LABEL_TOP, psi_x, RESULT_LABEL_BOTTOM}, opening,
                     DT_RIGHT | DT_VCENTER);
        draw_text_at(dc, {right - q, RESULT_LABEL_TOP, right, RESULT_LABEL_BOTTOM}, "):",
                     DT_RIGHT | DT_VCENTER);
    }
    draw_small_psi(dc, right - PSI_GAP - q, SMALL_PSI_Y);
}

void paint_labels(HDC dc)
{
    paint_input_labels(dc);
    paint_result_label(dc, RE_LABEL_RIGHT, "Re(");
    paint_result_label(dc, IM_LABEL_RIGHT, "Im(");
}

}  // namespace

extern const CalcPainting calx11_painting = {paint_heading, paint_labels};
