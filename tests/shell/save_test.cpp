// The Save command: the text file byte for byte and the order of its checks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "shell/output_file.h"
#include "shell/result_file.h"
#include "test_definitions.h"

// Definitions of two calculators. The fourth is saved; the ninth lends only its dialog flag.
extern const CalcDefinition calx04_definition;
extern const CalcDefinition calx09_definition;

namespace {

void set_results(const char* re, const char* im)
{
    std::strcpy(result_re, re);
    std::strcpy(result_im, im);
}

// Each test starts from a fresh fake whose dialog returns a new temporary path. That path holds a
// ready result of choice 0 for z = 0.5.
class Save : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_fake();
        path = temporary_path("result.txt");
        fake.chosen_path = path;
        input_value[1] = 0.5;
        input_value[2] = 0;
        set_results("1.772454E+00", "0E+00");
    }
    std::string path;
};

TEST_F(Save, WritesTheTextFileOfEachChoice)
{
    struct Case {
        int choice;
        double p, re, im;
        const char *result_re, *result_im;
        const char* bytes;
    };
    // Choice 1 adds a line for p. Inputs print in their shortest form, result texts are copied as
    // they are, even "ERROR", and every line ends in "\r\n".
    const Case cases[] = {
        {0, 7, 0.5, 0, "1.772454E+00", "0E+00",
         "COMPLEX GAMMA FUNCTION G(z)\r\n"
         "   Re(z) = 0.5\r\n"
         "   Im(z) = 0\r\n"
         "   Re(G(z)) = 1.772454E+00\r\n"
         "   Im(G(z)) = 0E+00\r\n"},
        {1, 2.5, 3, -0.25, "-2.5E+03", "ERROR",
         "INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)\r\n"
         "   p = 2.5\r\n"
         "   Re(z) = 3\r\n"
         "   Im(z) = -0.25\r\n"
         "   Re(G(p,z)) = -2.5E+03\r\n"
         "   Im(G(p,z)) = ERROR\r\n"},
    };
    // The same path is saved twice. fake.exists stays false, so the second save overwrites without
    // a question.
    for (const Case& c : cases) {
        choice = c.choice;
        input_value[0] = c.p;
        input_value[1] = c.re;
        input_value[2] = c.im;
        set_results(c.result_re, c.result_im);
        EXPECT_EQ(save_result_as_text(calx04_definition), FileOutcome::written);
        EXPECT_EQ(file_content(path), c.bytes) << "choice " << c.choice;
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "The result has been saved in the file\n  " + path + ".");
        EXPECT_EQ(fake.messages[0].caption, "Information");
        // Cleared so that each save must show exactly one message of its own.
        fake.messages.clear();
    }
}

TEST_F(Save, WritesTheJapaneseTitleInJapaneseMode)
{
    japanese = true;
    EXPECT_EQ(save_result_as_text(calx04_definition), FileOutcome::written);
    // The title is the text before the first '\r'.
    EXPECT_EQ(file_content(path).substr(0, file_content(path).find('\r')), "複素ガンマ関数 G(z)");
    EXPECT_EQ(fake.messages.back().text, "結果は下記のファイルに保存されました;\n  " + path + ".");
    EXPECT_EQ(fake.messages.back().caption, "お知らせ");
}

