/*
 * Runs the save dialog and then a fixed chain of refusals before creating the output file, and
 * writes lines as code-page text ending in CR LF. open_output_file applies is_unsuitable_drive,
 * has_free_space and has_extension in that order to the chosen path; each refusal shows its
 * message and returns its FileOutcome with `file` left null. Callers write through write_lines or
 * write_bytes and end with close_output_file, whose result also reflects any earlier stream error.
 */
#include "output_file.h"

#include <cctype>
#include <cstring>

#include "calc_definition.h"
#include "platform.h"

const OutputKind text_file_kind = {text_file_filter, "*.txt", ".txt", txt_extension_text};
const OutputKind spreadsheet_kind = {spreadsheet_filter, "*.xls", ".xls", xls_extension_text};

namespace {

// The values match the drive types listed for drive_type; 2 removable, 3 fixed and 6 RAM disk are
// accepted.
enum DriveType { DRIVE_UNKNOWN_TYPE = 0, DRIVE_NO_ROOT = 1, DRIVE_REMOTE_TYPE = 4, DRIVE_CD_ROM = 5 };

constexpr std::uint64_t SPACE_MARGIN = 1000;

}  // namespace

bool is_unsuitable_drive(const std::string& root)
{
    const int type = drive_type(root);
    return type == DRIVE_UNKNOWN_TYPE || type == DRIVE_NO_ROOT || type == DRIVE_REMOTE_TYPE ||
           type == DRIVE_CD_ROM;
}

bool has_free_space(const std::string& root, std::uint64_t bytes)
{
    std::uint64_t available = 0;
    if (!free_bytes_on_volume(root, available)) return true;
    // SPACE_MARGIN adds 1000 bytes: a request of 500 bytes needs at least 1500 available.
    return available >= bytes + SPACE_MARGIN;
}

bool has_extension(const std::string& path, const char* extension)
{
    const std::size_t length = std::strlen(extension);
    if (path.size() < length) return false;
    for (std::size_t k = 0; k < length; ++k) {
        // Only the last `length` characters are compared: for ".txt" and "REPORT.TXT", positions 6
        // to 9 are compared with '.', 't', 'x', 't' after both sides are lowered.
        const unsigned char a = static_cast<unsigned char>(path[path.size() - length + k]);
        const unsigned char b = static_cast<unsigned char>(extension[k]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

FileOutcome open_output_file(const OutputKind& kind, bool dialog_asks_overwrite, std::uint64_t bytes,
                             std::FILE*& file, std::string& path)
{
    file = nullptr;
    // The dialog's default extension skips the leading dot, so ".txt" gives "txt".
    const SaveDialogRequest request = {tr(kind.filter), kind.pattern, tr(save_dialog_title), kind.extension + 1,
                                       dialog_asks_overwrite};
    unsigned long error_code = 0;
    if (!ask_save_file_name(request, path, error_code)) {
        // Error code 0 means the user cancelled, and nothing is shown.
        if (error_code == 0) return FileOutcome::cancelled;
        show_message(save_dialog_error_message(error_code), tr(caption_error), MessageIcon::error);
        return FileOutcome::dialog_failed;
    }
    // The program asks only when the dialog was not told to ask, so the question never comes
    // twice.
    if (!dialog_asks_overwrite && file_exists(path) &&
        !ask_yes_no(tr(overwrite_question), tr(caption_warning), MessageIcon::warning)) {
        return FileOutcome::overwrite_declined;
    }
    // The first three characters serve as the root, as in "C:\" for "C:\data\out.txt".
    const std::string root = path.substr(0, 3);
    if (is_unsuitable_drive(root)) {
        show_message(tr(remote_disk_text), tr(caption_warning), MessageIcon::warning);
        return FileOutcome::unsuitable_drive;
    }
    if (!has_free_space(root, bytes)) {
        show_message(tr(no_space_text), tr(caption_warning), MessageIcon::warning);
        return FileOutcome::not_enough_space;
    }
    if (!has_extension(path, kind.extension)) {
        show_message(tr(kind.extension_message), tr(caption_error), MessageIcon::warning);
        return FileOutcome::wrong_extension;
    }
    file = create_output_file(path);
    if (!file) {
        show_message(tr(cannot_create_text), tr(caption_error), MessageIcon::error);
        return FileOutcome::cannot_create;
    }
    return FileOutcome::written;
}

std::string file_bytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) bytes += to_file_text(line) + "\r\n";
    return bytes;
}

bool write_lines(std::FILE* file, const std::vector<std::string>& lines)
{
    const std::string bytes = file_bytes(lines);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool write_bytes(std::FILE* file, const std::string& bytes)
{
    // The flush makes a failing write show up here rather than later at close.
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

bool close_output_file(std::FILE* file)
{
    // The error flag is read before fclose because the stream cannot be inspected after closing,
    // so an earlier failed write still makes the close report false.
    const bool failed_before = std::ferror(file) != 0;
    return std::fclose(file) == 0 && !failed_before;
}

void report_write_failure(const std::string& path)
{
    show_message(write_failed_message(path), tr(caption_error), MessageIcon::error);
}
