// Tabulation: the checks before the run, the grid, the spreadsheet byte for
// byte, the Esc interruption and the fixed-range tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_platform.h"
#include "shell/format.h"
#include "shell/tabulation.h"
#include "test_definitions.h"

// The gamma calculator, whose tabulation variables are indexed by the enum below.
extern const CalcDefinition calx04_definition;

namespace {

enum { CALX04_RE_Z = 0, CALX04_IM_Z = 1 };  // calx04's tabulation variables

// Splits a file's bytes at each CR LF and drops the terminators. Bytes after the last CR LF are
// not returned; the check at the end reports them instead. An empty file gives no lines and passes
// the check.
std::vector<std::string> split_lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text up to the next CR LF, then moves start past those two bytes.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    // If start stopped short of the end, the last line had no CR LF.
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

// Returns the k-th tab-separated field of a row, counting from 0. For example, k = 1 on "1\t0\t
// 1.000000E+00" gives "0".
std::string column(const std::string& row, int k)
{
    std::size_t start = 0;
    for (int i = 0; i < k; ++i) start = row.find('\t', start) + 1;
    // With no further tab, find returns npos and substr stops at the end of the row, so the last
    // field needs no trailing tab.
    return row.substr(start, row.find('\t', start) - start);
}

// Counts only events equal to name as a whole string, so "progress 1/11" never counts as
// "progress".
int count_events(const std::string& name)
{
    return static_cast<int>(std::count(fake.events.begin(), fake.events.end(), name));
}

// Each test starts from a reset fake platform whose save dialog answers with a fresh temporary
// table.xls. Tests that loop call SetUp again to get a clean fake for each case.
class Tabulation : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_fake();
        path = temporary_path("table.xls");
        fake.chosen_path = path;
    }
    // The last request field is false, meaning no dialog box was left empty. With the default 10
    // divisions there are 11 points, from minimum to maximum inclusive.
    FileOutcome run(const CalcDefinition& definition, int variable, double minimum, double maximum, int count = 10)
    {
        return tabulate(definition, {variable, count, minimum, maximum, false});
    }
    std::string path;
};

// Re(z) from 1 to 11 in 10 divisions gives a step of 1, so the rows are z = 1 … 11 and Re(G) runs
// through 0! … 10!.
TEST_F(Tabulation, WritesTheGammaTableOfTheFactorials)
{
    fake.boxes[1] = "7";  // Re(z), replaced by the grid
    fake.boxes[2] = "0";
    ASSERT_EQ(run(calx04_definition, CALX04_RE_Z, 1, 11), FileOutcome::written);
    // G(n) = (n - 1)!
    EXPECT_EQ(file_content(path),
              "COMPLEX GAMMA FUNCTION G(z)\r\n"
              "\r\n"
              " Re(z)\t Im(z)\t Re(G(z))\t Im(G(z))\r\n"
              "1\t0\t 1.000000E+00\t 0.000000E+00\r\n"
              "2\t0\t 1.000000E+00\t 0.000000E+00\r\n"
              "3\t0\t 2.000000E+00\t 0.000000E+00\r\n"
              "4\t0\t 6.000000E+00\t 0.000000E+00\r\n"
              "5\t0\t 2.400000E+01\t 0.000000E+00\r\n"
              "6\t0\t 1.200000E+02\t 0.000000E+00\r\n"
              "7\t0\t 7.200000E+02\t 0.000000E+00\r\n"
              "8\t0\t 5.040000E+03\t 0.000000E+00\r\n"
              "9\t0\t 4.032000E+04\t 0.000000E+00\r\n"
              "10\t0\t 3.628800E+05\t 0.000000E+00\r\n"
              "11\t0\t 3.628800E+06\t 0.000000E+00\r\n");
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(fake.messages.back().text,
              "The result has been saved in the file\n  " + path + ".\nDouble click the file, then you can read the result.");
    EXPECT_EQ(fake.messages.back().caption, "Success");
    EXPECT_FALSE(tabulation_mode);
    EXPECT_FALSE(busy);
    // The single-result buffer is left empty once the table is written.
    EXPECT_EQ(result_re[0], '\0') << "Save has nothing to save after a tabulation";
}

