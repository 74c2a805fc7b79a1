// calx08: the incomplete beta function B(z,p,q) with a complex upper limit,
// for 0 < p, q <= 500 and z in the open rectangle 0 < Re z < 1, |Im z| < 1.
#include <iterator>

#include "complex_limit_beta.h"
#include "shell/calc_definition.h"

namespace {

enum { P, Q, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {.label = "p:", .name = "p", .low = 0, .high = 500, .low_open = true,
     .range_text = "0 < p <= 500", .initial_text = "", .file_label = "   p = ", .box = {55, 80}},
    {.label = "q:", .name = "q", .low = 0, .high = 500, .low_open = true,
     .range_text = "0 < q <= 500", .initial_text = "", .file_label = "   q = ", .box = {212, 80}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1, .low_open = true, .high_open = true,
     .range_text = "0 < Re(z) < 1", .initial_text = "", .file_label = "   Re(z) = ",
     .box = {55, 110}},
    {.label = "Im(z):", .name = "Im(z)", .low = -1, .high = 1, .low_open = true, .high_open = true,
     .range_text = "-1 < Im(z) < 1", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 110}},
};

// The table always spans the whole open interval of the varying part; its
// minimum and maximum boxes are disabled, so they get no default texts.
const TabulationVariable variables[] = {
    {.input = RE_Z, .lo = 0, .hi = 1, .column_re = RE_Z, .column_im = IM_Z, .preamble = {P, Q, -1}},
    {.input = IM_Z, .lo = -1, .hi = 1, .snap_to_zero = true, .column_re = RE_Z, .column_im = IM_Z,
     .preamble = {P, Q, -1}},
};

const TabulationDescription tabulation = {
    .variables = variables, .variable_count = std::size(variables), .default_min_text = "",
    .default_max_text = "", .fixed_range = true,
};

void evaluate(const double* values, int)
{
    evaluate_complex_limit_beta(values[P], values[Q], values[RE_Z], values[IM_Z]);
}

}  // namespace

extern const CalcDefinition calx08_definition = {
    .exe_name = "CALX08.EXE",
    .short_name = "incbeta",
    .title = {"Incomplete Complex Beta Function", "不完全複素ベータ関数"},
    .inputs = inputs,
    .input_count = std::size(inputs),
    .choice_label = {"", ""},
    .titles = {{"INCOMPLETE COMPLEX BETA FUNCTION B(z,p,q)", "不完全複素ベータ関数 B(z,p,q)"}, {"", ""}},
    .result_lines = {{"   Re(B(z,p,q)) = ", "   Im(B(z,p,q)) = "}, {"", ""}},
    .result_heads = {{" Re(B(z,p,q))", " Im(B(z,p,q))"}, {"", ""}},
    .layout = {.client_height = 208, .result_y = 140, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 80, .button_spacing = 30, .calculation = {302, 170},
               .choice_box = {0, 0}, .tabulation = {195, 170}},
    .busy_rect = {302, 30, 402, 50},
    .esc_line_origin = {10, 168},
    .evaluate = evaluate,
    .tabulation = &tabulation,
};
