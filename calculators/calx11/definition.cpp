// calx11: the polygamma functions Psi(k,z) for k = 0 ... 5,
// 0 < Re z <= 1000, -100 <= Im z <= 100. The order k is a drop-down list.
#include <iterator>

#include "polygamma.h"
#include "shell/calc_definition.h"

namespace {

enum { K, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {.label = "k:", .name = "k", .low = 0, .high = 5, .range_text = "k = 0, 1, 2, 3, 4, 5",
     .initial_text = "0", .file_label = "   k = ", .box = {55, 85}, .is_list = true},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1000, .low_open = true,
     .range_text = "0 < Re(z) <= 1000", .initial_text = "", .file_label = "   Re(z) = ",
     .box = {55, 115}},
    {.label = "Im(z):", .name = "Im(z)", .low = -100, .high = 100,
     .range_text = "-100 <= Im(z) <= 100", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 115}},
};

const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 1e-10, .hi = 1000, .column_re = RE_Z, .column_im = IM_Z,
     .preamble = {K, -1}},
    {.input = IM_Z, .lo = -100, .hi = 100, .snap_to_zero = true, .column_re = RE_Z,
     .column_im = IM_Z, .preamble = {K, -1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "1",
    .default_max_text = "11",
};

void evaluate(const double* values, int)
{
    evaluate_polygamma(static_cast<int>(values[K]), values[RE_Z], values[IM_Z]);
}

}  // namespace

extern const CalcDefinition calx11_definition = {
    .exe_name = "CALX11.EXE",
    .short_name = "polygamma",
    .title = {"Complex Polygamma Functions", "複素ポリガンマ関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .choice_label = {"", ""},
    .titles = {{"COMPLEX POLYGAMMA FUNCTIONS Psi(k,z)", "複素ポリガンマ関数 Psi(k,z)"},
               {"COMPLEX POLYGAMMA FUNCTIONS Psi(k,z)", "複素ポリガンマ関数 Psi(k,z)"}},
    .result_lines = {{"   Re(Psi(k,z)) = ", "   Im(Psi(k,z)) = "},
                     {"   Re(Psi(k,z)) = ", "   Im(Psi(k,z)) = "}},
    .result_heads = {{" Re(Psi(k,z))", " Im(Psi(k,z))"}, {" Re(Psi(k,z))", " Im(Psi(k,z))"}},
    .layout = {.client_height = 211, .result_y = 145, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 85, .button_spacing = 30, .calculation = {302, 175},
               .choice_box = {0, 0}, .tabulation = {195, 175}},
    .busy_rect = {212, 85, 312, 105},
    .esc_line_origin = {10, 173},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