TEST_F(Save, ChecksInTheirOrderAndStopsAtTheFirstRefusal)
{
    struct Case {
        const char* name;
        void (*arrange)();
        FileOutcome outcome;
        std::vector<std::string> events;
        const char* message;  // "" when none is shown
        const char* caption;
        MessageIcon icon;
    };
    const std::vector<std::string> checks = {"dialog", "exists", "drive /tm", "space"};
    // Each case breaks exactly one check, and the recorded events show every call made up to the
    // refusal.
    const Case cases[] = {
        {"no result", [] { result_im[0] = '\0'; }, FileOutcome::no_result, {"message"}, "No calculation result.",
         "Error", MessageIcon::error},
        {"cancelled", [] { fake.dialog_chooses = false; }, FileOutcome::cancelled, {"dialog"}, "", "",
         MessageIcon::error},
        {"dialog error",
         [] {
             fake.dialog_chooses = false;
             fake.dialog_error = 0x3003;
         },
         FileOutcome::dialog_failed, {"dialog", "message"}, "GetSaveFileName error 0x3003", "Error",
         MessageIcon::error},
        {"overwrite declined",
         [] {
             fake.exists = true;
             fake.answer_yes = false;
         },
         FileOutcome::overwrite_declined, {"dialog", "exists", "ask"},
         "File already exists.  Do you overwrite it ?", "Warning", MessageIcon::warning},
        {"remote drive", [] { fake.drive = 4; }, FileOutcome::unsuitable_drive,
         {"dialog", "exists", "drive /tm", "message"}, "Unable to save the result to the remote disk.", "Warning",
         MessageIcon::warning},
        {"full disk", [] { fake.free_bytes = 12 + 5 + 100 + 1000 - 1; }, FileOutcome::not_enough_space,
         {"dialog", "exists", "drive /tm", "space", "message"}, "Not enough free diskspace.", "Warning",
         MessageIcon::warning},
        {"extension",
         [] {
             fake.exists = true;
             // The path now ends in ".txtx". The extension is checked only after the free space,
             // and the default yes lets the question pass.
             fake.chosen_path += "x";
         },
         FileOutcome::wrong_extension, {"dialog", "exists", "ask", "drive /tm", "space", "message"},
         "Assign a file with TXT extension.", "Error", MessageIcon::warning},
        {"creation", [] { fake.create_fails = true; }, FileOutcome::cannot_create,
         {"dialog", "exists", "drive /tm", "space", "create", "message"},
         "Unable to create a file to save the result.", "Error", MessageIcon::error},
    };
    for (const Case& c : cases) {
        // TEST_F runs SetUp only once, so each case restarts it for a fresh fake and a fresh path.
        SetUp();
        c.arrange();
        EXPECT_EQ(save_result_as_text(calx04_definition), c.outcome) << c.name;
        EXPECT_EQ(fake.events, c.events) << c.name;
        const ShownMessage* shown = nullptr;
        // shown ends on the last message, so the check sees what was shown last; in the declined
        // case, that is the question itself.
        for (const ShownMessage& m : fake.messages) shown = &m;
        if (*c.message == '\0') {
            EXPECT_EQ(shown, nullptr) << c.name;
        } else {
            ASSERT_NE(shown, nullptr) << c.name;
            EXPECT_EQ(shown->text, c.message) << c.name;
            EXPECT_EQ(shown->caption, c.caption) << c.name;
            EXPECT_EQ(shown->icon, c.icon) << c.name;
        }
        // The path is new for every case, so "" means no file was ever created.
        EXPECT_EQ(file_content(path), "") << c.name << ": nothing is written before the file is created";
    }
}

TEST_F(Save, AsksForTheResultsLengthPlusAMargin)
{
    // Exactly the required 1117 bytes pass, while one byte less is refused in the full-disk case.
    fake.free_bytes = 12 + 5 + 100 + 1000;  // "1.772454E+00", "0E+00"
    EXPECT_EQ(save_result_as_text(calx04_definition), FileOutcome::written);
}

TEST_F(Save, ReplacesAnExistingFileWhenTheUserAgrees)
{
    std::FILE* old = std::fopen(path.c_str(), "wb");
    // The old content is longer than the new, so leftover bytes would show if the file were not
    // truncated.
    std::fputs("an older and much longer content than the new one will be, by far, surely", old);
    std::fclose(old);
    fake.exists = true;
    EXPECT_EQ(save_result_as_text(calx04_definition), FileOutcome::written);
    EXPECT_EQ(file_content(path),
              "COMPLEX GAMMA FUNCTION G(z)\r\n   Re(z) = 0.5\r\n   Im(z) = 0\r\n"
              "   Re(G(z)) = 1.772454E+00\r\n   Im(G(z)) = 0E+00\r\n");
}

