// What the shell asks of the system. The Windows programs implement these
// with message boxes and edit boxes; the command-line tool with standard
// error and the texts given on its command line.
#pragma once

#include <string>

enum class MessageIcon { error, warning, information };

// A modal message owned by the main window, already in the current language.
void show_message(const std::string& text, const std::string& caption, MessageIcon icon);

// The text of input box i (at most `limit` characters).
std::string read_input_text(int i, int limit);

// Give input box i the keyboard focus, as a click at its left end would.
void focus_box(int i);

// Set the text of input box i to the empty string.
void empty_box(int i);
