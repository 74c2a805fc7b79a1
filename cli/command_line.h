// The `calx` command line: list the calculators, evaluate one with inputs
// given by name, or evaluate a batch of input lines from standard input.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "shell/calc_definition.h"

// Exit statuses: 0 done, 1 a file could not be written, 2 a usage error or
// an input that fails its checks.
int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err);

// The name an input goes by on the command line: Re(z) is "re", Im(z) "im",
// Re(p) "p_re", Im(q) "q_im"; other names in lower case.
std::string command_line_name(const InputDescription& input);

// The calculator called NAME ("calx04" or its short word), or null.
const CalcDefinition* find_calculator(const std::string& name);
