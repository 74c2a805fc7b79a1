#include "test_definitions.h"

#include <cmath>
#include <cstring>

#include "fake_platform.h"
#include "shell/format.h"

namespace {

void write_value(char* out, double value)
{
    if (value == 0) {
        std::strcpy(out, zero_text());
        return;
    }
    format_scientific(out, std::log10(std::fabs(value)), value < 0);
}

enum { X, P_RE, P_IM, Q_RE, Q_IM };

const InputDescription two_parameter_inputs[] = {
    {"x:", "x", 0, 1, false, false, "0 <= x <= 1", false, "1", true, "1", 1, "   x = ", {55, 80}, false},
    {"Re(p):", "Re(p)", 0, 500, true, false, "0 < Re(p) <= 500", false, "", false, "", 0, "   Re(p) = ",
     {55, 110}, false},
    {"Im(p):", "Im(p)", -200, 200, false, false, "-200 <= Im(p) <= 200", true, "0", false, "", 0,
     "   Im(p) = ", {212, 110}, false},
    {"Re(q):", "Re(q)", 0, 500, true, false, "0 < Re(q) <= 500", false, "", false, "", 0, "   Re(q) = ",
     {55, 140}, false},
    {"Im(q):", "Im(q)", -200, 200, false, false, "-200 <= Im(q) <= 200", true, "0", false, "", 0,
     "   Im(q) = ", {212, 140}, false},
};

const TabulationVariable two_parameter_variables[] = {
    {P_RE, 1e-10, 500, false, P_RE, P_IM, {X, Q_RE, Q_IM, -1}},
    {P_IM, -200, 200, true, P_RE, P_IM, {X, Q_RE, Q_IM, -1}},
    {Q_RE, 1e-10, 500, false, Q_RE, Q_IM, {X, P_RE, P_IM, -1}},
    {Q_IM, -200, 200, true, Q_RE, Q_IM, {X, P_RE, P_IM, -1}},
};

const TabulationDescription two_parameter_tabulation = {two_parameter_variables, 4, "1", "11", false, false};

void evaluate_two_parameters(const double* values, int)
{
    fake.events.push_back("evaluate");
    write_value(result_re, values[P_RE]);
    write_value(result_im, values[P_IM]);
}

enum { P, Z_RE, Z_IM };

const InputDescription fixed_range_inputs[] = {
    {"p:", "p", 0, 500, true, false, "0 < p <= 500", false, "", false, "", 0, "   p = ", {55, 80}, false},
    {"Re(z):", "Re(z)", 0, 1, true, true, "0 < Re(z) < 1", false, "", false, "", 0, "   Re(z) = ", {55, 110},
     false},
    {"Im(z):", "Im(z)", -1, 1, true, true, "-1 < Im(z) < 1", true, "0", false, "", 0, "   Im(z) = ",
     {212, 110}, false},
};

const TabulationVariable fixed_range_variables[] = {
    {Z_RE, 0, 1, false, Z_RE, Z_IM, {P, -1}},
    {Z_IM, -1, 1, true, Z_RE, Z_IM, {P, -1}},
};

const TabulationDescription fixed_range_tabulation = {fixed_range_variables, 2, "", "", true, false};

void evaluate_fixed_range(const double* values, int)
{
    fake.events.push_back("evaluate");
    write_value(result_re, values[Z_RE]);
    write_value(result_im, values[Z_IM]);
}

}  // namespace

const CalcDefinition two_parameter_definition = {
    "CALX97.EXE",
    "two",
    {"Two Parameters", "二つのパラメータ"},
    two_parameter_inputs,
    5,
    true,
    {"With x", "x つき"},
    {{96, 3, 103, 15}},
    1,
    {{"TWO PARAMETERS F(p,q)", "二つのパラメータ F(p,q)"}, {"TWO PARAMETERS F(x,p,q)", "二つのパラメータ F(x,p,q)"}},
    {{"   Re(F(p,q)) = ", "   Im(F(p,q)) = "}, {"   Re(F(x,p,q)) = ", "   Im(F(x,p,q)) = "}},
    {{" Re(F(p,q))", " Im(F(p,q))"}, {" Re(F(x,p,q))", " Im(F(x,p,q))"}},
    {264, 170, 55, 212, 110, 30, {302, 200}, {15, 202}, {302, 230}},
    {212, 80, 312, 100},
    {15, 228},
    false,
    nullptr,
    0,
    evaluate_two_parameters,
    &two_parameter_tabulation,
};

const CalcDefinition fixed_range_definition = {
    "CALX98.EXE",
    "fixed",
    {"Fixed Range", "固定範囲"},
    fixed_range_inputs,
    3,
    false,
    {"", ""},
    {},
    0,
    {{"FIXED RANGE F(z,p)", "固定範囲 F(z,p)"}, {"FIXED RANGE F(z,p)", "固定範囲 F(z,p)"}},
    {{"   Re(F(z,p)) = ", "   Im(F(z,p)) = "}, {"   Re(F(z,p)) = ", "   Im(F(z,p)) = "}},
    {{" Re(F(z,p))", " Im(F(z,p))"}, {" Re(F(z,p))", " Im(F(z,p))"}},
    {208, 140, 55, 212, 80, 30, {302, 170}, {0, 0}, {195, 170}},
    {302, 30, 402, 50},
    {10, 168},
    false,
    nullptr,
    0,
    evaluate_fixed_range,
    &fixed_range_tabulation,
};
