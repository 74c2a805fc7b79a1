// Driving the dialogs a program opens: finding a dialog of the program by
// its caption, the common save dialog, the files the program writes, and
// Notepad started by the program.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

// A visible dialog (class #32770) of the process with exactly this caption
// (UTF-8), waited for; null if none comes within the timeout.
HWND wait_for_dialog(DWORD process_id, const std::string& caption, int timeout_ms);

// The process of the program that owns the window.
DWORD process_of(HWND window);

// A window's text as UTF-8, whatever the code page of the program.
std::string text_utf8(HWND window);

// Puts the path into the save dialog's file-name field and presses Save.
void choose_file(HWND save_dialog, const std::string& path);

// Presses a dialog's button by its identifier, posted.
void press_dialog_button(HWND dialog, int id);

// Presses the button of a question box (IDYES, IDNO) and waits until the
// box is gone.
void answer_question(HWND box, int id);

// A message box's text as UTF-8.
std::string message_text_utf8(HWND box);

// The whole file as bytes; empty when it cannot be read.
std::string file_bytes(const std::string& path);
bool file_exists(const std::string& path);
void remove_file(const std::string& path);

// The lines of the bytes, each ended by CR LF; a last line without its
// CR LF is returned too, so that a torn line shows.
std::vector<std::string> crlf_lines(const std::string& bytes);

// The folder of this test program, ending in a backslash.
std::string this_program_folder();

// A fresh folder for the test's files under the temporary folder, ending
// in a backslash.
std::string test_folder(const std::string& name);

// The top-level Notepad window whose title mentions the text; null after
// the timeout.
HWND wait_for_notepad(const std::string& title_part, int timeout_ms);

// The text Notepad shows, UTF-8.
std::string notepad_text(HWND notepad);
