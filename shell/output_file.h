// Choosing and creating the file that Save and Tabulation write, with the
// checks that protect it, and writing lines in the form both files share:
// the ANSI code page, CR LF after every line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "texts.h"

// How a Save or a Tabulation command ended.
enum class FileOutcome {
    written,             // the file is complete and the success message shown
    interrupted,         // a tabulation stopped by Esc; the rows so far are kept
    no_result,           // nothing to save
    inputs_refused,      // an input of the main window failed its check
    improper_values,     // the tabulation dialog's values do not fit
    cancelled,           // no file chosen
    dialog_failed,       // the save dialog reported an error
    overwrite_declined,  // the file exists and the user kept it
    unsuitable_drive,    // remote, CD-ROM or unknown drive
    not_enough_space,
    wrong_extension,
    cannot_create,
    write_failed,        // created, but not every byte reached it
};

// What distinguishes the text file from the spreadsheet when choosing it.
struct OutputKind {
    const Text& filter;             // the dialog's file-type name
    const char* pattern;            // "*.txt"
    const char* extension;          // ".txt", required at the end of the path
    const Text& extension_message;  // the refusal of another extension
};

extern const OutputKind text_file_kind;
extern const OutputKind spreadsheet_kind;

// True for a drive that is unknown, has no root directory, is remote or is
// a CD-ROM: nothing is saved there. A UNC path counts as unsuitable.
bool is_unsuitable_drive(const std::string& root);

// True when the volume has at least bytes + 1000 bytes available; also when
// the platform cannot tell, since a failing write is reported anyway.
bool has_free_space(const std::string& root, std::uint64_t bytes);

// True when the path ends in the extension, letter case ignored.
bool has_extension(const std::string& path, const char* extension);

// The save dialog and the checks in their order: dialog error, overwrite
// question, drive, free space for `bytes`, extension, creation. Each refusal
// shows its message and leaves every file as it was. On `written` the file
// is open for writing and `path` names it.
FileOutcome open_output_file(const OutputKind& kind, bool dialog_asks_overwrite, std::uint64_t bytes,
                             std::FILE*& file, std::string& path);

// The lines in the file's code page, each followed by CR LF.
std::string file_bytes(const std::vector<std::string>& lines);

// Writes the bytes of the lines; false when the file did not take them all.
bool write_lines(std::FILE* file, const std::vector<std::string>& lines);

// Writes the bytes and flushes them to the file; false when it did not
// take them all.
bool write_bytes(std::FILE* file, const std::string& bytes);

// Closes the file; false when buffered bytes could not be written.
bool close_output_file(std::FILE* file);

// The message of a failing write, after which nothing speaks of success.
void report_write_failure(const std::string& path);
