// The mathematical signs the fonts lack, drawn from one-pixel lines in the
// text colour. Each takes the device context and its reference point (x, y);
// a GDI line leaves out its end point, so each segment below ends one pixel
// past the last pixel drawn.
#pragma once

#include <windows.h>

#include <initializer_list>

// Integral sign, about 41 pixels tall, centred on y.
void draw_integral_sign(HDC dc, int x, int y);
// Infinity sign: two closed ellipses side by side, 11 x 5 pixels.
void draw_infinity_sign(HDC dc, int x, int y);
// Horizontal fraction bar of `length` pixels and pen width `width`.
void draw_fraction_bar(HDC dc, int x, int y, int length, int width = 2);
// Summation sign, 14 x 17 pixels.
void draw_sum_sign(HDC dc, int x, int y);
// Capital gamma with a slanted stem reaching `stem` pixels down.
void draw_gamma_sign(HDC dc, int x, int y, int stem);
// Capital pi.
void draw_pi_sign(HDC dc, int x, int y);
// Superscript 2.
void draw_superscript_two(HDC dc, int x, int y);
// Small capital pi, 9 x 6 pixels: an upper limit pi, a pi within a line of text.
void draw_small_pi(HDC dc, int x, int y);

// One stroke of a glyph: points relative to the reference point, joined by
// lines (MoveToEx to the first point, LineTo through the others).
using GlyphStroke = std::initializer_list<POINT>;
// The strokes with a solid pen of that width in the text colour: for the
// signs that a single calculator draws for itself.
void draw_strokes(HDC dc, int x, int y, int width, std::initializer_list<GlyphStroke> strokes);
