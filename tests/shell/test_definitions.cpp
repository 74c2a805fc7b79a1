/*
 * Defines two test calculators whose evaluate functions simply echo chosen inputs as their
 * results, so the tables' expected text is known in advance. Each CalcDefinition ties together its
 * input boxes, the variables it can tabulate, the titles and column heads indexed by choice, and
 * an evaluator. Every evaluation records an "evaluate" event on the fake platform, and then writes
 * Re and Im into result_re and result_im through the shell's number format.
 */
#include "test_definitions.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "fake_platform.h"
#include "shell/format.h"

namespace {

// Writes a result as the shell would print it: zero as zero_text(), anything else through
// format_scientific. That formatter takes the decimal logarithm of the magnitude plus a sign flag,
// not the value itself; 3 becomes " 3.000000E+00" and -2 becomes "-2.000000E+00".
void write_value(char* out, double value)
{
    if (value == 0) {
        std::strcpy(out, zero_text());
        return;
    }
    format_scientific(out, std::log10(std::fabs(value)), value < 0);
}

// Indices into two_parameter_inputs and into the values passed to the evaluator.
enum { X, P_RE, P_IM, Q_RE, Q_IM };

// x is the dependent input: it is read only under choice 1, and otherwise it takes its disabled
// value 1. Both Re parts are open at 0, while both Im parts are signed and closed.
const InputDescription two_parameter_inputs[] = {
    {.label = "x:", .name = "x", .low = 0, .high = 1, .range_text = "0 <= x <= 1",
     .initial_text = "1", .dependent = true, .disabled_text = "1", .disabled_value = 1,
     .file_label = "   x = ", .box = {55, 80}},
    {.label = "Re(p):", .name = "Re(p)", .low = 0, .high = 500, .low_open = true,
     .range_text = "0 < Re(p) <= 500", .initial_text = "", .file_label = "   Re(p) = ",
     .box = {55, 110}},
    {.label = "Im(p):", .name = "Im(p)", .low = -200, .high = 200,
     .range_text = "-200 <= Im(p) <= 200", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(p) = ", .box = {212, 110}},
    {.label = "Re(q):", .name = "Re(q)", .low = 0, .high = 500, .low_open = true,
     .range_text = "0 < Re(q) <= 500", .initial_text = "", .file_label = "   Re(q) = ",
     .box = {55, 140}},
    {.label = "Im(q):", .name = "Im(q)", .low = -200, .high = 200,
     .range_text = "-200 <= Im(q) <= 200", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(q) = ", .box = {212, 140}},
};

// Each variable names the input it varies and its grid limits. The Re parts start at 1e-10 because
// their inputs exclude 0. Each variable also names the two inputs written as the first two
// columns, and the inputs listed above the table, ending at -1. Only the Im variables snap to
// zero.
const TabulationVariable two_parameter_variables[] = {
    {.input = P_RE, .lo = 1e-10, .hi = 500, .column_re = P_RE, .column_im = P_IM,
     .preamble = {X, Q_RE, Q_IM, -1}},
    {.input = P_IM, .lo = -200, .hi = 200, .snap_to_zero = true, .column_re = P_RE,
     .column_im = P_IM, .preamble = {X, Q_RE, Q_IM, -1}},
    {.input = Q_RE, .lo = 1e-10, .hi = 500, .column_re = Q_RE, .column_im = Q_IM,
     .preamble = {X, P_RE, P_IM, -1}},
    {.input = Q_IM, .lo = -200, .hi = 200, .snap_to_zero = true, .column_re = Q_RE,
     .column_im = Q_IM, .preamble = {X, P_RE, P_IM, -1}},
};

const TabulationDescription two_parameter_tabulation = {
    .variables = two_parameter_variables, .variable_count = std::size(two_parameter_variables),
    .default_min_text = "1", .default_max_text = "11",
};

// The second argument is not used, so both choices give the same results: Re and Im of p.
void evaluate_two_parameters(const double* values, int)
{
    fake.events.push_back("evaluate");
    write_value(result_re, values[P_RE]);
    write_value(result_im, values[P_IM]);
}

enum { P, Z_RE, Z_IM };

// Re(z) and Im(z) are open at both ends, matching the fixed intervals the table skips the ends of.
const InputDescription fixed_range_inputs[] = {
    {.label = "p:", .name = "p", .low = 0, .high = 500, .low_open = true,
     .range_text = "0 < p <= 500", .initial_text = "", .file_label = "   p = ", .box = {55, 80}},
    {.label = "Re(z):", .name = "Re(z)", .low = 0, .high = 1, .low_open = true, .high_open = true,
     .range_text = "0 < Re(z) < 1", .initial_text = "", .file_label = "   Re(z) = ",
     .box = {55, 110}},
    {.label = "Im(z):", .name = "Im(z)", .low = -1, .high = 1, .low_open = true, .high_open = true,
     .range_text = "-1 < Im(z) < 1", .is_signed = true, .initial_text = "0",
     .file_label = "   Im(z) = ", .box = {212, 110}},
};

// The grid limits equal the inputs' open bounds; because the range is fixed, the end points
// themselves are never evaluated.
const TabulationVariable fixed_range_variables[] = {
    {.input = Z_RE, .lo = 0, .hi = 1, .column_re = Z_RE, .column_im = Z_IM, .preamble = {P, -1}},
    {.input = Z_IM, .lo = -1, .hi = 1, .snap_to_zero = true, .column_re = Z_RE, .column_im = Z_IM,
     .preamble = {P, -1}},
};

// With fixed_range set, the dialog's minimum, maximum and empty flag are ignored, so the default
// texts are empty.
const TabulationDescription fixed_range_tabulation = {
    .variables = fixed_range_variables, .variable_count = std::size(fixed_range_variables),
    .default_min_text = "", .default_max_text = "", .fixed_range = true,
};

// The results are Re and Im of z, so columns 3 and 4 repeat the first two.
void evaluate_fixed_range(const double* values, int)
{
    fake.events.push_back("evaluate");
    write_value(result_re, values[Z_RE]);
    write_value(result_im, values[Z_IM]);
}

const Rect two_parameter_repaint[] = {{96, 3, 103, 15}};

}  // namespace

// The titles, result lines and heads are indexed by choice: entry 0 omits x and entry 1 includes
// it. The tabulation tests rely on this for the file heads.
const CalcDefinition two_parameter_definition = {
    .exe_name = "CALX97.EXE",
    .short_name = "two",
    .title = {"Two Parameters", "二つのパラメータ"},
    .inputs = two_parameter_inputs,
    .input_count = std::size(two_parameter_inputs),
    .has_choice_box = true,
    .choice_label = {"With x", "x つき"},
    .choice_repaint = two_parameter_repaint,
    .choice_repaint_count = std::size(two_parameter_repaint),
    .titles = {{"TWO PARAMETERS F(p,q)", "二つのパラメータ F(p,q)"},
               {"TWO PARAMETERS F(x,p,q)", "二つのパラメータ F(x,p,q)"}},
    .result_lines = {{"   Re(F(p,q)) = ", "   Im(F(p,q)) = "},
                     {"   Re(F(x,p,q)) = ", "   Im(F(x,p,q)) = "}},
    .result_heads = {{" Re(F(p,q))", " Im(F(p,q))"}, {" Re(F(x,p,q))", " Im(F(x,p,q))"}},
    .layout = {.client_height = 264, .result_y = 170, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 110, .button_spacing = 30, .calculation = {302, 200},
               .choice_box = {15, 202}, .tabulation = {302, 230}},
    .busy_rect = {212, 80, 312, 100},
    .esc_line_origin = {15, 228},
    .evaluate = evaluate_two_parameters,
    .tabulation = &two_parameter_tabulation,
};

// Without a choice box, both choice entries are identical, so the choice never changes any text.
const CalcDefinition fixed_range_definition = {
    .exe_name = "CALX98.EXE",
    .short_name = "fixed",
    .title = {"Fixed Range", "固定範囲"},
    .inputs = fixed_range_inputs,
    .input_count = std::size(fixed_range_inputs),
    .choice_label = {"", ""},
    .titles = {{"FIXED RANGE F(z,p)", "固定範囲 F(z,p)"}, {"FIXED RANGE F(z,p)", "固定範囲 F(z,p)"}},
    .result_lines = {{"   Re(F(z,p)) = ", "   Im(F(z,p)) = "},
                     {"   Re(F(z,p)) = ", "   Im(F(z,p)) = "}},
    .result_heads = {{" Re(F(z,p))", " Im(F(z,p))"}, {" Re(F(z,p))", " Im(F(z,p))"}},
    .layout = {.client_height = 208, .result_y = 140, .result_left_x = 55, .result_right_x = 212,
               .button_column_y = 80, .button_spacing = 30, .calculation = {302, 170},
               .choice_box = {0, 0}, .tabulation = {195, 170}},
    .busy_rect = {302, 30, 402, 50},
    .esc_line_origin = {10, 168},
    .evaluate = evaluate_fixed_range,
    .tabulation = &fixed_range_tabulation,
};
