/*
 * Runs a tabulation: it checks the fixed inputs and the requested range, opens a spreadsheet file,
 * then steps the varying input across a grid and writes one tab-separated row per evaluated point.
 * tabulate drives this sequence, and write_table writes the head and the rows and records how far
 * it got in a TableExtent. tabulate uses that extent to cut a failed file back to its complete
 * lines. Both functions change the shared tabulation_mode, input_value and result buffers.
 */
#include "tabulation.h"

#include "format.h"
#include "input.h"
#include "platform.h"
#include "result_file.h"
#include "xmath/ext_real.h"

int tab_variable = 0;

namespace {

// The free space asked for: about 100 bytes a row and 200 for the head.
constexpr std::uint64_t BYTES_PER_ROW = 100;
constexpr std::uint64_t HEAD_BYTES = 200;

// When the variable asks for it, a grid value within a tenth of a step of zero is set to exactly
// 0, so accumulated rounding does not print a tiny nonzero value there.
constexpr double SNAP_FRACTION = 0.1;

const TabulationVariable& variable_of(const CalcDefinition& definition, int variable)
{
    return definition.tabulation->variables[variable];
}

std::string column_head(const CalcDefinition& definition, int input)
{
    return std::string(" ") + definition.inputs[input].name;
}

bool is_used(const InputDescription& input)
{
    return !input.dependent || choice == 1;
}

}  // namespace

int division_count_for_selection(int index)
{
    // Any index outside 0 to DIVISION_CHOICE_COUNT - 2, negative ones included, gives the last
    // choice.
    if (index >= 0 && index < DIVISION_CHOICE_COUNT - 1) return DIVISION_CHOICES[index];
    return DIVISION_CHOICES[DIVISION_CHOICE_COUNT - 1];
}

bool tabulation_boxes_signed(const TabulationVariable& variable)
{
    return variable.lo < 0;
}

bool check_inputs_for_tabulation(const CalcDefinition& definition, int variable)
{
    const int varying = variable_of(definition, variable).input;
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        // The varying input is skipped because its value comes from the grid.
        if (i == varying) continue;
        if (!is_used(input)) {
            // An unused input gets its disabled_value, so its slot in input_value holds a defined
            // value for the evaluation.
            input_value[i] = input.disabled_value;
            continue;
        }
        if (!check_one_input(input, i)) return false;
    }
    return true;
}

bool tabulation_values_proper(const TabulationDescription& description, const TabulationRequest& request)
{
    // With a fixed range the requested bounds are not checked, since write_table then uses the
    // variable's lo and hi instead.
    if (description.fixed_range) return true;
    if (request.improper) return false;
    const TabulationVariable& variable = description.variables[request.variable];
    const double lo = variable.lo;
    const double hi = variable.hi;
    // Both bounds must lie within [lo, hi], and minimum may equal maximum; with lo -1, hi 1,
    // minimum 0.5 and maximum 0.2 the request is refused.
    return lo <= request.minimum && request.minimum <= hi && lo <= request.maximum && request.maximum <= hi &&
           request.minimum <= request.maximum;
}

double grid_value(const TabulationVariable& variable, double minimum, double step, int j)
{
    // The product is formed in ExtReal before the minimum is added; with minimum 1, step 0.25 and
    // j 3 the value is 1.75.
    double value = static_cast<double>(static_cast<ExtReal>(j) * step + minimum);
    if (variable.snap_to_zero && -SNAP_FRACTION * step <= value && value <= SNAP_FRACTION * step) value = 0;
    return value;
}

bool inside_fixed_range(const TabulationVariable& variable, double& value)
{
    // A value above hi is clamped to hi, and both bounds are excluded, so a clamped value is then
    // skipped as well.
    if (value > variable.hi) value = variable.hi;
    return variable.lo < value && value < variable.hi;
}

std::vector<std::string> spreadsheet_head_lines(const CalcDefinition& definition, int variable)
{
    const TabulationVariable& tabulated = variable_of(definition, variable);
    std::vector<std::string> lines = {tr(definition.titles[choice]), ""};
    bool has_preamble = false;
    // The preamble list ends at its first negative entry or after MAX_INPUTS entries.
    for (int k = 0; k < MAX_INPUTS && tabulated.preamble[k] >= 0; ++k) {
        const int i = tabulated.preamble[k];
        const InputDescription& input = definition.inputs[i];
        if (!is_used(input)) continue;
        lines.push_back(std::string(" ") + input.name + " = " + exact_input_text(input_value[i]));
        has_preamble = true;
    }
    if (has_preamble) lines.push_back("");
    lines.push_back(column_head(definition, tabulated.column_re) + '\t' +
                    column_head(definition, tabulated.column_im) + '\t' + definition.result_heads[choice][0] +
                    '\t' + definition.result_heads[choice][1]);
    return lines;
}

