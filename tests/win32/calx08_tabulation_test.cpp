// CALX08.EXE's tabulation over a fixed open interval: the dialog's minimum
// and maximum boxes are disabled, and the table leaves out both ends, so N
// divisions give N - 1 rows. With p = q = 1, B(z,1,1) = z.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "dialog_driver.h"
#include "program_driver.h"

namespace {

const char* const EXE = "CALX08.EXE";
const char* const TITLE = "Incomplete Complex Beta Function";
// Each wait for a dialog or message box below gives up after this many milliseconds.
constexpr int TIMEOUT_MS = 10000;

enum Id {
    P = 101, Q, RE_Z, IM_Z, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION,
    // The dialog's own ids continue after TABULATION, from MINIMUM_BOX onward.
    TABULATION = CALCULATION + 2,  // no check box between them
    MINIMUM_BOX, MAXIMUM_BOX, DIVISION_LIST, RADIO_RE_Z, RADIO_IM_Z,
};

TEST(Calx08Tabulation, SpansTheOpenIntervalWithoutItsEnds)
{
    ProgramDriver program(EXE, TITLE);
    ASSERT_TRUE(program.started());
    // Dialogs are looked up by this process id, so only windows of the program under test are
    // found.
    const DWORD process = process_of(program.window());
    set_text(program.control(P), "1");
    set_text(program.control(Q), "1");

    press(program.control(TABULATION));
    HWND dialog = wait_for_dialog(process, "Tabulation", TIMEOUT_MS);
    ASSERT_NE(dialog, nullptr);
    // The interval is fixed, so neither end can be typed, and both boxes stay empty.
    for (int id : {MINIMUM_BOX, MAXIMUM_BOX}) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
        EXPECT_EQ(window_text(GetDlgItem(dialog, id)), "") << id;
    }
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, RADIO_RE_Z), BM_GETCHECK, 0, 0), BST_CHECKED);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so only the selection itself is set.
    SendMessageA(GetDlgItem(dialog, DIVISION_LIST), CB_SETCURSEL, 0, 0);  // N = 10
    press_dialog_button(dialog, IDOK);
    ASSERT_TRUE(wait_until([&] { return !IsWindow(dialog); }));

    const std::string path = test_folder("calx-fixed-range") + "beta.xls";
    // The file is deleted first, so the lines read below can only come from this run.
    remove_file(path);
    HWND save = wait_for_dialog(process, "Assign a file to save the result.", TIMEOUT_MS);
    ASSERT_NE(save, nullptr);
    choose_file(save, path);
    ASSERT_TRUE(wait_until([&] { return !IsWindow(save); }));
    HWND box = program.wait_for_message_box(TIMEOUT_MS);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ProgramDriver::caption(box), "Success");
    program.press_ok(box);

    const std::vector<std::string> lines = crlf_lines(file_bytes(path));
    // There are six heading lines and nine rows. Ten divisions of (0,1) give the points 0.1 to
    // 0.9, with 0 and 1 left out.
    ASSERT_EQ(lines.size(), 6u + 9u);
    EXPECT_EQ(lines[0], "INCOMPLETE COMPLEX BETA FUNCTION B(z,p,q)");
    EXPECT_EQ(lines[2], " p = 1");
    EXPECT_EQ(lines[3], " q = 1");
    EXPECT_EQ(lines[5], " Re(z)\t Im(z)\t Re(B(z,p,q))\t Im(B(z,p,q))");
    // Row j holds x = 0.1 j. Since B(z,1,1) = z, Re(B) must equal x within a relative 1e-6, and
    // Im(B) must be near zero.
    for (int j = 1; j <= 9; ++j) {
        const std::string& row = lines[5 + j];
        char* rest = nullptr;
        const double x = std::strtod(row.c_str(), &rest);
        EXPECT_NEAR(x, 0.1 * j, 1e-15) << row;
        // After Re(z) the text must be exactly tab, 0, tab, meaning Im(z) = 0. Skipping those
        // three characters leaves rest at Re(B).
        ASSERT_EQ(std::string(rest, 3), "\t0\t") << row;
        const double re = std::strtod(rest + 3, &rest);
        EXPECT_NEAR(re, x, 1e-6 * x) << row;
        // rest now points at the tab before Im(B), which strtod skips as leading white space.
        EXPECT_LE(std::fabs(std::strtod(rest, nullptr)), 1e-6) << row;
    }
}

}  // namespace
