/*
 * Builds GDI fonts from UTF-8 face names and draws single-line texts converted to the ANSI code
 * page, each placed by its measured extent. Callers make a font with make_ui_font or
 * make_formula_font and hand it to a PaintFont. Every measure and draw inside that scope uses that
 * font, and the destructor restores the device context. The label painters read their positions
 * from program_definition and place each label in the rectangle that box_label_rect derives from
 * its box.
 */
#include "painting.h"

#include <cstring>

#include "win32/ansi_text.h"
#include "win32/window_state.h"

namespace {

constexpr int LABEL_WIDTH = 42, LABEL_HEIGHT = 20, LABEL_GAP = 5;
constexpr int CHOICE_LABEL_X = 35, CHOICE_LABEL_HEIGHT = 16;
// How far the foot of a subscript v hangs below the foot of its letter.
constexpr int SUBSCRIPT_DROP = 3;

HFONT make_font(int height, int weight, BYTE character_set, const char* face_utf8)
{
    LOGFONTA font;
    // Zeroing leaves width, escapement and the other fields at 0, so the font mapper chooses them;
    // only height, weight, character set and face are set.
    std::memset(&font, 0, sizeof font);
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = character_set;
    const std::string face = to_ansi(face_utf8);
    // Copying at most LF_FACESIZE - 1 bytes keeps the last byte zeroed by memset, so a long
    // converted face name stays terminated.
    std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

}  // namespace

HFONT make_ui_font(int height, int weight)
{
    if (japanese) return make_font(height, weight, SHIFTJIS_CHARSET, "ＭＳ Ｐゴシック");
    return make_font(height, weight, ANSI_CHARSET, "Helv");
}

HFONT make_formula_font(int height, int weight)
{
    return make_font(height, weight, ANSI_CHARSET, "Helv");
}

// The initialisers run in member declaration order, each saving the previous value for the
// destructor.
PaintFont::PaintFont(HDC dc, HFONT font)
    : dc_(dc),
      font_(font),
      old_font_(SelectObject(dc, font)),
      old_mode_(SetBkMode(dc, OPAQUE)),
      old_background_(SetBkColor(dc, face_colour)),
      old_text_(SetTextColor(dc, text_colour))
{
}

PaintFont::~PaintFont()
{
    // Restores in reverse order and deselects the font before deleting it, so a font is never
    // deleted while still selected.
    SetTextColor(dc_, old_text_);
    SetBkColor(dc_, old_background_);
    SetBkMode(dc_, old_mode_);
    SelectObject(dc_, old_font_);
    DeleteObject(font_);
}

SIZE text_extent(HDC dc, const char* text)
{
    const std::string ansi = to_ansi(text);
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(dc, ansi.c_str(), static_cast<int>(ansi.size()), &extent);
    return extent;
}

void draw_text_at(HDC dc, const RECT& rect, const char* text, UINT format)
{
    const std::string ansi = to_ansi(text);
    RECT r = rect;
    DrawTextA(dc, ansi.c_str(), static_cast<int>(ansi.size()), &r, format | DT_SINGLELINE);
}

SIZE draw_text_run(HDC dc, int x, int y, const char* text, UINT format)
{
    const SIZE extent = text_extent(dc, text);
    draw_text_at(dc, {x, y, x + extent.cx, y + extent.cy}, text, format);
    return extent;
}

void draw_small_text(HDC dc, int x, int y, const char* text)
{
    // The PaintFont lives to the end of the function, so the small font is selected for the draw
    // and then released.
    PaintFont font(dc, make_formula_font(10, 400));
    draw_text_run(dc, x, y, text, DT_VCENTER);
}

int draw_subscripted(HDC dc, int x, int y, const char* text, const char* subscript, int drop)
{
    // The symbol is drawn in whatever font the caller selected, before the small font replaces it.
    const SIZE symbol = draw_text_run(dc, x, y, text);
    PaintFont font(dc, make_formula_font(10, 400));
    const SIZE small = text_extent(dc, subscript);
    // For y 0, symbol height 22, drop 3 and subscript height 13, the subscript's top is 12 and its
    // foot is 25, three below the symbol's foot at 22.
    draw_text_run(dc, x + symbol.cx, y + symbol.cy + drop - small.cy, subscript);
    return symbol.cx + small.cx;
}

void fill_face(HDC dc, const RECT& rect)
{
    HBRUSH brush = CreateSolidBrush(face_colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

RECT box_label_rect(Point box)
{
    // For a box at (100, 50), right is 95 and the rectangle is (53, 50)-(95, 70).
    const int right = box.x - LABEL_GAP;
    return {right - LABEL_WIDTH, box.y, right, box.y + LABEL_HEIGHT};
}

void paint_box_label(HDC dc, Point box, const char* text)
{
    PaintFont font(dc, make_ui_font(12, 400));
    draw_text_at(dc, box_label_rect(box), text, DT_RIGHT | DT_VCENTER);
}

void paint_box_label_runs(HDC dc, Point box, std::initializer_list<const char*> runs)
{
    PaintFont font(dc, make_ui_font(12, 400));
    int width = 0;
    // The widths are summed first so the runs together end at the rectangle's right edge, like one
    // right-aligned text.
    for (const char* run : runs) width += text_extent(dc, run).cx;
    const RECT r = box_label_rect(box);
    int x = r.right - width;
    for (const char* run : runs) {
        const int w = text_extent(dc, run).cx;
        draw_text_at(dc, {x, r.top, x + w, r.bottom}, run, DT_VCENTER);
        x += w;
    }
}

int paint_box_label_with_gap(HDC dc, Point box, const std::string& before, const char* gap,
                             const char* after)
{
    const std::string label = before + gap + after;
    paint_box_label(dc, box, label.c_str());
    // paint_box_label's font is gone by now, so the same font is made again to measure with.
    PaintFont font(dc, make_ui_font(12, 400));
    // For right 95, a label width of 40 and a `before` width of 20, left is 55 and the gap starts
    // at 75.
    const int left = box_label_rect(box).right - text_extent(dc, label.c_str()).cx;
    return left + text_extent(dc, before.c_str()).cx;
}

void paint_result_labels(HDC dc, const char* re, const char* im)
{
    const Layout& layout = program_definition->layout;
    paint_box_label(dc, {layout.result_left_x, layout.result_y}, re);
    paint_box_label(dc, {layout.result_right_x, layout.result_y}, im);
}

void paint_range_note(HDC dc, int left, int top, int right, const char* ranges)
{
    PaintFont font(dc, make_formula_font(14, 700));
    const int h = text_extent(dc, ranges).cy;
    draw_text_at(dc, {left, top, right, top + h}, ranges, DT_CENTER);
}

void paint_input_labels(HDC dc)
{
    const CalcDefinition& definition = *program_definition;
    for (int i = 0; i < definition.input_count; ++i) {
        paint_box_label(dc, definition.inputs[i].box, definition.inputs[i].label);
    }
}

void paint_choice_label(HDC dc)
{
    const CalcDefinition& definition = *program_definition;
    // Programs without a choice box draw nothing here.
    if (!definition.has_choice_box) return;
    PaintFont font(dc, make_ui_font(12, 700));
    const char* label = tr(definition.choice_label);
    const int y = definition.layout.choice_box.y;
    const SIZE extent = text_extent(dc, label);
    draw_text_at(dc, {CHOICE_LABEL_X, y, CHOICE_LABEL_X + extent.cx, y + CHOICE_LABEL_HEIGHT}, label,
                 DT_VCENTER);
}

int paint_order_heading(HDC dc, int x, int y, const char* letter, int gap, const char* rest)
{
    int end = x;
    int foot = y;
    {
        PaintFont font(dc, make_formula_font(18, 700));
        end += draw_subscripted(dc, x, y, letter, "v", SUBSCRIPT_DROP);
        foot += text_extent(dc, letter).cy;
    }
    PaintFont font(dc, make_formula_font(14, 700));
    // The rest's top is the letter's foot minus its own height; for y 10, letter height 22 and
    // rest height 17, the top is 15.
    draw_text_run(dc, end + gap, foot - text_extent(dc, rest).cy, rest);
    return end;
}

int paint_order_choice_label(HDC dc, const char* letter, int gap)
{
    PaintFont font(dc, make_ui_font(12, 700));
    const int y = program_definition->layout.choice_box.y;
    const char* const rest = tr({"(z) function", "(z) 関数"});
    // Centres the text in the 16-pixel band; a height of 14 puts its top at y + 1.
    const int top = y + (CHOICE_LABEL_HEIGHT - text_extent(dc, rest).cy) / 2;
    const int end = CHOICE_LABEL_X + draw_subscripted(dc, CHOICE_LABEL_X, top, letter, "v", SUBSCRIPT_DROP);
    draw_text_run(dc, end + gap, top, rest);
    return end;
}
