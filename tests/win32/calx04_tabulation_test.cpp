// CALX04.EXE's Tabulation driven through its dialog and the save dialog:
// the dialog's defaults, Cancel, Enter, improper values, a table of
// Gamma(n) = (n-1)! checked row by row, and Esc ending a long run with the
// rows written so far kept in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "calx04_ids.h"
#include "dialog_driver.h"
#include "program_driver.h"

namespace {

using namespace calx04;

const char* const DIALOG_TITLE = "Tabulation";
const char* const SAVE_TITLE = "Assign a file to save the result.";
// The table's column head, separated by tabs, which is the third line of every table file.
const char* const HEAD = " Re(z)\t Im(z)\t Re(G(z))\t Im(G(z))";
// Indexes into the division list, whose entries run 10, 20, 50, 100, 200, 500, 1000 as checked in
// DialogOpensWithItsDefaults.
constexpr int LIST_10 = 0, LIST_1000 = 6;

// The fixed-width text of a value the C library prints exactly.
std::string fixed_width(double value)
{
    char text[32];
    // The space flag puts a blank where a minus sign would go, so 6 prints as " 6.000000E+00" and
    // all non-negative values have one width.
    std::snprintf(text, sizeof text, "% .6E", value);
    return text;
}

class Calx04Tabulation : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.started());
        process = process_of(program.window());
        folder = test_folder("calx-tabulation");
    }

    std::string text(int id) const { return window_text(program.control(id)); }
    // All the dialog helpers act on the dialog member that open_dialog sets.
    std::string item_text(int id) const { return window_text(GetDlgItem(dialog, id)); }
    // True only for BST_CHECKED; an indeterminate state counts as unchecked.
    bool checked(int id) const { return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    void open_dialog()
    {
        press(program.control(TABULATION));
        dialog = wait_for_dialog(process, DIALOG_TITLE, TIMEOUT_MS);
        ASSERT_NE(dialog, nullptr) << "no tabulation dialog";
    }

    void close_with(int button)
    {
        press_dialog_button(dialog, button);
        // Waits until the dialog window is destroyed, so the next step does not act on a dialog
        // that is still closing.
        ASSERT_TRUE(wait_until([&] { return !IsWindow(dialog); }));
    }

    // OK with the bounds and the list's entry, then the file through the
    // save dialog.
    void run(const char* minimum, const char* maximum, int list_index, const std::string& path)
    {
        set_text(GetDlgItem(dialog, MINIMUM_BOX), minimum);
        set_text(GetDlgItem(dialog, MAXIMUM_BOX), maximum);
        // CB_SETCURSEL changes the selection without sending CBN_SELCHANGE, so only the selection
        // in place when OK is pressed counts here.
        SendMessageA(GetDlgItem(dialog, DIVISION_LIST), CB_SETCURSEL, list_index, 0);
        close_with(IDOK);
        // After OK, the save dialog comes up for the table file, and the path's extension decides
        // whether the program accepts it.
        HWND save = wait_for_dialog(process, SAVE_TITLE, TIMEOUT_MS);
        ASSERT_NE(save, nullptr) << "no save dialog";
        choose_file(save, path);
        ASSERT_TRUE(wait_until([&] { return !IsWindow(save); }));
    }

    // The timeout is a parameter because the interrupted run's message can come long after Esc.
    std::string answer_message(std::string* caption = nullptr, int timeout_ms = TIMEOUT_MS)
    {
        HWND box = program.wait_for_message_box(timeout_ms);
        if (!box) return "(no message)";
        const std::string message = message_text_utf8(box);
        if (caption) *caption = ProgramDriver::caption(box);
        program.press_ok(box);
        return message;
    }

    ProgramDriver program{EXE, TITLE};
    DWORD process = 0;
    HWND dialog = nullptr;
    std::string folder;
};

TEST_F(Calx04Tabulation, DialogOpensWithItsDefaults)
{
    open_dialog();
    EXPECT_EQ(item_text(MINIMUM_BOX), "1");
    EXPECT_EQ(item_text(MAXIMUM_BOX), "11");
    // The minimum box takes at most nine characters.
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, MINIMUM_BOX), EM_GETLIMITTEXT, 0, 0), 9);
    HWND list = GetDlgItem(dialog, DIVISION_LIST);
    ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 7);
    const char* const counts[] = {"10", "20", "50", "100", "200", "500", "1000"};
    for (int k = 0; k < 7; ++k) {
        // Eight wide characters hold the longest entry, 1000, with its terminator.
        wchar_t item[8] = {};
        SendMessageW(list, CB_GETLBTEXT, k, reinterpret_cast<LPARAM>(item));
        // The ASCII count is widened character by character so it can be compared as a wide
        // string.
        EXPECT_EQ(std::wstring(item), std::wstring(counts[k], counts[k] + std::strlen(counts[k])));
    }
    // Entry 3 is 100 divisions.
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 3);
    EXPECT_TRUE(checked(RADIO_RE_Z));
    EXPECT_FALSE(checked(RADIO_IM_Z));
    EXPECT_EQ(item_text(MINIMUM_LABEL), "Minimum value of Re(z):");
    EXPECT_EQ(item_text(MAXIMUM_LABEL), "Maximum value of Re(z):");
    // Cancel is the default button, so that Enter does not start a run.
    EXPECT_EQ(LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)), IDCANCEL);
    close_with(IDCANCEL);
}

