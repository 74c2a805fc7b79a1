// What the shell asks of the system. The Windows programs implement these
// with message boxes and edit boxes; the command-line tool with standard
// error and the texts given on its command line.
#pragma once

#include <cstdint>
#include <cstdio>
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

// ---- Files: the save dialog and the checks before a file is written ----

// What the save-file dialog shows.
struct SaveDialogRequest {
    std::string filter;             // "Text file (*.txt)"
    std::string pattern;            // "*.txt"
    std::string title;              // "Assign a file to save the result."
    std::string default_extension;  // "txt", appended to a name typed without one
    bool dialog_asks_overwrite;     // the dialog itself asks before replacing a file
};

// The save-file dialog, owned by the main window, its file name initially
// empty. True with the chosen path; false when no file was chosen, with the
// dialog's error code (0 when the user cancelled).
bool ask_save_file_name(const SaveDialogRequest& request, std::string& path, unsigned long& error_code);

bool file_exists(const std::string& path);

// A modal question with Yes and No buttons; true for Yes.
bool ask_yes_no(const std::string& text, const std::string& caption, MessageIcon icon);

// The drive type of a root path such as "C:\": 0 unknown, 1 no root
// directory, 2 removable, 3 fixed, 4 remote, 5 CD-ROM, 6 RAM disk.
int drive_type(const std::string& root);

// The bytes available to the program on the volume of `root`; false when
// the platform cannot tell.
bool free_bytes_on_volume(const std::string& root, std::uint64_t& bytes);

// Creates the file, or truncates an existing one, for writing in binary
// mode; null when it cannot.
std::FILE* create_output_file(const std::string& path);

// Removes the closed file of a Save whose write failed, so that no
// incomplete result is left to pass for a saved one. Only a plain file is
// removed: a device or a link named as the file stays as it is.
void discard_output_file(const std::string& path);

// Cuts the open file back to its first `size` bytes, so that a write that
// failed halfway leaves no incomplete line behind; false when it cannot.
bool cut_output_file(std::FILE* file, std::uint64_t size);

// A text of the program (UTF-8) in the ANSI code page of the files:
// Shift-JIS while `japanese` is set.
std::string to_file_text(const std::string& text);

// The wait cursor while true, the arrow cursor otherwise.
void show_wait_cursor(bool wait);

// ---- The tabulation run ----

// True when the Esc key is down now or was pressed since the last call.
// Read before each point is evaluated; it ends the run after that point's
// row. The command line has no Esc key and answers false.
bool esc_pressed();

// True when the run must end after the row just written: on the command
// line an interrupt (Ctrl-C) that came while the row was computed. The
// window answers false, its Esc key being read before each point instead.
bool interrupted_during_row();

// Around the rows of a tabulation: lock the window's commands, grey the
// Close item, keep the window on top, suspend the screen saver, show the
// wait cursor and the in-process notice with its Esc line; and undo all of
// it afterwards, bring the window to the front and empty the result boxes.
void begin_tabulation_display();
void end_tabulation_display();

// Called after each point: `done` of `total` grid points have been handled.
void show_tabulation_progress(int done, int total);
