// The command line that opens the readme: Notepad from the Windows folder
// and the readme's path as one quoted argument.
#include <gtest/gtest.h>

#include "shell/language.h"

namespace {

TEST(ReadmeViewer, QuotesThePathSoThatBlanksStayInsideIt)
{
    const struct {
        const char* readme;
        const char* command;
    } cases[] = {
        {"C:\\calx\\CALX04.TXT", "C:\\windows\\NOTEPAD.EXE \"C:\\calx\\CALX04.TXT\""},
        {"C:\\Program Files\\calx 04\\CALX04.TXT",
         "C:\\windows\\NOTEPAD.EXE \"C:\\Program Files\\calx 04\\CALX04.TXT\""},
    };
    for (const auto& c : cases) EXPECT_EQ(readme_viewer_command("C:\\windows", c.readme), c.command);
}

}  // namespace
