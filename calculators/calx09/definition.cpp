// calx09: the confluent hypergeometric function F(a,c;z) and the Gauss
// hypergeometric function F(a,b,c;z) for |Re z| <= 100, |Im z| <= 40 and
// real |a|, |b|, |c| <= 10, c not 0 or a negative integer.
#include <cstring>
#include <iterator>

#include "hypergeometric.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"

namespace {

enum { RE_Z, IM_Z, A, B, C };

const InputDescription inputs[] = {
    {.label = "Re(z):", .name = "Re(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Re(z) <= 100", .is_signed = true, .initial_text = "",
     .file_label = "   Re(z) = ", .box = {55, 85}},
    {.label = "Im(z):", .name = "Im(z)", .low = -40, .high = 40, .range_text = "-40 <= Im(z) <= 40",
     .is_signed = true, .initial_text = "0", .file_label = "   Im(z) = ", .box = {212, 85}},
    {.label = "a:", .name = "a", .low = -10, .high = 10, .range_text = "-10 <= a <= 10",
     .is_signed = true, .initial_text = "", .file_label = "   a = ", .box = {55, 115}},
    {.label = "b:", .name = "b", .low = -10, .high = 10, .range_text = "-10 <= b <= 10",
     .is_signed = true, .initial_text = "", .dependent = true, .file_label = "   b = ",
     .box = {212, 115}},
    {.label = "c:", .name = "c", .low = -10, .high = 10, .range_text = "-10 <= c <= 10",
     .is_signed = true, .initial_text = "", .file_label = "   c = ", .box = {55, 145}},
};

// c = 0, -1, -2, ... makes the denominators (c)_n vanish.
bool c_is_admissible(const double* values)
{
    const double c = values[C];
    return c > 0 || c != dfloor(c);
}

const ExtraCheck extra_checks[] = {
    {.passes = c_is_admissible,
     .message = {"The numerical value c is not a minus integer, nor zero.",
                 "c の数値は 零、または、負の整数でないこと."},
     .caption = {"Information", "お知らせ"},
     .input = C},
};

// F(a,c;0) = F(a,b,c;0) = 1, the series' first term.
bool at_origin(const double* values, int)
{
    return values[RE_Z] == 0 && values[IM_Z] == 0;
}

// The value at the origin is written without evaluating.
void evaluate(const double* values, int choice)
{
    if (at_origin(values, choice)) {
        std::strcpy(result_re, "1E+00");
        std::strcpy(result_im, "0E+00");
        return;
    }
    evaluate_hypergeometric(values[RE_Z], values[IM_Z], values[A], values[B], values[C], choice == 1);
}

// Erased and repainted when the choice changes.
const Rect choice_repaint[] = {{10, 8, 404, 52}};

}  // namespace

extern const CalcDefinition calx09_definition = {
    .exe_name = "CALX09.EXE",
    .short_name = "hyper",
    .title = {"Confluent Complex Hypergeometric Function", "合流型複素超幾何関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .has_choice_box = true,
    .choice_label = {"Gauss type", "ガウス型"},
    .choice_repaint = choice_repaint,
    .choice_repaint_count = std::size(choice_repaint),
    .titles = {{"CONFLUENT COMPLEX HYPERGEOMETRIC FUNCTION F(a,c;z)", "合流型複素超幾何関数 F(a,c;z)"},
               {"GAUSS COMPLEX HYPERGEOMETRIC FUNCTION F(a,b,c;z)", "ガウス型複素超幾何関数 F(a,b,c;z)"}},
    .result_lines = {{"   Re(F(a,c;z)) = ", "   Im(F(a,c;z)) = "},
                     {"   Re(F(a,b,c;z)) = ", "   Im(F(a,b,c;z)) = "}},
    .result_heads = {{nullptr, nullptr}, {nullptr, nullptr}},  // no spreadsheet
    .layout = {.client_height = 243, .result_y = 175, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 115, .button_spacing = 30, .calculation = {302, 205},
               .choice_box = {15, 207}, .tabulation = {0, 0}},
    .busy_rect = {212, 145, 312, 165},
    .esc_line_origin = {0, 0},  // no Esc line: there is no tabulation
    .extra_checks = extra_checks,
    .extra_check_count = std::size(extra_checks),
    .evaluate = evaluate,
    .known_without_computing = at_origin,
    .save_dialog_asks_overwrite = true,  // the save dialog asks before replacing a file
};
