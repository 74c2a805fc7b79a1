// CALX04.EXE's About box and ReadMe: the title with its version, Close, the
// readme opened in Notepad once the box has gone (also from a folder whose
// name has blanks), and the message when the readme is missing.
#include <gtest/gtest.h>

#include <string>

#include "calx04_ids.h"
#include "dialog_driver.h"
#include "program_driver.h"

namespace {

using namespace calx04;

const char* const ABOUT_TITLE = "Complex Gamma Function (V 1.04)";
const char* const README_FIRST_LINE = "CALX04.TXT  Complex Gamma Function (V 1.04)";

// The texts of the dialog's children, in their order.
std::vector<std::string> child_texts(HWND dialog)
{
    std::vector<std::string> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        texts.push_back(text_utf8(child));
    }
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A copy of the program in a folder of its own beside this test program;
// with its readme or without.
std::string copy_program(const char* folder_name, bool with_readme)
{
    const std::string folder = this_program_folder() + folder_name + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    CopyFileA((this_program_folder() + EXE).c_str(), (folder + EXE).c_str(), FALSE);
    const std::string readme = folder + "CALX04.TXT";
    if (with_readme) {
        CopyFileA((this_program_folder() + "CALX04.TXT").c_str(), readme.c_str(), FALSE);
    } else {
        DeleteFileA(readme.c_str());
    }
    return std::string(folder_name) + "\\" + EXE;
}

class Calx04About : public testing::Test {
protected:
    // The copies go once their program has ended, so that the build's
    // folder of programs keeps only the programs.
    void TearDown() override
    {
        for (const char* folder_name : {"calx readme test", "calx without readme"}) {
            const std::string folder = this_program_folder() + folder_name + "\\";
            DeleteFileA((folder + EXE).c_str());
            DeleteFileA((folder + "CALX04.TXT").c_str());
            RemoveDirectoryA(folder.c_str());
        }
    }

    HWND open_about(ProgramDriver& program)
    {
        press(program.control(ABOUT));
        return wait_for_dialog(process_of(program.window()), "About", TIMEOUT_MS);
    }

    // ReadMe in the About box; the box must be gone before anything else.
    void press_readme(ProgramDriver& program)
    {
        HWND about = open_about(program);
        ASSERT_NE(about, nullptr);
        press_dialog_button(about, 2);
        ASSERT_TRUE(wait_until([&] { return !IsWindow(about); }));
    }
};

TEST_F(Calx04About, ShowsTheTitleWithItsVersionAndCloses)
{
    ProgramDriver program(EXE, TITLE);
    ASSERT_TRUE(program.started());
    HWND about = open_about(program);
    ASSERT_NE(about, nullptr);
    const std::vector<std::string> texts = child_texts(about);
    EXPECT_TRUE(contains(texts, ABOUT_TITLE));
    EXPECT_EQ(text_utf8(GetDlgItem(about, 1)), "Close");
    EXPECT_EQ(text_utf8(GetDlgItem(about, 2)), "ReadMe");
    EXPECT_EQ(LOWORD(SendMessageA(about, DM_GETDEFID, 0, 0)), 1);
    press_dialog_button(about, 1);
    EXPECT_TRUE(wait_until([&] { return !IsWindow(about); }));
    EXPECT_EQ(wait_for_notepad("CALX04", 300), nullptr);
    EXPECT_EQ(program.wait_for_message_box(200), nullptr);
}

// The readme's path holds blanks; Notepad must still open that very file.
TEST_F(Calx04About, ReadMeOpensTheReadmeInNotepadFromAFolderWithBlanks)
{
    ProgramDriver program(copy_program("calx readme test", true).c_str(), TITLE);
    ASSERT_TRUE(program.started());
    press_readme(program);
    HWND notepad = wait_for_notepad("CALX04", TIMEOUT_MS);
    ASSERT_NE(notepad, nullptr) << "no Notepad with the readme";
    EXPECT_TRUE(wait_until([&] { return notepad_text(notepad).find(README_FIRST_LINE) != std::string::npos; }))
        << notepad_text(notepad).substr(0, 200);
    PostMessageA(notepad, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wait_until([&] { return !IsWindow(notepad); }));
}

TEST_F(Calx04About, ReadMeTellsWhenTheReadmeIsMissing)
{
    ProgramDriver program(copy_program("calx without readme", false).c_str(), TITLE);
    ASSERT_TRUE(program.started());
    press_readme(program);
    HWND box = program.wait_for_message_box(TIMEOUT_MS);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(message_text_utf8(box), "Install the readme file (CALX04.TXT)\nin the same directory.");
    EXPECT_EQ(ProgramDriver::caption(box), "Error");
    program.press_ok(box);
    EXPECT_EQ(wait_for_notepad("CALX04", 300), nullptr);
}

}  // namespace