TEST_F(Calx04Tabulation, CancelAndEnterRestoreTheVariableAndStartNothing)
{
    open_dialog();
    press_dialog_button(dialog, RADIO_IM_Z);
    // The labels change only after the click is handled, so the first label is polled.
    EXPECT_TRUE(wait_until([&] { return item_text(MINIMUM_LABEL) == "Minimum value of Im(z):"; }));
    EXPECT_EQ(item_text(MAXIMUM_LABEL), "Maximum value of Im(z):");
    EXPECT_TRUE(checked(RADIO_IM_Z));
    EXPECT_FALSE(checked(RADIO_RE_Z));
    close_with(IDCANCEL);
    EXPECT_EQ(wait_for_dialog(process, SAVE_TITLE, 300), nullptr);

    open_dialog();
    // Cancel has put back Re(z), the variable chosen before the dialog opened.
    EXPECT_TRUE(checked(RADIO_RE_Z));
    press_dialog_button(dialog, RADIO_IM_Z);
    set_text(GetDlgItem(dialog, MINIMUM_BOX), "5");
    // Enter is posted to the edit box. With Cancel as the default button it closes the dialog as
    // Cancel does: no save dialog, no message, and the next opening shows Re(z) and 1 again.
    PostMessageA(GetDlgItem(dialog, MINIMUM_BOX), WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(wait_until([&] { return !IsWindow(dialog); })) << "Enter did not close the dialog";
    EXPECT_EQ(wait_for_dialog(process, SAVE_TITLE, 300), nullptr);
    EXPECT_EQ(program.wait_for_message_box(300), nullptr);

    open_dialog();
    EXPECT_TRUE(checked(RADIO_RE_Z));
    EXPECT_EQ(item_text(MINIMUM_BOX), "1");
    close_with(IDCANCEL);
}

TEST_F(Calx04Tabulation, RefusesImproperValuesAndKeepsTheVariable)
{
    // Re(z) holds a value so that the fixed inputs pass their check. ChecksTheFixedInputsFirst
    // shows that an empty Re(z) gets its own message first.
    set_text(program.control(RE_Z), "1");
    const struct {
        int radio;
        const char* minimum;
        const char* maximum;
    } cases[] = {
        {RADIO_RE_Z, "5", "1"},      // minimum above maximum
        {RADIO_RE_Z, "0", "1"},      // below the smallest Re(z), 1e-10
        {RADIO_RE_Z, "1", "1001"},   // above the largest
        {RADIO_RE_Z, "", "2"},       // an empty box
        {RADIO_IM_Z, "-501", "0"},
        {RADIO_IM_Z, "0", ""},
    };
    // Each case opens a fresh dialog, chooses its variable, enters both bounds and presses OK,
    // then reopens the dialog to see what was kept.
    for (const auto& c : cases) {
        open_dialog();
        press_dialog_button(dialog, c.radio);
        ASSERT_TRUE(wait_until([&] { return checked(c.radio); }));
        set_text(GetDlgItem(dialog, MINIMUM_BOX), c.minimum);
        set_text(GetDlgItem(dialog, MAXIMUM_BOX), c.maximum);
        close_with(IDOK);
        std::string caption;
        EXPECT_EQ(answer_message(&caption), "Improper value(s) inputted to edit-box(es) of dialog-box.")
            << c.minimum << " to " << c.maximum;
        EXPECT_EQ(caption, "Error");
        // Waiting 200 ms confirms that the refusal is not followed by a save dialog.
        EXPECT_EQ(wait_for_dialog(process, SAVE_TITLE, 200), nullptr);
        // The variable chosen stays chosen; the bounds start again from the defaults.
        open_dialog();
        EXPECT_TRUE(checked(c.radio));
        EXPECT_EQ(item_text(MINIMUM_BOX), "1");
        close_with(IDCANCEL);
    }
}

TEST_F(Calx04Tabulation, ChecksTheFixedInputsFirst)
{
    // With Im(z) as the tabulated variable, Re(z) is a fixed input. Leaving it empty gives the
    // Re(z) message even though the bounds -1 to 11 are proper for Im(z).
    set_text(program.control(RE_Z), "");
    open_dialog();
    press_dialog_button(dialog, RADIO_IM_Z);
    ASSERT_TRUE(wait_until([&] { return checked(RADIO_IM_Z); }));
    set_text(GetDlgItem(dialog, MINIMUM_BOX), "-1");
    close_with(IDOK);
    EXPECT_EQ(answer_message(), "No numerical value in the Editbox (Re(z):)!");
    EXPECT_EQ(wait_for_dialog(process, SAVE_TITLE, 200), nullptr);
}

// Gamma(n) = (n-1)! exactly: Re(z) from 1 to 11 in ten steps.
TEST_F(Calx04Tabulation, WritesTheTableOfFactorials)
{
    const std::string path = folder + "factorials.xls";
    remove_file(path);
    open_dialog();
    // From 1 to 11 in 10 divisions gives 11 points one apart, so the file holds 3 head lines and
    // 11 rows.
    run("1", "11", LIST_10, path);
    std::string caption;
    EXPECT_EQ(answer_message(&caption), "The result has been saved in the file\n  " + path +
                                            ".\nDouble click the file, then you can read the result.");
    EXPECT_EQ(caption, "Success");

    const std::vector<std::string> lines = crlf_lines(file_bytes(path));
    ASSERT_EQ(lines.size(), 3u + 11u);
    EXPECT_EQ(lines[0], "COMPLEX GAMMA FUNCTION G(z)");
    // The second line is empty, between the title and the column head.
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], HEAD);
    // factorial holds (n-1)! when row n is checked. For n = 4 it is 1·1·2·3 = 6, giving "4\t0\t
    // 6.000000E+00\t 0.000000E+00". Each value up to 10! is an exact integer in a double.
    double factorial = 1;
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(lines[2 + n], std::to_string(n) + "\t0\t" + fixed_width(factorial) + "\t 0.000000E+00");
        factorial *= n;
    }
    // A table leaves the result boxes empty, and Save then has nothing to write.
    EXPECT_EQ(text(RESULT_RE), "");
    EXPECT_EQ(text(RESULT_IM), "");
    press(program.control(SAVE));
    EXPECT_EQ(answer_message(), "No calculation result.");
}

