// Comparing the result texts of the calculators with reference texts.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/calc_definition.h"

// True for the normal form of a result ("3.141593E+00", "-5E-01",
// "1E+2564") and for the zero text "0E+00".
bool is_result_text(const std::string& text);

// The two texts are equal, or both are results in normal form whose values
// differ by at most `units` units of the reference's seventh significant
// digit. Zero texts and failure texts must match exactly.
::testing::AssertionResult texts_agree(const std::string& ours, const std::string& reference,
                                       int units);

// The value of a result text in normal form (for texts inside the double range).
double text_value(const std::string& text);

// Runs the calx command line and returns its exit status; standard output
// and standard error land in out and err.
int run_calx(const std::vector<std::string>& args, std::string& out, std::string& err);
