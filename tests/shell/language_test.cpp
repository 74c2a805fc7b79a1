// The language choice, the readme beside the program and the platform
// release class.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "shell/language.h"
#include "shell/platform_release.h"
#include "shell/texts.h"

// Gives the readme tests one real calculator definition, whose readme name is "CALX04.TXT".
extern const CalcDefinition calx04_definition;

namespace {

TEST(Language, JapaneseExactlyOnCodePage932)
{
    const struct {
        unsigned code_page;
        bool japanese;
    } cases[] = {{932, true}, {1252, false}, {936, false}, {65001, false}, {437, false}, {0, false}};
    // Only 932 selects Japanese; every other code page in the cases, and 0, leaves English.
    for (const auto& c : cases) EXPECT_EQ(japanese_for_code_page(c.code_page), c.japanese) << c.code_page;
}

TEST(Readme, ReplacesTheLastThreeCharactersOfTheProgramsPath)
{
    EXPECT_EQ(readme_path_for("C:\\Program Files\\calx\\CALX04.EXE"), "C:\\Program Files\\calx\\CALX04.TXT");
    // Only the last three characters change, so the name's case stays as given while the suffix
    // becomes "TXT".
    EXPECT_EQ(readme_path_for("Z:\\tmp\\calx04.exe"), "Z:\\tmp\\calx04.TXT");
    // A path shorter than three characters comes back unchanged.
    EXPECT_EQ(readme_path_for("EX"), "EX");
    EXPECT_EQ(readme_name(calx04_definition), "CALX04.TXT");
}

TEST(Readme, MessagesNameTheProgramsReadme)
{
    reset_fake();
    const std::string name = readme_name(calx04_definition);
    EXPECT_EQ(readme_missing_message(name), "Install the readme file (CALX04.TXT)\nin the same directory.");
    EXPECT_EQ(readme_not_opened_message(name), "Unable to open the readme file (CALX04.TXT) by Notepad.");
    // The language is a global, so it is switched back to English at the end for the checks that
    // follow.
    japanese = true;
    EXPECT_EQ(readme_missing_message(name), "説明ファイル(CALX04.TXT)を、本フォルダに\nインストールしてください.");
    EXPECT_EQ(readme_not_opened_message(name), "説明ファイル(CALX04.TXT)をメモ帳で開けません.");
    japanese = false;
}

TEST(PlatformRelease, ClassifiesTheRegistryValues)
{
    using std::nullopt;
    const struct {
        std::optional<std::string> nt, product;
        int version_class;
    } cases[] = {
        {std::string("4.0"), nullopt, 3},
        {std::string("5.0"), std::string("Windows 98"), 4},
        {std::string("6.1"), nullopt, 5},
        {std::string(""), nullopt, 5},
        {nullopt, std::string("Microsoft Windows ME"), 2},
        {nullopt, std::string("Microsoft Windows 98"), 1},
        {nullopt, std::string("Microsoft Windows 95"), 0},
        {nullopt, nullopt, 0},
    };
    // With the first value present, its string alone decides, whatever the product says; "" maps
    // to the same class as "6.1". Without it, the product string picks the class, and with neither
    // the class is 0.
    for (const auto& c : cases) {
        EXPECT_EQ(classify_windows_version(c.nt, c.product), c.version_class)
            << c.nt.value_or("-") << " / " << c.product.value_or("-");
    }
}

TEST(PlatformRelease, ChoosesTheFreeSpaceQuery)
{
    // A first argument of 5 gives the byte query; with 0 and 1, the third argument decides between
    // the two queries.
    EXPECT_EQ(free_space_query(5, 2, 7601), FreeSpaceQuery::available_bytes);
    EXPECT_EQ(free_space_query(0, 1, 0x04000457), FreeSpaceQuery::available_bytes);  // 95 OSR2, build 1111
    EXPECT_EQ(free_space_query(0, 1, 0x040003B6), FreeSpaceQuery::clusters);         // 95, build 950
    EXPECT_EQ(free_space_query(0, 2, 1381), FreeSpaceQuery::clusters);
    // 64 sectors of 512 bytes in 200000 clusters: 6.5 GB, past 32 bits.
    EXPECT_EQ(cluster_free_bytes(64, 512, 200000), 6553600000u);
}

TEST(Texts, CaptionsInBothLanguages)
{
    reset_fake();
    const Text* captions[] = {&caption_error, &caption_warning, &caption_information, &caption_system_error,
                              &caption_success, &caption_interruption};
    const char* english[] = {"Error", "Warning", "Information", "System Error", "Success", "Interruption"};
    const char* japanese_texts[] = {"エラー", "警告", "お知らせ", "システム・エラー", "成功", "計算中断"};
    // The flag is reset inside each round so that the next English check really reads English.
    for (int k = 0; k < 6; ++k) {
        EXPECT_STREQ(tr(*captions[k]), english[k]);
        japanese = true;
        EXPECT_STREQ(tr(*captions[k]), japanese_texts[k]);
        japanese = false;
    }
    // The code is printed in lower-case hex without padding, in both languages.
    EXPECT_EQ(save_dialog_error_message(0x3002), "GetSaveFileName error 0x3002");
    EXPECT_EQ(minimum_label("Re(z)"), "Minimum value of Re(z):");
    japanese = true;
    EXPECT_EQ(maximum_label("Im(z)"), "Im(z) の最大値:");
    EXPECT_EQ(save_dialog_error_message(0xffff), "GetSaveFileName エラー 0xffff");
    japanese = false;
}

}  // namespace