TEST_F(Tabulation, ListsThePreambleAndAcceptsMinimumEqualToMaximum)
{
    // Choice 1 selects the incomplete function, whose file lists p above the column heads.
    choice = 1;
    fake.boxes[0] = "2";  // p
    fake.boxes[2] = "0";
    // Minimum equal to maximum gives a step of 0, so all 11 rows hold the same point z = 1.
    ASSERT_EQ(run(calx04_definition, CALX04_RE_Z, 1, 1), FileOutcome::written);
    // G(p, 1) = exp(-p): exp(-2) = 0.1353352832...
    std::string rows;
    for (int j = 0; j <= 10; ++j) rows += "1\t0\t 1.353353E-01\t 0.000000E+00\r\n";
    EXPECT_EQ(file_content(path),
              "INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)\r\n"
              "\r\n"
              " p = 2\r\n"
              "\r\n"
              " Re(z)\t Im(z)\t Re(G(p,z))\t Im(G(p,z))\r\n" +
                  rows);
}

TEST_F(Tabulation, SnapsTheMiddleOfASymmetricGridToExactZero)
{
    fake.boxes[1] = "1";
    // Im(z) from -1 to 1 in 10 divisions: step 0.2, 11 rows, with z = 1 + 0i at index 5.
    ASSERT_EQ(run(calx04_definition, CALX04_IM_Z, -1, 1), FileOutcome::written);
    const std::vector<std::string> lines = split_lines(file_content(path));
    // Three head lines (title, blank, column heads) come before the 11 rows.
    ASSERT_EQ(lines.size(), 3u + 11);
    const char* expected[] = {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"};
    for (int j = 0; j <= 10; ++j) EXPECT_EQ(column(lines[3 + j], 1), expected[j]) << "row " << j;
    EXPECT_EQ(column(lines[8], 3), " 0.000000E+00") << "G(1) is real";

    // 5 * 0.2 - 1 is not exactly 0 in floating point; only a snapping variable makes it 0.
    const double step = 2.0 / 10;
    // calx04's Im(z) variable snaps, so index 5 gives exactly 0. Its Re(z) variable does not snap,
    // so the floating-point residue remains.
    EXPECT_EQ(grid_value(calx04_definition.tabulation->variables[CALX04_IM_Z], -1, step, 5), 0.0);
    EXPECT_NE(grid_value(calx04_definition.tabulation->variables[CALX04_RE_Z], -1, step, 5), 0.0);
}

TEST_F(Tabulation, ListsADependentInputOnlyWhileTheChoiceUsesIt)
{
    const struct {
        int choice;
        const char* head;
    } cases[] = {
        {1, "TWO PARAMETERS F(x,p,q)\r\n\r\n x = 0.25\r\n Re(q) = 1.5\r\n Im(q) = -2\r\n\r\n"
            " Re(p)\t Im(p)\t Re(F(x,p,q))\t Im(F(x,p,q))\r\n"},
        {0, "TWO PARAMETERS F(p,q)\r\n\r\n Re(q) = 1.5\r\n Im(q) = -2\r\n\r\n"
            " Re(p)\t Im(p)\t Re(F(p,q))\t Im(F(p,q))\r\n"},
    };
    // Variable 1 varies Im(p) from -2 to 2 in steps of 0.4. The evaluator echoes p, so Re(F) is
    // always the Re(p) box value 3 and Im(F) repeats the grid value.
    const std::string rows =
        "3\t-2\t 3.000000E+00\t-2.000000E+00\r\n"
        "3\t-1.6\t 3.000000E+00\t-1.600000E+00\r\n"
        "3\t-1.2\t 3.000000E+00\t-1.200000E+00\r\n"
        "3\t-0.8\t 3.000000E+00\t-8.000000E-01\r\n"
        "3\t-0.4\t 3.000000E+00\t-4.000000E-01\r\n"
        "3\t0\t 3.000000E+00\t 0.000000E+00\r\n"
        "3\t0.4\t 3.000000E+00\t 4.000000E-01\r\n"
        "3\t0.8\t 3.000000E+00\t 8.000000E-01\r\n"
        "3\t1.2\t 3.000000E+00\t 1.200000E+00\r\n"
        "3\t1.6\t 3.000000E+00\t 1.600000E+00\r\n"
        "3\t2\t 3.000000E+00\t 2.000000E+00\r\n";
    for (const auto& c : cases) {
        // Resets the fake and the path so each case writes and reads its own file.
        SetUp();
        choice = c.choice;
        // Box order is x, Re(p), Im(p), Re(q), Im(q). The empty Im(p) is accepted because the grid
        // supplies that input.
        const std::string boxes[] = {"0.25", "3", "", "1.5", "-2"};
        std::copy(boxes, boxes + 5, fake.boxes);
        ASSERT_EQ(run(two_parameter_definition, 1, -2, 2), FileOutcome::written);
        EXPECT_EQ(file_content(path), c.head + rows) << "choice " << c.choice;
    }
}

TEST_F(Tabulation, WritesTheJapaneseTitleInJapaneseMode)
{
    japanese = true;
    fake.boxes[1] = "1";
    ASSERT_EQ(run(calx04_definition, CALX04_IM_Z, -1, 1), FileOutcome::written);
    EXPECT_EQ(split_lines(file_content(path))[0], "複素ガンマ関数 G(z)");
    EXPECT_EQ(fake.messages.back().text,
              "結果は下記のファイルに保存されました;\n  " + path + "\nファイルをダブルクリックすると結果を読めます.");
    EXPECT_EQ(fake.messages.back().caption, "成功");
}

// The cases require calx04's Im(z) to lie within ±500 and Re(z) to be above 0. They also show that
// a fixed-range description passes any request, even one with minimum > maximum and an empty box.
TEST(TabulationValues, RefusesImproperDialogValues)
{
    const TabulationDescription& gamma = *calx04_definition.tabulation;
    const TabulationDescription& fixed = *fixed_range_definition.tabulation;
    const struct {
        const char* name;
        const TabulationDescription& description;
        TabulationRequest request;
        bool proper;
    } cases[] = {
        {"whole range", gamma, {CALX04_IM_Z, 10, -500, 500, false}, true},
        {"minimum = maximum", gamma, {CALX04_IM_Z, 10, 3, 3, false}, true},
        {"minimum > maximum", gamma, {CALX04_IM_Z, 10, 1, 0, false}, false},
        {"minimum below lo", gamma, {CALX04_IM_Z, 10, -501, 0, false}, false},
        {"maximum above hi", gamma, {CALX04_IM_Z, 10, 0, 501, false}, false},
        {"Re(z) from 0", gamma, {CALX04_RE_Z, 10, 0, 1, false}, false},
        {"Re(z) from 1e-10", gamma, {CALX04_RE_Z, 10, 1e-10, 1, false}, true},
        {"an empty box", gamma, {CALX04_IM_Z, 10, 0, 1, true}, false},
        {"fixed range ignores the boxes", fixed, {0, 10, 5, -5, true}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tabulation_values_proper(c.description, c.request), c.proper) << c.name;
    }
}

TEST_F(Tabulation, ChecksTheFixedInputsInOnePassBeforeTheDialogValues)
{
    // Im(p) out of range comes before the empty Re(q): one pass, box by box.
    // The varying Re(p) is not read, and the disabled x is not either.
    const std::string boxes[] = {"", "", "300", "", "0"};
    std::copy(boxes, boxes + 5, fake.boxes);
    // The dialog values (5 > 1, with a box empty) would be improper too, but the inputs are
    // refused first. This shows the fixed inputs are checked before the dialog values.
    EXPECT_EQ(tabulate(two_parameter_definition, {0, 10, 5, 1, true}), FileOutcome::inputs_refused);
    // After the message, the offending Im(p) box is emptied and focused.
    EXPECT_EQ(fake.events, (std::vector<std::string>{"message", "empty 2", "focus 2"}));
    EXPECT_EQ(fake.messages[0].text, "The numerical value of Im(p) : -200 <= Im(p) <= 200");

    SetUp();
    // With choice 1, x is read and it is the first box, so its emptiness is reported before Im(p).
    choice = 1;
    std::copy(boxes, boxes + 5, fake.boxes);
    EXPECT_EQ(tabulate(two_parameter_definition, {0, 10, 5, 1, true}), FileOutcome::inputs_refused);
    EXPECT_EQ(fake.messages[0].text, "No numerical value in the Editbox (x:)!");

    SetUp();
    fake.boxes[1] = "1";
    // Minimum 2 above maximum 1 is refused before any file dialog opens.
    EXPECT_EQ(run(calx04_definition, CALX04_IM_Z, 2, 1), FileOutcome::improper_values);
    EXPECT_EQ(fake.events, std::vector<std::string>{"message"}) << "no dialog after improper values";
    EXPECT_EQ(fake.messages[0].text, "Improper value(s) inputted to edit-box(es) of dialog-box.");
    EXPECT_EQ(fake.messages[0].caption, "Error");
    EXPECT_EQ(fake.messages[0].icon, MessageIcon::error);
}

TEST_F(Tabulation, ChoosesItsFileThroughTheSaveChecks)
{
    fake.boxes[1] = "1";
    // With 20 divisions, one byte less than 100 × 20 + 200 + 1000 free is refused.
    fake.free_bytes = 100 * 20 + 200 + 1000 - 1;
    EXPECT_EQ(run(calx04_definition, CALX04_IM_Z, -1, 1, 20), FileOutcome::not_enough_space);
    // The save dialog's request is recorded even when the free-space check fails afterwards.
    EXPECT_EQ(fake.dialog_request.filter, "Excel file (*.xls)");
    EXPECT_EQ(fake.dialog_request.pattern, "*.xls");
    EXPECT_EQ(fake.dialog_request.default_extension, "xls");

    SetUp();
    fake.boxes[1] = "1";
    fake.chosen_path = temporary_path("table.txt");
    EXPECT_EQ(run(calx04_definition, CALX04_IM_Z, -1, 1), FileOutcome::wrong_extension);
    EXPECT_EQ(fake.messages.back().text, "Assign a file with XLS extension.");
    EXPECT_EQ(fake.messages.back().icon, MessageIcon::warning);
    // A wrong extension stops the run before any point is evaluated.
    EXPECT_EQ(count_events("evaluate"), 0);
}

TEST_F(Tabulation, ReadsEscOncePerPointAndStopsAfterThatPointsRow)
{
    const std::string boxes[] = {"", "3", "", "1", "0"};
    std::copy(boxes, boxes + 5, fake.boxes);
    // Esc is reported as pressed on the fourth read. The fifth answer is never consumed.
    fake.esc_answers = {false, false, false, true, false};
    EXPECT_EQ(run(two_parameter_definition, 1, -2, 2), FileOutcome::interrupted);

    // The file checks come first; evaluation starts only after the display begins.
    std::vector<std::string> expected = {"dialog", "exists", "drive /tm", "space", "create", "begin display"};
    for (int j = 1; j <= 4; ++j) {
        // Each point reads Esc, then evaluates, then reports progress out of 11 points.
        expected.insert(expected.end(), {"esc", "evaluate", "progress " + std::to_string(j) + "/11"});
    }
    expected.insert(expected.end(), {"end display", "message"});
    EXPECT_EQ(fake.events, expected);

    const std::vector<std::string> lines = split_lines(file_content(path));
    // Choice 0 gives six head lines (title, blank, Re(q), Im(q), blank, column heads), plus the
    // four points evaluated.
    ASSERT_EQ(lines.size(), 6u + 4) << "the row of the point that saw Esc is kept";
    // The fourth point is Im(p) = -2 + 3 × 0.4 = -0.8.
    EXPECT_EQ(column(lines.back(), 1), "-0.8");
    EXPECT_EQ(fake.messages.back().text, "The calculation has been interrupted.");
    EXPECT_EQ(fake.messages.back().caption, "Interruption");
    EXPECT_EQ(fake.messages.back().icon, MessageIcon::information);
}

TEST_F(Tabulation, RunsEveryPointWithoutEsc)
{
    const std::string boxes[] = {"", "3", "", "1", "0"};
    std::copy(boxes, boxes + 5, fake.boxes);
    // 50 divisions give 51 points, each reading Esc once and evaluating once.
    EXPECT_EQ(run(two_parameter_definition, 1, -2, 2, 50), FileOutcome::written);
    EXPECT_EQ(count_events("esc"), 51);
    EXPECT_EQ(count_events("evaluate"), 51);
}

TEST_F(Tabulation, StopsAndReportsAFailingWrite)
{
    fake.boxes[1] = "1";
    // File creation goes to a device on which every write fails, while messages still name the
    // chosen path.
    fake.create_target = "/dev/full";
    EXPECT_EQ(run(calx04_definition, CALX04_IM_Z, -1, 1), FileOutcome::write_failed);
    // The run stops after the first failed write, so at most the first point is evaluated.
    EXPECT_LE(count_events("evaluate"), 1) << "no more points for a file that does not take them";
    // The display is ended even though the run failed.
    EXPECT_EQ(count_events("end display"), 1);
    EXPECT_EQ(fake.messages.back().text, "Unable to write the result to the file\n  " + path +
                                             ".\nThe file does not hold the whole head of the table.");
    EXPECT_EQ(fake.messages.back().caption, "Error");
    EXPECT_FALSE(tabulation_mode);
}

TEST_F(Tabulation, AFixedRangeLeavesOutBothEnds)
{
    fake.boxes[0] = "2";
    fake.boxes[1] = "0.5";
    // The dialog's boxes are ignored, whatever they hold.
    ASSERT_EQ(tabulate(fixed_range_definition, {1, 10, 7, -7, true}), FileOutcome::written);
    EXPECT_EQ(file_content(path),
              "FIXED RANGE F(z,p)\r\n"
              "\r\n"
              " p = 2\r\n"
              "\r\n"
              " Re(z)\t Im(z)\t Re(F(z,p))\t Im(F(z,p))\r\n"
              "0.5\t-0.8\t 5.000000E-01\t-8.000000E-01\r\n"
              "0.5\t-0.6\t 5.000000E-01\t-6.000000E-01\r\n"
              "0.5\t-0.4\t 5.000000E-01\t-4.000000E-01\r\n"
              "0.5\t-0.2\t 5.000000E-01\t-2.000000E-01\r\n"
              "0.5\t0\t 5.000000E-01\t 0.000000E+00\r\n"
              "0.5\t0.2\t 5.000000E-01\t 2.000000E-01\r\n"
              "0.5\t0.4\t 5.000000E-01\t 4.000000E-01\r\n"
              "0.5\t0.6\t 5.000000E-01\t 6.000000E-01\r\n"
              "0.5\t0.8\t 5.000000E-01\t 8.000000E-01\r\n");
}

TEST_F(Tabulation, AFixedRangeHasNMinusOneRowsForEveryDivision)
{
    for (int variable = 0; variable < 2; ++variable) {
        for (int count : DIVISION_CHOICES) {
            SetUp();
            fake.boxes[0] = "2";
            fake.boxes[1] = "0.5";
            fake.boxes[2] = "0.5";
            // Box 2 is filled so that Im(z) has a value when Re(z) is the variable.
            ASSERT_EQ(tabulate(fixed_range_definition, {variable, count, 0, 0, false}), FileOutcome::written);
            // Five head lines (title, blank, p, blank, column heads) plus N - 1 interior points.
            EXPECT_EQ(split_lines(file_content(path)).size(), 5u + count - 1)
                << "variable " << variable << ", N = " << count;
            EXPECT_EQ(count_events("evaluate"), count - 1);
            EXPECT_EQ(count_events("esc"), count - 1) << "Esc is read for the points computed";
        }
    }
}

TEST(FixedRange, PutsAValueAboveTheUpperEndAtTheEnd)
{
    // Variable 0 is Re(z), with a fixed interval from 0 to 1.
    const TabulationVariable& re = fixed_range_definition.tabulation->variables[0];
    // The double just above 1.0. The call reports it as outside and rewrites it to the upper end.
    double above = 1.0000000000000002;
    EXPECT_FALSE(inside_fixed_range(re, above));
    EXPECT_EQ(above, 1.0);
    double inside = 0.999;
    EXPECT_TRUE(inside_fixed_range(re, inside));
    double lower_end = 0;
    // The lower end itself is outside, because the interval is open.
    EXPECT_FALSE(inside_fixed_range(re, lower_end));
}

TEST(TabulationDialog, DivisionsAndFilters)
{
    // Selections 0 to 6 follow the division choices; index 7 and no selection (-1) both give 1000.
    const int expected[] = {10, 20, 50, 100, 200, 500, 1000, 1000};
    for (int index = 0; index < 8; ++index) EXPECT_EQ(division_count_for_selection(index), expected[index]);
    EXPECT_EQ(division_count_for_selection(-1), 1000) << "no selection";
    EXPECT_EQ(DIVISION_CHOICES[DEFAULT_DIVISION_SELECTION], 100);
    // Re(z)'s range boxes take no sign, while Im(z)'s do.
    EXPECT_FALSE(tabulation_boxes_signed(calx04_definition.tabulation->variables[CALX04_RE_Z]));
    EXPECT_TRUE(tabulation_boxes_signed(calx04_definition.tabulation->variables[CALX04_IM_Z]));
}

}  // namespace
