// The input rules of the shell: decimal conversion, the two keystroke
// filters as rules on text, range tests and the checks before a calculation.
#pragma once

#include <cstddef>
#include <string>

#include "calc_definition.h"

// An input box is read up to this many characters.
constexpr int BOX_READ_LIMIT = 17;

// Decimal conversion of the longest prefix of the form
// [blanks][sign]digits[.digits][(e|E)[sign]digits]; 0 when there is none.
// `consumed`, when given, receives the length of the converted prefix.
double to_number(const std::string& text, std::size_t* consumed = nullptr);

// What a box keeps after one run of its filter: the text itself when it is
// accepted, "0." for ".", "-0." for "-." (signed), else the text without its
// last character. The box runs the filter again on every change, so
// `filter_until_stable` gives the text it finally shows.
std::string filter_unsigned_text(const std::string& text);
std::string filter_signed_text(const std::string& text);
std::string filter_until_stable(const std::string& text, bool is_signed);

bool in_range(const InputDescription& input, double value);

// The inputs are carried as doubles, which keep every digit down to about
// 2.2E-308 (the smallest normal double); below it a value keeps fewer digits
// or becomes 0. A nonzero typed value below this magnitude is refused.
constexpr double SMALLEST_INPUT_MAGNITUDE = 1e-307;

// True when `text` names a nonzero number whose conversion `value` lies below
// SMALLEST_INPUT_MAGNITUDE (0 included, where the conversion underflowed).
bool below_smallest_magnitude(const std::string& text, double value);

std::string empty_box_message(const InputDescription& input);
std::string range_message(const InputDescription& input);
std::string magnitude_message(const InputDescription& input);
const char* error_caption();
const char* information_caption();

// Reads box i, converts it into input_value[i] and checks it: an empty box,
// a value lost in the conversion or a value out of range shows its message
// and gives false.
bool check_one_input(const InputDescription& input, int i);

// Reads, converts and checks every input in the fixed order (all emptiness
// checks, all range checks, the extra checks, then the dependent inputs),
// storing the values in input_value; the first failure shows its message.
bool check_inputs_for_calculation(const CalcDefinition& definition);
