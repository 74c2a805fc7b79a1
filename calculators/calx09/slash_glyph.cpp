/*
 * Draws a seven-pixel slash with a one-pixel pen in the text colour, restoring the previous pen.
 */
#include "slash_glyph.h"

#include "win32/window_state.h"

void draw_slash(HDC dc, int x, int y)
{
    HPEN pen = CreatePen(PS_SOLID, 1, text_colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x + 5, y, nullptr);
    LineTo(dc, x - 1, y + 7);
    SelectObject(dc, old);
    DeleteObject(pen);
}
