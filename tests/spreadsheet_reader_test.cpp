// A real spreadsheet program reads our .xls into the cells we mean: LibreOffice
// converts a table written by the command line into comma-separated cells
// (skipped where LibreOffice is not installed).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "cli/command_line.h"

namespace {

std::vector<std::vector<std::string>> read_csv(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::stringstream cells_of(line);
        std::string cell;
        while (std::getline(cells_of, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(SpreadsheetReader, LibreOfficeReadsTheTableIntoCells)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice is not installed";
    char folder_template[] = "/tmp/calx_office_XXXXXX";
    ASSERT_NE(mkdtemp(folder_template), nullptr);
    const std::string folder = folder_template;
    const std::string table = folder + "/gamma.xls";

    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(run_command_line({"gamma", "--tabulate", "re", "1", "11", "10", "--output", table}, in, out, err), 0);

    // Read as tab-separated text in UTF-8; write the full values, not as shown.
    const std::string command = "soffice -env:UserInstallation=file://" + folder +
                                "/profile --headless --infilter=\"CSV:9,34,76,1\" "
                                "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false' "
                                "--outdir " + folder + " " + table + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto rows = read_csv(folder + "/gamma.csv");

    ASSERT_EQ(rows.size(), 3u + 11);
    EXPECT_EQ(rows[0][0], "COMPLEX GAMMA FUNCTION G(z)");
    EXPECT_EQ(rows[2], (std::vector<std::string>{" Re(z)", " Im(z)", " Re(G(z))", " Im(G(z))"}));
    // G(n) = (n - 1)!, with Im G = 0: every cell a number.
    double factorial = 1;
    for (int n = 1; n <= 11; ++n) {
        const std::vector<std::string> expected = {std::to_string(n), "0", std::to_string(std::llround(factorial)),
                                                   "0"};
        EXPECT_EQ(rows[2 + n], expected) << "z = " << n;
        factorial *= n;
    }
}

}  // namespace