std::string spreadsheet_row(const CalcDefinition& definition, int variable)
{
    // The varying input shows its grid value as the files show computed
    // values; the fixed one shows the value given.
    const TabulationVariable& tabulated = variable_of(definition, variable);
    const auto column = [&](int input) {
        return input == tabulated.input ? format_input_value(input_value[input]) : exact_input_text(input_value[input]);
    };
    return column(tabulated.column_re) + '\t' + column(tabulated.column_im) + '\t' + result_re + '\t' + result_im;
}

FileOutcome write_table(const CalcDefinition& definition, const TabulationRequest& request, std::FILE* file,
                        TableExtent* extent)
{
    TableExtent written;
    const TabulationDescription& description = *definition.tabulation;
    const TabulationVariable& variable = description.variables[request.variable];
    const double minimum = description.fixed_range ? variable.lo : request.minimum;
    const double maximum = description.fixed_range ? variable.hi : request.maximum;
    // The span is divided into request.count parts, giving count + 1 points: minimum 0, maximum 1
    // and count 4 give step 0.25 and the points 0, 0.25, 0.5, 0.75 and 1.
    const double step = (maximum - minimum) / request.count;

    // The previous mode is saved and restored at the end, so write_table leaves tabulation_mode as
    // it found it.
    const bool mode_before = tabulation_mode;
    tabulation_mode = true;
    FileOutcome outcome = FileOutcome::written;
    const std::string head = file_bytes(spreadsheet_head_lines(definition, request.variable));
    if (!write_bytes(file, head)) {
        outcome = FileOutcome::write_failed;
    } else {
        // The extent starts with the head's bytes, marks the head as written and counts no rows
        // yet.
        written = {head.size(), true, 0};
    }
    for (int j = 0; j <= request.count && outcome == FileOutcome::written; ++j) {
        double value = grid_value(variable, minimum, step, j);
        // A point outside the open fixed range writes no row but still advances the progress.
        if (description.fixed_range && !inside_fixed_range(variable, value)) {
            show_tabulation_progress(j + 1, request.count + 1);
            continue;
        }
        // Esc is read before the point is evaluated; the row is still written, and the run ends
        // after it.
        const bool stop_after_row = esc_pressed();
        clear_result_buffers();
        input_value[variable.input] = value;
        calc_error = 0;
        definition.evaluate(input_value, choice);
        // Each row reaches the file as soon as it is computed.
        const std::string row = file_bytes({spreadsheet_row(definition, request.variable)});
        if (!write_bytes(file, row)) {
            outcome = FileOutcome::write_failed;
        } else {
            written.bytes += row.size();
            ++written.rows;
            // An interruption takes effect only after a complete row, so the file always ends on a
            // whole line.
            if (stop_after_row || interrupted_during_row()) outcome = FileOutcome::interrupted;
        }
        show_tabulation_progress(j + 1, request.count + 1);
    }
    tabulation_mode = mode_before;
    if (extent) *extent = written;
    return outcome;
}

FileOutcome tabulate(const CalcDefinition& definition, const TabulationRequest& request)
{
    const TabulationDescription& description = *definition.tabulation;
    if (!check_inputs_for_tabulation(definition, request.variable)) return FileOutcome::inputs_refused;
    if (!tabulation_values_proper(description, request)) {
        show_message(tr(improper_values_text), tr(caption_error), MessageIcon::error);
        return FileOutcome::improper_values;
    }
    // The space asked for: a count of 50 gives 100 × 50 + 200 = 5200 bytes.
    const std::uint64_t bytes = BYTES_PER_ROW * static_cast<std::uint64_t>(request.count) + HEAD_BYTES;
    std::FILE* file = nullptr;
    std::string path;
    const FileOutcome chosen =
        open_output_file(spreadsheet_kind, definition.save_dialog_asks_overwrite, bytes, file, path);
    if (chosen != FileOutcome::written) return chosen;
    // Without a buffer every row goes to the file whole or fails there: no
    // bytes stay pending that closing the file could add after a failure.
    std::setvbuf(file, nullptr, _IONBF, 0);

    tabulation_mode = true;
    begin_tabulation_display();
    busy = true;
    TableExtent extent;
    FileOutcome outcome = write_table(definition, request, file, &extent);
    busy = false;
    end_tabulation_display();
    tabulation_mode = false;
    // A failed write may have left part of a line: the file is cut back to
    // its complete lines, so that it still reads as a table.
    const bool cut = outcome != FileOutcome::write_failed || cut_output_file(file, extent.bytes);
    // A failing close turns even a complete or interrupted table into a write failure.
    if (!close_output_file(file)) outcome = FileOutcome::write_failed;
    clear_result_buffers();

    switch (outcome) {
    case FileOutcome::write_failed:
        show_message(write_failed_message(path) + "\n" + partial_table_message(extent.head, extent.rows, cut),
                     tr(caption_error), MessageIcon::error);
        break;
    case FileOutcome::interrupted:
        show_message(tr(interrupted_text), tr(caption_interruption), MessageIcon::information);
        break;
    default:
        show_message(table_saved_message(path), tr(caption_success), MessageIcon::information);
        break;
    }
    return outcome;
}
