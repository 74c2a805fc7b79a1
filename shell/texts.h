// A text the program shows in English and in Japanese (UTF-8 in the source;
// the Windows layer converts it to the ANSI code page at its boundary), and
// the shell's own texts.
#pragma once

#include <string>

struct Text {
    const char* en;
    const char* ja;
};

// The text in the current language (`japanese` of the shell state).
const char* tr(const Text& text);

// Message captions.
extern const Text caption_error;
extern const Text caption_warning;
extern const Text caption_information;
extern const Text caption_system_error;
extern const Text caption_success;
extern const Text caption_interruption;

// Button captions of the main window.
extern const Text button_about_text;
extern const Text button_save_text;
extern const Text button_exit_text;
extern const Text button_calculation_text;
extern const Text button_tabulation_text;

// The in-process notice and its Esc line.
extern const Text in_process_text;
extern const Text press_esc_text;

// Saving the result and the spreadsheet.
extern const Text no_result_text;
extern const Text save_dialog_title;
extern const Text text_file_filter;
extern const Text spreadsheet_filter;
extern const Text overwrite_question;
extern const Text remote_disk_text;
extern const Text no_space_text;
extern const Text txt_extension_text;
extern const Text xls_extension_text;
extern const Text cannot_create_text;

// The tabulation run; the dialog's own caption, labels and buttons stand in
// its templates (win32/resources/shell_dialogs.rc).
extern const Text no_dialog_text;
extern const Text improper_values_text;
extern const Text interrupted_text;

// The About box.
extern const Text no_about_box_text;

// "GetSaveFileName error 0x1234" for a failing save dialog.
std::string save_dialog_error_message(unsigned long code);
// "File already exists..." etc. take no argument; these name a file or an input.
std::string result_saved_message(const std::string& path);
std::string table_saved_message(const std::string& path);
std::string write_failed_message(const std::string& path);
// After a table's failed write: what the file still holds.
std::string partial_table_message(bool head_written, int rows, bool cut);
std::string minimum_label(const char* name);
std::string maximum_label(const char* name);
std::string readme_missing_message(const std::string& readme_name);
std::string readme_not_opened_message(const std::string& readme_name);
