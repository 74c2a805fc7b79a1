// Every calculator's definition against itself: each range text states the
// bounds the input checks use, and each table varies an input only within
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "shell/calc_definition.h"

// Ended by a null pointer; both tests walk it until *d is null.
extern const CalcDefinition* const all_calculators[];

namespace {

// Splits on whitespace only, so a comma stays on the word before it, as the list check below
// expects.
std::vector<std::string> words(const char* text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// A word must convert completely; a failure is recorded but the converted prefix is still
// returned, so the remaining checks go on.
double number(const std::string& word)
{
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    EXPECT_EQ(*end, '\0') << "not a number: " << word;
    return value;
}

TEST(Definitions, RangeTextsStateTheBounds)
{
    for (const CalcDefinition* const* d = all_calculators; *d; ++d) {
        for (int i = 0; i < (*d)->input_count; ++i) {
            const InputDescription& input = (*d)->inputs[i];
            SCOPED_TRACE(std::string((*d)->exe_name) + " " + input.range_text);
            const std::vector<std::string> w = words(input.range_text);
            if (input.is_list) {
                // "k = 0, 1, 2, 3, 4, 5": every whole number from low to high.
                ASSERT_GE(w.size(), 3u);
                EXPECT_EQ(w[0], input.name);
                EXPECT_EQ(w[1], "=");
                // Each item must be one more than the one before, starting at low. Afterwards
                // expected is one past the last item, so for items 0 to 5 it ends at 6 and high
                // must be 5.
                double expected = input.low;
                for (std::size_t k = 2; k < w.size(); ++k, expected += 1) {
                    std::string item = w[k];
                    // Every item but the last carries a trailing comma, which is stripped before
                    // the number is read.
                    if (k + 1 < w.size()) {
                        ASSERT_EQ(item.back(), ',');
                        item.pop_back();
                    }
                    EXPECT_EQ(number(item), expected);
                }
                EXPECT_EQ(expected - 1, input.high);
                continue;
            }
            // "low < name <= high" with "<" where an end is open.
            ASSERT_EQ(w.size(), 5u);
            // Exactly five words, so a bound written with a space inside it would fail. For
            // example, low 0 with low_open set must give a text starting "0 <".
            EXPECT_EQ(number(w[0]), input.low);
            EXPECT_EQ(w[1], input.low_open ? "<" : "<=");
            EXPECT_EQ(w[2], input.name);
            EXPECT_EQ(w[3], input.high_open ? "<" : "<=");
            EXPECT_EQ(number(w[4]), input.high);
            // A negative value needs the signed keystroke filter.
            EXPECT_EQ(input.is_signed, input.low < 0);
        }
    }
}

TEST(Definitions, TablesVaryAnInputWithinItsBounds)
{
    for (const CalcDefinition* const* d = all_calculators; *d; ++d) {
        const TabulationDescription* tabulation = (*d)->tabulation;
        if (!tabulation) continue;
        for (int k = 0; k < tabulation->variable_count; ++k) {
            const TabulationVariable& v = tabulation->variables[k];
            // The index is asserted in range before it is used to pick the input.
            ASSERT_GE(v.input, 0);
            ASSERT_LT(v.input, (*d)->input_count);
            const InputDescription& input = (*d)->inputs[v.input];
            SCOPED_TRACE(std::string((*d)->exe_name) + " varies " + input.name);
            if (tabulation->fixed_range) {
                // The table spans the open interval (lo, hi) itself.
                EXPECT_EQ(v.lo, input.low);
                EXPECT_EQ(v.hi, input.high);
                continue;
            }
            // An open end must be kept strictly inside and a closed end met exactly. For example,
            // with 0 < x the table's lo must exceed 0, while with 0 <= x it must equal 0.
            EXPECT_TRUE(input.low_open ? v.lo > input.low : v.lo == input.low) << v.lo;
            EXPECT_TRUE(input.high_open ? v.hi < input.high : v.hi == input.high) << v.hi;
        }
    }
}

}  // namespace
