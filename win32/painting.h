// The drawing helpers of the main window: the two font recipes, text runs
// placed by their measured extents, small texts and the painted labels.
// Every text is drawn in text_colour on an opaque face_colour background;
// texts are UTF-8 and reach the system in the ANSI code page.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

#include "shell/calc_definition.h"

// "Helv" with the ANSI character set, or the Japanese UI face with the
// Shift-JIS character set when the interface is Japanese.
HFONT make_ui_font(int height, int weight);
// "Helv" with the ANSI character set, in both languages.
HFONT make_formula_font(int height, int weight);

// Selects a font made for one drawing and the text colours; on leaving
// restores the background mode, the colours and the font, and deletes it.
class PaintFont {
public:
    PaintFont(HDC dc, HFONT font);
    ~PaintFont();
    PaintFont(const PaintFont&) = delete;
    PaintFont& operator=(const PaintFont&) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_font_;
    int old_mode_;
    COLORREF old_background_, old_text_;
};

// Extent of the text in the selected font.
SIZE text_extent(HDC dc, const char* text);

// One line of text in the rectangle; DT_SINGLELINE is always added.
void draw_text_at(HDC dc, const RECT& rect, const char* text, UINT format);

// The text in the rectangle of its own extent at (x, y); returns that extent.
SIZE draw_text_run(HDC dc, int x, int y, const char* text, UINT format = 0);

// With the small formula font (10, 400): the text in (x, y)-(x + its width,
// y + its height), vertically centred.
void draw_small_text(HDC dc, int x, int y, const char* text);

// A symbol with a subscript: the text in the selected font at (x, y), then
// the subscript in the small formula font, its foot `drop` pixels below the
// foot of the text. Returns the width of both.
int draw_subscripted(HDC dc, int x, int y, const char* text, const char* subscript, int drop);

// Fills the rectangle with the face colour.
void fill_face(HDC dc, const RECT& rect);

// A box label with the label font: right-aligned and vertically centred in
// the 42 x 20 rectangle that ends 5 pixels left of the box.
void paint_box_label(HDC dc, Point box, const char* text);
// A box label drawn as consecutive texts, together right-aligned and
// vertically centred where paint_box_label draws.
void paint_box_label_runs(HDC dc, Point box, std::initializer_list<const char*> runs);
// A box label `before` `gap` `after` drawn as paint_box_label draws it, the
// blanks of `gap` left for a sign drawn into them; returns where the gap
// begins.
int paint_box_label_with_gap(HDC dc, Point box, const std::string& before, const char* gap,
                             const char* after);
// The rectangle in which paint_box_label draws.
RECT box_label_rect(Point box);

// The labels of the two result boxes, as paint_box_label draws them.
void paint_result_labels(HDC dc, const char* re, const char* im);

// A line of ranges in the notes font (14, 700), centred between left and
// right, its top at `top`.
void paint_range_note(HDC dc, int left, int top, int right, const char* ranges);

// Every input's label, then the choice label, from the definition.
void paint_input_labels(HDC dc);
void paint_choice_label(HDC dc);

// The heading of a function of order v (Bessel family): the letter with the
// subscript v in the heading font (18, 700) at (x, y), `gap` pixels left
// free, then `rest` ("(z)    [ ranges ]") in the notes font (14, 700) on
// the same foot line. Returns where the subscript ends.
int paint_order_heading(HDC dc, int x, int y, const char* letter, int gap, const char* rest);
// The choice label of a function of order v: the letter with the subscript
// v, `gap` pixels left free, then "(z) function" ("(z) 関数"), in the choice
// label's font and place. Returns where the subscript ends.
int paint_order_choice_label(HDC dc, const char* letter, int gap);