TEST_F(Save, ReportsAWriteFailureInsteadOfSuccess)
{
    // Every write to /dev/full fails for lack of space, while the open itself succeeds.
    fake.create_target = "/dev/full";
    EXPECT_EQ(save_result_as_text(calx04_definition), FileOutcome::write_failed);
    // The last two events: the partly written file is discarded, then the failure is shown.
    const std::vector<std::string> tail(fake.events.end() - 2, fake.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"discard " + path, "message"}))
        << "the incomplete file goes before the failure is reported";
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Unable to write the result to the file\n  " + path + ".");
    EXPECT_EQ(fake.messages[0].caption, "Error");
    EXPECT_EQ(fake.messages[0].icon, MessageIcon::error);
}

TEST(SaveChecks, RefusesUnknownRemoteAndCdRomDrives)
{
    reset_fake();
    const struct {
        int type;
        bool unsuitable;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        fake.drive = c.type;
        // Types 0, 1, 4 and 5 are refused; 2, 3 and 6 are accepted.
        EXPECT_EQ(is_unsuitable_drive("C:\\"), c.unsuitable) << "drive type " << c.type;
    }
}

TEST(SaveChecks, ComparesTheExtensionWithoutRegardToCase)
{
    const struct {
        const char* path;
        bool accepted;
    } cases[] = {{"C:\\a.txt", true}, {"C:\\a.TXT", true}, {"C:\\a.Txt", true}, {"C:\\a.text", false},
                 {"C:\\a.txt.bak", false}, {"txt", false}, {".txt", true}};
    // The path must end in the dot and the extension in any case. ".txt" alone passes, while "txt"
    // without the dot and ".txt.bak" do not.
    for (const auto& c : cases) EXPECT_EQ(has_extension(c.path, ".txt"), c.accepted) << c.path;
}

TEST(SaveChecks, AnUnknownFreeSpaceLeavesTheDecisionToTheWrite)
{
    reset_fake();
    fake.space_known = false;
    fake.free_bytes = 0;
    // Unknown free space passes even with 0 bytes, so only the write can fail.
    EXPECT_TRUE(has_free_space("C:\\", 100));
    fake.space_known = true;
    EXPECT_FALSE(has_free_space("C:\\", 100));
}

TEST(SaveChecks, TheHypergeometricDialogAsksBeforeReplacingAFile)
{
    reset_fake();
    CalcDefinition hypergeometric = two_parameter_definition;
    // Only the overwrite flag is taken from the ninth calculator, and everything else comes from
    // the test definition.
    hypergeometric.save_dialog_asks_overwrite = calx09_definition.save_dialog_asks_overwrite;
    fake.chosen_path = temporary_path("h.txt");
    fake.exists = true;
    fake.answer_yes = false;
    std::strcpy(result_re, "1E+00");
    std::strcpy(result_im, "0E+00");
    EXPECT_EQ(save_result_as_text(hypergeometric), FileOutcome::written);
    EXPECT_TRUE(fake.dialog_request.dialog_asks_overwrite);
    // With the dialog handling overwrites, the shell neither checks existence nor asks. Events go
    // straight from "dialog" to the drive, and the file is written despite the scripted no.
    EXPECT_EQ(fake.events[1], "drive /tm") << "no second question after the dialog's own";
}

TEST(SaveChecks, TheDialogOffersTextFiles)
{
    reset_fake();
    fake.dialog_chooses = false;
    japanese = true;
    std::strcpy(result_re, "1E+00");
    std::strcpy(result_im, "0E+00");
    // The dialog chooses nothing, but the request is still recorded for the checks below.
    save_result_as_text(calx04_definition);
    // The filter stays English in Japanese mode, while the title follows the language.
    EXPECT_EQ(fake.dialog_request.filter, "Text file (*.txt)");
    EXPECT_EQ(fake.dialog_request.pattern, "*.txt");
    EXPECT_EQ(fake.dialog_request.default_extension, "txt");
    EXPECT_EQ(fake.dialog_request.title, "結果を保存するファイル名の選択");
    EXPECT_FALSE(fake.dialog_request.dialog_asks_overwrite);
}

}  // namespace