TEST_F(Calx04Tabulation, RefusesAnotherExtension)
{
    const std::string path = folder + "table.txt";
    remove_file(path);
    open_dialog();
    run("1", "2", LIST_10, path);
    std::string caption;
    // Tables must end in .xls, so the .txt that Save requires is refused here and nothing is
    // written.
    EXPECT_EQ(answer_message(&caption), "Assign a file with XLS extension.");
    EXPECT_EQ(caption, "Error");
    EXPECT_FALSE(file_exists(path));
}

// 1001 points of about 4 ms each: Esc, pressed once rows have reached the
// file, ends the run early; the file keeps its head and whole rows.
TEST_F(Calx04Tabulation, EscEndsALongRunKeepingTheRowsWritten)
{
    const std::string path = folder + "long.xls";
    remove_file(path);
    open_dialog();
    // From 1 to 1000 in 1000 divisions gives 1001 points 0.999 apart.
    run("1", "1000", LIST_1000, path);
    // Waiting for five rows past the three head lines makes Esc land while rows are being written.
    ASSERT_TRUE(wait_until([&] { return crlf_lines(file_bytes(path)).size() >= 3 + 5; }, TIMEOUT_MS));

    // While it runs the window stays on top and takes no command.
    EXPECT_TRUE(GetWindowLongA(program.window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    for (int id : {ABOUT, SAVE, EXIT, CALCULATION, CHOICE, TABULATION}) {
        EXPECT_FALSE(IsWindowEnabled(program.control(id))) << id;
    }
    // These are the rows already in the file before Esc; the final count cannot be smaller.
    const std::size_t rows_before_esc = crlf_lines(file_bytes(path)).size() - 3;
    // keybd_event injects the key into the system input stream as a real key press would, with key
    // down and key up 30 ms apart.
    keybd_event(VK_ESCAPE, 0, 0, 0);
    Sleep(30);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);

    std::string caption;
    EXPECT_EQ(answer_message(&caption, 30000), "The calculation has been interrupted.");
    EXPECT_EQ(caption, "Interruption");

    const std::string bytes = file_bytes(path);
    // The file ends in CR LF, so its last row is whole.
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> lines = crlf_lines(bytes);
    ASSERT_GE(lines.size(), 3u);
    const std::size_t rows = lines.size() - 3;
    EXPECT_GE(rows, rows_before_esc);
    // Fewer than 1001 rows shows that the run stopped early.
    EXPECT_LT(rows, 1001u);
    for (std::size_t j = 0; j < rows; ++j) {
        const std::string& row = lines[3 + j];
        char expected_x[32];
        // Row j starts with x = 1 + 0.999 j printed to 15 significant digits, then Im(z) as 0. For
        // j = 2 that is "2.998\t0\t".
        std::snprintf(expected_x, sizeof expected_x, "%.15g\t0\t", 1 + 0.999 * j);
        EXPECT_EQ(row.substr(0, std::string(expected_x).size()), expected_x) << "row " << j;
        // Exactly three tabs means four columns in every row kept.
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 3) << "row " << j;
    }

    // Once the run is interrupted, the topmost style is removed and every command button is
    // enabled again.
    EXPECT_FALSE(GetWindowLongA(program.window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    for (int id : {ABOUT, SAVE, EXIT, CALCULATION, CHOICE, TABULATION}) {
        EXPECT_TRUE(IsWindowEnabled(program.control(id))) << id;
    }
    // An interrupted table still leaves the real result box empty.
    EXPECT_EQ(text(RESULT_RE), "");
}

}  // namespace
