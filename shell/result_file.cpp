/*
 * Builds the Save file's lines from the shared input_value, choice and result buffers, and runs
 * the Save command. The command refuses an empty result, opens a .txt file through
 * open_output_file, writes the lines, and then either reports success or removes the file after a
 * failure.
 */
#include "result_file.h"

#include <cstring>

#include "format.h"
#include "platform.h"

namespace {

constexpr std::uint64_t SAVE_SPACE_MARGIN = 100;

}  // namespace

std::vector<std::string> result_file_lines(const CalcDefinition& definition)
{
    std::vector<std::string> lines;
    lines.push_back(tr(definition.titles[choice]));
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        // Under choice 0 a dependent input is left out of the file.
        if (input.dependent && choice == 0) continue;
        lines.push_back(input.file_label + exact_input_text(input_value[i]));
    }
    lines.push_back(definition.result_lines[choice][0] + std::string(result_re));
    lines.push_back(definition.result_lines[choice][1] + std::string(result_im));
    return lines;
}

FileOutcome save_result_as_text(const CalcDefinition& definition)
{
    if (result_re[0] == '\0' || result_im[0] == '\0') {
        show_message(tr(no_result_text), tr(caption_error), MessageIcon::error);
        return FileOutcome::no_result;
    }
    // The space asked for is the length of the two result texts plus 100 bytes for the title and
    // the inputs.
    const std::uint64_t bytes = std::strlen(result_re) + std::strlen(result_im) + SAVE_SPACE_MARGIN;
    std::FILE* file = nullptr;
    std::string path;
    const FileOutcome chosen =
        open_output_file(text_file_kind, definition.save_dialog_asks_overwrite, bytes, file, path);
    if (chosen != FileOutcome::written) return chosen;

    show_wait_cursor(true);
    const bool written = write_lines(file, result_file_lines(definition));
    show_wait_cursor(false);
    // The file is closed even after a failed write, and a failed close also counts as a failed
    // write; in both cases the partial file is discarded.
    if (!close_output_file(file) || !written) {
        discard_output_file(path);
        report_write_failure(path);
        return FileOutcome::write_failed;
    }
    show_message(result_saved_message(path), tr(caption_information), MessageIcon::information);
    return FileOutcome::written;
}
