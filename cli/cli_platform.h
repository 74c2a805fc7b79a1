// The command line's side of the shell's platform interface: the "input
// boxes" hold the texts given on the command line, and a message is kept
// for the caller to print.
#pragma once

#include <string>

#include "shell/calc_definition.h"

// Put the texts of one evaluation into the boxes and forget any message.
void set_box_texts(const std::string* texts, int count);

// The text of the last message shown since set_box_texts (empty if none).
const std::string& last_message();
