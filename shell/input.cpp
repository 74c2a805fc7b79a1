// Decimal conversion, the keystroke filters and the checks before a calculation.
#include "input.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform.h"

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Length of the longest prefix of the decimal grammar, 0 when there is none.
std::size_t decimal_prefix_length(const std::string& s)
{
    // Grammar: leading blanks, an optional sign, then digits with an optional fraction. At least
    // one digit is needed overall, so ".", "-" and "" give 0.
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t exponent_start = j;
        while (j < s.size() && is_digit(s[j])) ++j;
        // An exponent counts only with at least one digit: "1e" gives length 1, while "1e+5" gives
        // 4.
        if (j > exponent_start) i = j;
    }
    return i;
}

// Drops only the last character when the text does not fully parse or holds an exponent letter, so
// one call can leave an invalid text. "12a" becomes "12", and a lone "-" survives only the signed
// filter.
std::string filter_text(const std::string& text, bool is_signed)
{
    if (text.empty()) return text;
    if (is_signed && text == "-") return text;
    if (is_signed && text == "-.") return "-0.";
    if (text == ".") return "0.";
    std::size_t consumed = 0;
    to_number(text, &consumed);
    const bool rejected = consumed < text.size() || text.find_first_of("eE") != std::string::npos;
    return rejected ? text.substr(0, text.size() - 1) : text;
}

}  // namespace

double to_number(const std::string& text, std::size_t* consumed)
{
    const std::size_t length = decimal_prefix_length(text);
    if (consumed) *consumed = length;
    // Returns 0 with consumed 0 when there is no prefix, so a caller tells "0" from garbage only
    // by consumed.
    if (length == 0) return 0;
    return std::strtod(text.substr(0, length).c_str(), nullptr);
}

std::string filter_unsigned_text(const std::string& text)
{
    return filter_text(text, false);
}

std::string filter_signed_text(const std::string& text)
{
    return filter_text(text, true);
}

std::string filter_until_stable(const std::string& text, bool is_signed)
{
    std::string current = text;
    // Each pass removes at most one character, so this ends: "1.5e3x" → "1.5e3" → "1.5e" → "1.5",
    // which is stable.
    for (;;) {
        const std::string next = filter_text(current, is_signed);
        if (next == current) return current;
        current = next;
    }
}

bool in_range(const InputDescription& input, double value)
{
    const bool above_low = input.low_open ? input.low < value : input.low <= value;
    const bool below_high = input.high_open ? value < input.high : value <= input.high;
    // A list's value is the index of its selection, so only whole values exist.
    const bool whole = !input.is_list || value == static_cast<int>(value);
    return above_low && below_high && whole;
}

bool below_smallest_magnitude(const std::string& text, double value)
{
    // Otherwise the value is zero or tiny. It is refused only when a nonzero digit appears before
    // the exponent, so "0.000" and "0e5" pass as zero, but "1e-400" is refused. With no such
    // digit, find_first_of gives npos, which is never below mantissa_end.
    if (value != 0 && std::fabs(value) >= SMALLEST_INPUT_MAGNITUDE) return false;
    const std::size_t length = decimal_prefix_length(text);
    const std::size_t exponent = text.find_first_of("eE");
    const std::size_t mantissa_end = exponent < length ? exponent : length;
    return text.find_first_of("123456789") < mantissa_end;
}

std::string empty_box_message(const InputDescription& input)
{
    if (japanese) return std::string("エディットボックス (") + input.label + ") に数値がありません!";
    return std::string("No numerical value in the Editbox (") + input.label + ")!";
}

std::string range_message(const InputDescription& input)
{
    if (japanese) return std::string(input.name) + " の数値： " + input.range_text;
    return std::string("The numerical value of ") + input.name + " : " + input.range_text;
}

std::string magnitude_message(const InputDescription& input)
{
    if (japanese) return std::string(input.name) + " の数値： 0 以外は絶対値 1E-307 以上に対応しています";
    return std::string("The numerical value of ") + input.name + " : nonzero magnitudes from 1E-307 up are supported";
}

const char* error_caption()
{
    return tr({"Error", "エラー"});
}

const char* information_caption()
{
    return tr({"Information", "お知らせ"});
}

namespace {

// An empty box keeps the focus; a value out of range empties its box, which
// gets the focus. Both give false, the result of the failing check.
bool report_empty(const InputDescription& input, int i)
{
    show_message(empty_box_message(input), error_caption(), MessageIcon::error);
    focus_box(i);
    return false;
}

bool report_refused_value(const std::string& message, int i)
{
    show_message(message, information_caption(), MessageIcon::information);
    empty_box(i);
    focus_box(i);
    return false;
}

// Converts box i into input_value[i]; a nonzero value too small to carry
// (only an exponent typed on the command line can be that small) or a value
// out of range shows its message and gives false.
bool convert_and_check(const InputDescription& input, int i, const std::string& text)
{
    // input_value[i] is written before the checks, so a refused value stays in input_value.
    input_value[i] = to_number(text);
    if (below_smallest_magnitude(text, input_value[i])) return report_refused_value(magnitude_message(input), i);
    if (!in_range(input, input_value[i])) return report_refused_value(range_message(input), i);
    return true;
}

}  // namespace

// Every independent box is checked for emptiness before any is converted, so an empty box is
// reported ahead of any range message in an earlier box. The first failure ends the checks.
bool check_inputs_for_calculation(const CalcDefinition& definition)
{
    const int count = definition.input_count;
    for (int i = 0; i < count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (input.dependent) continue;
        if (read_input_text(i, BOX_READ_LIMIT).empty()) return report_empty(input, i);
    }
    for (int i = 0; i < count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (input.dependent) continue;
        if (!convert_and_check(input, i, read_input_text(i, BOX_READ_LIMIT))) return false;
    }
    for (int k = 0; k < definition.extra_check_count; ++k) {
        const ExtraCheck& check = definition.extra_checks[k];
        if (!check.passes(input_value)) {
            show_message(tr(check.message), tr(check.caption), MessageIcon::information);
            // The box emptied is the one the check names, not necessarily the one whose value
            // failed.
            empty_box(check.input);
            focus_box(check.input);
            return false;
        }
    }
    for (int i = 0; i < count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (!input.dependent) continue;
        // While choice is 0 a dependent box is never read; it takes disabled_value.
        if (choice == 0) {
            input_value[i] = input.disabled_value;
            continue;
        }
        if (!check_one_input(input, i)) return false;
    }
    return true;
}

bool check_one_input(const InputDescription& input, int i)
{
    const std::string text = read_input_text(i, BOX_READ_LIMIT);
    if (text.empty()) return report_empty(input, i);
    return convert_and_check(input, i, text);
}
