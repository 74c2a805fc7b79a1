// The lines of the Save text file: the title of the current choice, one
// line per input used, and the two result lines.
#pragma once

#include <string>
#include <vector>

#include "calc_definition.h"

// The lines (without line ends) for the inputs in input_value, the current
// choice and the texts in result_re and result_im, in the current language.
std::vector<std::string> result_file_lines(const CalcDefinition& definition);
