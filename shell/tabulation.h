// Tabulation: the function at N + 1 equally spaced values of one real input
// component, the other inputs fixed, written row by row into a tab-separated
// spreadsheet file (.xls) in the ANSI code page with CR LF line ends.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "calc_definition.h"
#include "output_file.h"

// What the tabulation dialog hands to the run.
struct TabulationRequest {
    int variable;    // index into the description's variables
    int count;       // N, the number of equal divisions
    double minimum;  // the dialog's boxes; a fixed range ignores them
    double maximum;
    bool improper;   // a box was left empty
};

// The radio button chosen last, kept between runs; 0 at start.
extern int tab_variable;

// The division counts of the dialog's list, in list order, and the one
// selected when it opens.
constexpr int DIVISION_CHOICES[] = {10, 20, 50, 100, 200, 500, 1000};
constexpr int DIVISION_CHOICE_COUNT = 7;
constexpr int DEFAULT_DIVISION_SELECTION = 3;

// N for a selection of the list: 10 ... 500 for the first six entries,
// 1000 for anything else.
int division_count_for_selection(int index);

// The minimum and maximum boxes use the signed keystroke filter when the
// variable's interval admits negative values.
bool tabulation_boxes_signed(const TabulationVariable& variable);

// The fixed inputs checked in one pass in box order (emptiness, then range,
// box by box), skipping the varying input and a dependent input that the
// choice disables (it takes its disabled value). The first failure shows
// its message, as a Calculation would.
bool check_inputs_for_tabulation(const CalcDefinition& definition, int variable);

// No box empty, both bounds within the variable's [lo, hi], minimum <=
// maximum; always true for a fixed range, whose ends are given.
bool tabulation_values_proper(const TabulationDescription& description, const TabulationRequest& request);

// The value of grid point j: j * step + minimum in extended precision,
// rounded to a double; a variable that snaps puts a value within a tenth of
// a step of 0 at exactly 0.
double grid_value(const TabulationVariable& variable, double minimum, double step, int j);

// A fixed-range point: a value above the upper end becomes the upper end;
// true when the value lies strictly inside (lo, hi) and is tabulated.
bool inside_fixed_range(const TabulationVariable& variable, double& value);

// The lines above the rows: title, an empty line, the preamble lines and an
// empty line after them (where there is a preamble), the column heads.
std::vector<std::string> spreadsheet_head_lines(const CalcDefinition& definition, int variable);

// One row from input_value, result_re and result_im.
std::string spreadsheet_row(const CalcDefinition& definition, int variable);

// How much of a table reached its file whole: the bytes of the complete
// lines, whether the head is among them, and the number of complete rows.
struct TableExtent {
    std::uint64_t bytes = 0;
    bool head = false;
    int rows = 0;
};

// The rows of a tabulation, from the fixed inputs in input_value: writes
// the head, then evaluates and writes one row per grid point as it is
// computed. The Esc state is read once per point before it is evaluated and
// acts after its row is written; an interrupt that comes while a row is
// computed acts after that row. Sets tabulation_mode while it runs.
// Returns written, interrupted or write_failed; `extent`, when given,
// receives what the file holds whole.
FileOutcome write_table(const CalcDefinition& definition, const TabulationRequest& request, std::FILE* file,
                        TableExtent* extent = nullptr);

// The Tabulation command after its dialog: the input checks, the dialog's
// values, the file through the checks of open_output_file, the rows between
// begin_tabulation_display and end_tabulation_display, and one final report.
// Leaves the result buffers empty.
FileOutcome tabulate(const CalcDefinition& definition, const TabulationRequest& request);
