// The Save text file: the title of the current choice, one line per input
// used, and the two result lines; and the Save command that writes it.
#pragma once

#include <string>
#include <vector>

#include "calc_definition.h"
#include "output_file.h"

// The lines (without line ends) for the inputs in input_value, the current
// choice and the texts in result_re and result_im, in the current language.
std::vector<std::string> result_file_lines(const CalcDefinition& definition);

// The Save command: refuses when there is no result, lets the user choose a
// .txt file through the checks of open_output_file, writes it and reports
// the file's name, or reports that the write failed.
FileOutcome save_result_as_text(const CalcDefinition& definition);
