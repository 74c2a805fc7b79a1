// CALX04.EXE's Save command driven through the real save dialog: the
// refusal before any calculation, the file's bytes, the default extension,
// the overwrite question and the extension rule.
#include <gtest/gtest.h>

#include <string>

#include "calx04_ids.h"
#include "dialog_driver.h"
#include "program_driver.h"

namespace {

const char* const SAVE_TITLE = "Assign a file to save the result.";

class Calx04Save : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.started());
        process = process_of(program.window());
        folder = test_folder("calx-save");
    }

    std::string text(int id) const { return window_text(program.control(id)); }

    // Fills both inputs, presses Calculation and waits for the real part. A failing ASSERT returns
    // only from this helper, so the test goes on after it.
    void calculate(const char* re, const char* im)
    {
        set_text(program.control(calx04::RE_Z), re);
        set_text(program.control(calx04::IM_Z), im);
        press(program.control(calx04::CALCULATION));
        ASSERT_TRUE(wait_until([&] { return !text(calx04::RESULT_RE).empty(); }, calx04::TIMEOUT_MS));
    }

    // Presses Save and answers its dialog with the file name.
    void save_as(const std::string& name)
    {
        press(program.control(calx04::SAVE));
        HWND dialog = wait_for_dialog(process, SAVE_TITLE, calx04::TIMEOUT_MS);
        ASSERT_NE(dialog, nullptr) << "no save dialog";
        choose_file(dialog, name);
        // The save dialog must be gone before the next message box is looked for.
        ASSERT_TRUE(wait_until([&] { return !IsWindow(dialog); })) << "the save dialog stays";
    }

    // The next message box: its text, caption; OK pressed.
    std::string answer_message(std::string* caption = nullptr)
    {
        HWND box = program.wait_for_message_box(calx04::TIMEOUT_MS);
        if (!box) return "(no message)";
        const std::string message = message_text_utf8(box);
        if (caption) *caption = ProgramDriver::caption(box);
        program.press_ok(box);
        return message;
    }

    ProgramDriver program{calx04::EXE, calx04::TITLE};
    DWORD process = 0;
    std::string folder;
};

TEST_F(Calx04Save, RefusesBeforeAnyCalculation)
{
    press(program.control(calx04::SAVE));
    std::string caption;
    EXPECT_EQ(answer_message(&caption), "No calculation result.");
    EXPECT_EQ(caption, "Error");
    // The short 300 ms wait checks that no save dialog follows the refusal, without holding the
    // test for TIMEOUT_MS.
    EXPECT_EQ(wait_for_dialog(process, SAVE_TITLE, 300), nullptr);
}

TEST_F(Calx04Save, WritesTitleInputsAndResultsWithCrLf)
{
    calculate("2.5", "0");
    // The imaginary part is not fixed by the test; the file is checked against whatever the box
    // shows.
    const std::string re = text(calx04::RESULT_RE);
    const std::string im = text(calx04::RESULT_IM);
    EXPECT_EQ(re, "1.32934E+00");  // G(5/2) = 3 sqrt(pi) / 4 = 1.3293404
    const std::string path = folder + "gamma.txt";
    // Removing the file first keeps the overwrite question away, so the first message after saving
    // is the success notice.
    remove_file(path);

    save_as(folder + "gamma");  // the dialog adds .txt
    std::string caption;
    EXPECT_EQ(answer_message(&caption), "The result has been saved in the file\n  " + path + ".");
    EXPECT_EQ(caption, "Information");
    // The whole file is compared: five lines, each ended by CR LF, holding the inputs as typed and
    // the results as shown.
    EXPECT_EQ(file_bytes(path), "COMPLEX GAMMA FUNCTION G(z)\r\n"
                                "   Re(z) = 2.5\r\n"
                                "   Im(z) = 0\r\n"
                                "   Re(G(z)) = " + re + "\r\n"
                                "   Im(G(z)) = " + im + "\r\n");
    // The results stay: Save does not clear them.
    EXPECT_EQ(text(calx04::RESULT_RE), re);
}

TEST_F(Calx04Save, AsksBeforeReplacingAFile)
{
    // The upper-case .TXT checks that the extension test ignores case.
    const std::string path = folder + "kept.TXT";
    remove_file(path);
    calculate("1", "0");
    save_as(path);  // an upper-case extension is accepted
    // This only dismisses the success message; its text is checked after the second overwrite.
    answer_message();
    const std::string first = file_bytes(path);
    ASSERT_NE(first.find("   Re(z) = 1\r\n"), std::string::npos);

    calculate("3", "0");
    save_as(path);
    std::string caption;
    HWND question = program.wait_for_message_box(calx04::TIMEOUT_MS);
    ASSERT_NE(question, nullptr);
    // The question is read with message_text rather than message_text_utf8, and it is answered
    // through answer_question so that Yes or No can be chosen.
    EXPECT_EQ(ProgramDriver::message_text(question), "File already exists.  Do you overwrite it ?");
    EXPECT_EQ(ProgramDriver::caption(question), "Warning");
    // Answering No must leave the first file's bytes unchanged.
    answer_question(question, IDNO);
    EXPECT_EQ(file_bytes(path), first);

    save_as(path);
    question = program.wait_for_message_box(calx04::TIMEOUT_MS);
    ASSERT_NE(question, nullptr);
    // Yes writes the new result, whose Re(z) line now reads 3.
    answer_question(question, IDYES);
    EXPECT_EQ(answer_message(), "The result has been saved in the file\n  " + path + ".");
    EXPECT_NE(file_bytes(path).find("   Re(z) = 3\r\n"), std::string::npos);
}

TEST_F(Calx04Save, RefusesAnotherExtensionAndWritesNothing)
{
    // The extension is TXT with one letter more, and the program refuses it before writing, so the
    // file must not exist afterwards.
    const std::string path = folder + "gamma.text";
    remove_file(path);
    calculate("1", "0");
    save_as(path);
    std::string caption;
    EXPECT_EQ(answer_message(&caption), "Assign a file with TXT extension.");
    EXPECT_EQ(caption, "Error");
    EXPECT_FALSE(file_exists(path));
}

// A name outside plain ASCII reaches the file system intact.
TEST_F(Calx04Save, WritesAFileWithAnAccentedName)
{
    const std::string path = folder + "r\xc3\xa9sultat.txt";  // résultat.txt
    remove_file(path);
    calculate("1", "0");
    save_as(path);
    EXPECT_EQ(answer_message(), "The result has been saved in the file\n  " + path + ".");
    // 29 is the length of the title line with its CR LF: 27 characters of text plus 2.
    EXPECT_EQ(file_bytes(path).substr(0, 29), "COMPLEX GAMMA FUNCTION G(z)\r\n");
}

}  // namespace
