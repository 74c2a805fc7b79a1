/*
 * Runs a calculation on the window's own thread and draws the busy badge around it.
 * run_calculation checks the inputs, shows the badge and wait cursor, calls the definition's
 * evaluate, writes result_re and result_im into the result boxes and erases the badge. The busy
 * flag it sets lets a repaint draw the badge again. Erasing repeats the same drawing in the face
 * colour, so it covers exactly what the badge covered.
 */
#include "calculation_run.h"

#include "shell/input.h"
#include "win32/ansi_text.h"
#include "win32/painting.h"
#include "win32/window_state.h"

namespace {

constexpr int BADGE_CORNER = 10;
constexpr int ESC_LINE_HEIGHT = 24;
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);

// One line of text in its own font and colours, the device context
// restored afterwards.
void draw_notice_text(HDC dc, HFONT font, COLORREF text, COLORREF background, RECT rect,
                      const char* line, UINT format)
{
    const std::string ansi = to_ansi(line);
    HGDIOBJ old_font = SelectObject(dc, font);
    const int old_mode = SetBkMode(dc, OPAQUE);
    const COLORREF old_background = SetBkColor(dc, background);
    const COLORREF old_text = SetTextColor(dc, text);
    DrawTextA(dc, ansi.c_str(), static_cast<int>(ansi.size()), &rect, format | DT_SINGLELINE);
    SetTextColor(dc, old_text);
    SetBkColor(dc, old_background);
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
    // The font belongs to this function: each caller passes a freshly made font, and it is deleted
    // once the line is drawn.
    DeleteObject(font);
}

void draw_badge(HDC dc, COLORREF fill, COLORREF text)
{
    const Rect& b = program_definition->busy_rect;
    // Everything below is clipped to this rounded region, so the rectangle drawn one pixel wider
    // on each side leaves its outline outside and only the fill shows, with 10-pixel corners.
    HRGN region = CreateRoundRectRgn(b.left, b.top, b.right, b.bottom, BADGE_CORNER, BADGE_CORNER);
    SelectClipRgn(dc, region);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    Rectangle(dc, b.left - 1, b.top - 1, b.right + 1, b.bottom + 1);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
    // SelectClipRgn keeps its own copy, so the region can be deleted while the text is still drawn
    // under the same clip.
    DeleteObject(region);
    draw_notice_text(dc, make_ui_font(12, 400), text, fill,
                     {b.left - 1, b.top - 1, b.right + 1, b.bottom + 1}, tr(in_process_text),
                     DT_CENTER | DT_VCENTER);
    SelectClipRgn(dc, nullptr);
}

void draw_esc_line(HDC dc, COLORREF text)
{
    const Point origin = program_definition->esc_line_origin;
    HFONT font = make_ui_font(14, 700);
    HGDIOBJ old_font = SelectObject(dc, font);
    // Measured with the bold font selected, so the rectangle is exactly as wide as the line.
    const SIZE extent = text_extent(dc, tr(press_esc_text));
    SelectObject(dc, old_font);
    draw_notice_text(dc, font, text, face_colour,
                     {origin.x, origin.y, origin.x + extent.cx, origin.y + ESC_LINE_HEIGHT},
                     tr(press_esc_text), DT_LEFT | DT_VCENTER);
}

void draw_notice(HDC dc, COLORREF fill, COLORREF text, COLORREF esc_text)
{
    draw_badge(dc, fill, text);
    if (tabulation_mode) draw_esc_line(dc, esc_text);
}

void set_topmost(bool topmost)
{
    SetWindowPos(main_window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
}

void show_results()
{
    SetWindowTextA(output_box_re, result_re);
    SetWindowTextA(output_box_im, result_im);
}

}  // namespace

void draw_busy_notice(HDC dc)
{
    draw_notice(dc, RED, WHITE, RED);
}

void erase_busy_notice(HDC dc)
{
    draw_notice(dc, face_colour, face_colour, face_colour);
}

void run_calculation()
{
    const CalcDefinition& definition = *program_definition;
    if (!check_inputs_for_calculation(definition)) return;
    calc_error = 0;
    // A definition may report the answer as known without work; it is then evaluated and shown
    // with no badge and no cursor change.
    if (definition.known_without_computing && definition.known_without_computing(input_value, choice)) {
        definition.evaluate(input_value, choice);
        show_results();
        return;
    }
    // The window is repainted at once, before evaluate blocks this thread, so the badge lands on a
    // freshly painted client area.
    InvalidateRect(main_window, nullptr, TRUE);
    UpdateWindow(main_window);
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    HDC dc = GetDC(main_window);
    draw_busy_notice(dc);
    // While busy is set, on_paint draws the badge again.
    busy = true;
    if (definition.topmost_during_calculation) set_topmost(true);
    definition.evaluate(input_value, choice);
    if (definition.topmost_during_calculation) set_topmost(false);
    show_results();
    busy = false;
    erase_busy_notice(dc);
    ReleaseDC(main_window, dc);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
