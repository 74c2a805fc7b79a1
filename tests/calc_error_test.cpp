// calc_error after an evaluation: 1 exactly where both result texts are a
// failure text, 0 wherever numbers are shown, also after a route that failed
// before another one succeeded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition* const all_calculators[];
extern const CalcDefinition calx01_definition;
extern const CalcDefinition calx09_definition;

namespace {

bool is_failure_text(const std::string& text)
{
    return text == "ERROR" || text == "NOT CONVERGED";
}

TEST(CalcError, SetWhereTheCalculationFailsAndOnlyThere)
{
    struct Case {
        const char* what;
        const CalcDefinition& definition;
        std::initializer_list<double> values;
        int choice;
        bool fails;
    };
    const Case cases[] = {
        // (1 - x)^500 lies beyond e^-4200 and no series can make it up.
        {"incomplete beta, deficit beyond its bound", calx01_definition, {1 - 1e-15, 2, 0, 500, 0}, 1,
         true},
        {"incomplete beta at an ordinary point", calx01_definition, {0.5, 2, 0, 3, 0}, 1, false},
        // F(1,2;1;z) = (1 - z)^-2 has no value at z = 1.
        {"Gauss function at z = 1, diverging", calx09_definition, {1, 0, 1, 2, 1}, 1, true},
        // z/(z - 1) = 1.4 - 0.2i: the damped series cannot converge there,
        // and the certified Gauss function gives the value.
        {"Gauss function after its series failed", calx09_definition, {3, 1, 0.5, 0.25, 1.5}, 1,
         false},
    };
    for (const Case& c : cases) {
        const ResultTexts r = evaluate_texts(c.definition, c.values, c.choice);
        if (c.fails) {
            EXPECT_TRUE(is_failure_text(r.re) && r.im == r.re) << c.what << ": " << r.re << " " << r.im;
            EXPECT_EQ(r.error, 1) << c.what;
        } else {
            EXPECT_TRUE(is_number_text(r.re) && is_number_text(r.im)) << c.what << ": " << r.re << " " << r.im;
            EXPECT_EQ(r.error, 0) << c.what;
        }
    }
}

// Every calculator and choice at points spread over its input box: the flag
// agrees with the texts.
TEST(CalcError, AgreesWithTheTextsOfEveryCalculator)
{
    for (const CalcDefinition* const* d = all_calculators; *d; ++d) {
        const CalcDefinition& definition = **d;
        for (int choice = 0; choice < (definition.has_choice_box ? 2 : 1); ++choice) {
            for (double start : {0.13, 0.37, 0.71}) {
                double values[MAX_INPUTS] = {};
                for (int i = 0; i < definition.input_count; ++i) {
                    const InputDescription& input = definition.inputs[i];
                    const double share = std::fmod(start + 0.29 * i, 1.0);
                    values[i] = input.is_list ? input.low : input.low + share * (input.high - input.low);
                }
                clear_result_buffers();
                calc_error = 0;
                ::choice = choice;
                definition.evaluate(values, choice);
                const bool failed = is_failure_text(result_re) && std::string(result_im) == result_re;
                EXPECT_EQ(calc_error, failed ? 1 : 0)
                    << definition.exe_name << " choice " << choice << " at " << start << ": " << result_re
                    << " " << result_im;
                calc_error = 0;
            }
        }
    }
}

}  // namespace
