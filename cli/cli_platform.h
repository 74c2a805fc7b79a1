// The command line's side of the shell's platform interface: the "input
// boxes" hold the texts given on the command line, a message is kept for
// the caller to print, the "save dialog" answers with the file named on the
// command line, and an interrupt (Ctrl-C) plays the part of the Esc key.
#pragma once

#include <iosfwd>
#include <string>

#include "shell/calc_definition.h"

// Put the texts of one evaluation into the boxes and forget any message.
void set_box_texts(const std::string* texts, int count);

// The text of the last message shown since set_box_texts (empty if none).
const std::string& last_message();

// The file that the save dialog "chooses". An existing file is replaced
// without asking: a script has no one to ask.
void set_output_path(const std::string& path);

// Where the tabulation's progress bar goes (null: nowhere). The tool shows
// it on standard error when that is a terminal.
void set_progress_output(std::ostream* stream);
