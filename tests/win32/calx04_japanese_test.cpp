// CALX04.EXE on a Japanese system (code page 932): its title and captions,
// a message, the Save file whose title line is Shift-JIS, and the dialogs
// from their Japanese templates. Run in a Japanese locale only.
#include <gtest/gtest.h>

#include <string>

#include "calx04_ids.h"
#include "dialog_driver.h"
#include "program_driver.h"

namespace {

using namespace calx04;

// A UTF-8 text in the code page of this test program, which is 932 here.
std::string in_code_page(const std::string& utf8)
{
    // Each conversion runs twice. The first call has a null buffer and returns the size needed;
    // because the length is -1, that size counts the terminating null. The second call fills a
    // buffer of exactly that size.
    const int wide_length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(wide_length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &wide[0], wide_length);
    // CP_ACP is the system code page, so the bytes come out in code page 932 only when the GetACP
    // check in SetUp holds.
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(length, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &text[0], length, nullptr, nullptr);
    // The size from WideCharToMultiByte counts the terminator, and dropping it leaves only the
    // text. An empty input gives size 1 and so an empty string.
    text.resize(length - 1);
    return text;
}

const char* const JAPANESE_TITLE = "複素ガンマ関数";

class JapaneseCalx04 : public testing::Test {
protected:
    void SetUp() override
    {
        // The program member is built before SetUp runs, so this check comes after ProgramDriver's
        // constructor. A failing ASSERT here ends the test before any control is touched.
        ASSERT_EQ(GetACP(), 932u) << "this suite needs LC_ALL=ja_JP.UTF-8";
        ASSERT_TRUE(program.started()) << "no window titled " << JAPANESE_TITLE;
        process = process_of(program.window());
    }

    HWND control(int id) const { return program.control(id); }

    // Reads the message and, if asked, the caption before pressing OK, because the box is gone
    // afterwards. Without a box it returns a placeholder, so the caller's comparison fails with
    // readable text.
    std::string answer_message(std::string* caption = nullptr)
    {
        HWND box = program.wait_for_message_box(TIMEOUT_MS);
        if (!box) return "(no message)";
        const std::string message = message_text_utf8(box);
        if (caption) *caption = text_utf8(box);
        program.press_ok(box);
        return message;
    }

    // The driver gets the title as code page 932 bytes, while the checks below compare the UTF-8
    // that text_utf8 reads back.
    ProgramDriver program{EXE, in_code_page(JAPANESE_TITLE).c_str()};
    DWORD process = 0;
};

TEST_F(JapaneseCalx04, ShowsItsTitleAndCaptionsInJapanese)
{
    EXPECT_EQ(text_utf8(program.window()), JAPANESE_TITLE);
    const struct {
        int id;
        const char* caption;
    } buttons[] = {
        {ABOUT, "御案内"}, {SAVE, "保存"}, {EXIT, "終了"}, {CALCULATION, "計算実行"}, {TABULATION, "表作成"},
    };
    for (const auto& b : buttons) EXPECT_EQ(text_utf8(control(b.id)), b.caption) << b.id;
}

TEST_F(JapaneseCalx04, SavesAShiftJisTitleLine)
{
    press(control(SAVE));
    std::string caption;
    EXPECT_EQ(answer_message(&caption), "計算結果がありません.");
    EXPECT_EQ(caption, "エラー");

    set_text(control(RE_Z), "1");
    press(control(CALCULATION));
    // The result appears after press returns, so the box is polled until it is not empty, for up
    // to TIMEOUT_MS.
    ASSERT_TRUE(wait_until([&] { return !window_text(control(RESULT_RE)).empty(); }, TIMEOUT_MS));
    const std::string path = test_folder("calx-japanese") + "gamma.txt";
    // Removing the file first keeps the overwrite question away and makes the bytes compared below
    // come from this run.
    remove_file(path);
    press(control(SAVE));
    HWND dialog = wait_for_dialog(process, "結果を保存するファイル名の選択", TIMEOUT_MS);
    ASSERT_NE(dialog, nullptr);
    choose_file(dialog, path);
    ASSERT_TRUE(wait_until([&] { return !IsWindow(dialog); }));
    EXPECT_EQ(answer_message(&caption), "結果は下記のファイルに保存されました;\n  " + path + ".");
    EXPECT_EQ(caption, "お知らせ");
    // "複素ガンマ関数 G(z)" in Shift-JIS.
    const std::string title_line = "\x95\xa1\x91" "f\x83K\x83\x93\x83}\x8a\xd6\x90\x94 G(z)\r\n";
    // Only the bytes of the first line are compared.
    EXPECT_EQ(file_bytes(path).substr(0, title_line.size()), title_line);
}

TEST_F(JapaneseCalx04, OpensTheJapaneseDialogs)
{
    press(control(TABULATION));
    HWND dialog = wait_for_dialog(process, "表作成", TIMEOUT_MS);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_utf8(GetDlgItem(dialog, MINIMUM_LABEL)), "Re(z) の最小値:");
    EXPECT_EQ(text_utf8(GetDlgItem(dialog, MAXIMUM_LABEL)), "Re(z) の最大値:");
    EXPECT_EQ(text_utf8(GetDlgItem(dialog, IDCANCEL)), "ｷｬﾝｾﾙ");
    press_dialog_button(dialog, IDCANCEL);
    ASSERT_TRUE(wait_until([&] { return !IsWindow(dialog); }));

    press(control(ABOUT));
    HWND about = wait_for_dialog(process, "御案内", TIMEOUT_MS);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(text_utf8(GetDlgItem(about, 1)), "閉じる");
    EXPECT_EQ(text_utf8(GetDlgItem(about, 2)), "使い方");
    bool has_title = false;
    // The title text has no known identifier, so every child of the About box is searched;
    // has_title stays true once one child matches.
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        has_title = has_title || text_utf8(child) == "複素ガンマ関数 (V 1.04)";
    }
    EXPECT_TRUE(has_title);
    press_dialog_button(about, 1);
    EXPECT_TRUE(wait_until([&] { return !IsWindow(about); }));
}

}  // namespace
