// The command line's --save and --tabulate: the bytes of the shell's Save and
// Tabulation files, their exit statuses, and Ctrl-C during a table.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/cli_platform.h"
#include "cli/command_line.h"
#include "shell/calc_definition.h"
#include "shell/tabulation.h"

// read_file returns a file's bytes exactly, in binary mode so CR LF endings reach the comparisons
// unchanged; a file that does not exist reads as an empty string, which the check for refused
// tables depends on.
extern const CalcDefinition calx04_definition;

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// mkdtemp needs a writable template, hence the char array: it replaces the XXXXXX in place and
// creates the folder, so every test object gets a folder no other run shares; if that fails the
// whole test binary aborts.
std::string temporary_folder()
{
    char folder[] = "/tmp/calx_cli_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return folder;
}

struct CliRun {
    int status;
    std::string out, err;
};

// Runs the command line in this process with an empty standard input, collecting the exit status
// and both output streams as strings.
CliRun run(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out, err;
    const int status = run_command_line(args, in, out, err);
    return {status, out.str(), err.str()};
}

// TearDown puts the shared settings back to false, 0 and no progress stream, since a run with
// --lang ja or --choice, or a test that installs a progress stream, would otherwise carry them
// into the next test.
class CommandLineFiles : public ::testing::Test {
protected:
    void TearDown() override
    {
        japanese = false;
        choice = 0;
        set_progress_output(nullptr);
    }
    std::string folder = temporary_folder();
};

// The result texts are those of mpmath (tests/reference/generate_cli_files.py):
// G(p,z) is the upper incomplete gamma function of parameter z at the limit p.
TEST_F(CommandLineFiles, SaveWritesTheLinesOfTheShellsSave)
{
    // Each case's arguments are appended after "gamma --save path", and every case writes to the
    // same path, so each save must replace the previous file completely.
    const struct {
        std::vector<std::string> args;
        std::string bytes;
    } cases[] = {
        {{"--choice", "1", "p=1", "re=3", "im=-0.25"},
         "INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)\r\n"
         "   p = 1\r\n"
         "   Re(z) = 3\r\n"
         "   Im(z) = -0.25\r\n"
         "   Re(G(p,z)) = 1.763921E+00\r\n"
         "   Im(G(p,z)) = -4.685173E-01\r\n"},
        // "複素ガンマ関数 G(z)" in code page 932; G(0.5) = sqrt(pi), and p is
        // left out while the choice is 0.
        {{"re=0.5", "--lang", "ja"},
         "\x95\xa1\x91\x66\x83\x4b\x83\x93\x83\x7d\x8a\xd6\x90\x94 G(z)\r\n"
         "   Re(z) = 0.5\r\n"
         "   Im(z) = 0\r\n"
         "   Re(G(z)) = 1.772454E+00\r\n"
         "   Im(G(z)) = 0E+00\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = folder + "/result.txt";
        std::vector<std::string> args = {"gamma", "--save", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun result = run(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(read_file(path), c.bytes);
        // The confirmation goes to standard error, leaving standard output free.
        EXPECT_EQ(result.err, result_saved_message(path) + "\n");
    }
}

TEST_F(CommandLineFiles, JapaneseFilesAreInShiftJis)
{
    const std::string path = folder + "/ja.txt";
    ASSERT_EQ(run({"gamma", "re=1", "--lang", "ja", "--save", path}).status, 0);
    // "複素ガンマ関数 G(z)" in code page 932
    const std::string title = "\x95\xa1\x91\x66\x83\x4b\x83\x93\x83\x7d\x8a\xd6\x90\x94 G(z)\r\n";
    // Only the title is compared, which is enough to show the encoding the file is written in.
    EXPECT_EQ(read_file(path).substr(0, title.size()), title);
}

TEST_F(CommandLineFiles, TabulateWritesTheShellsTable)
{
    const std::string path = folder + "/table.xls";
    // MIN -1, MAX 1 and N 10 give a step of (1 - (-1)) / 10 = 0.2 and so 11 rows; standard output
    // stays empty and the confirmation goes to standard error.
    const CliRun result = run({"gamma", "--choice", "1", "p=1", "re=2", "--tabulate", "im", "-1", "1", "10",
                               "--output", path});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, table_saved_message(path) + "\n");
    // G(1, 2+iy) for y = -1, -0.8, ..., 1: the title, p above the table, the
    // column heads, then one row a point with tabs between the columns.
    const std::string expected =
        "INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)\r\n"
        "\r\n"
        " p = 1\r\n"
        "\r\n"
        " Re(z)\t Im(z)\t Re(G(p,z))\t Im(G(p,z))\r\n"
        "2\t-1\t 4.616282E-01\t-4.670460E-01\r\n"
        "2\t-0.8\t 5.508957E-01\t-4.059206E-01\r\n"
        "2\t-0.6\t 6.274335E-01\t-3.246048E-01\r\n"
        "2\t-0.4\t 6.861821E-01\t-2.265077E-01\r\n"
        "2\t-0.2\t 7.231442E-01\t-1.163896E-01\r\n"
        "2\t0\t 7.357589E-01\t 0.000000E+00\r\n"
        "2\t0.2\t 7.231442E-01\t 1.163896E-01\r\n"
        "2\t0.4\t 6.861821E-01\t 2.265077E-01\r\n"
        "2\t0.6\t 6.274335E-01\t 3.246048E-01\r\n"
        "2\t0.8\t 5.508957E-01\t 4.059206E-01\r\n"
        "2\t1\t 4.616282E-01\t 4.670460E-01\r\n";
    EXPECT_EQ(read_file(path), expected);
}

TEST_F(CommandLineFiles, TablesShowTheFixedInputsAsGiven)
{
    const std::string path = folder + "/exact.xls";
    // Both fixed inputs have more digits than a double's six-digit result format would show, so
    // they test that the preamble and the rows repeat the inputs as typed.
    const CliRun result = run({"gamma", "--choice", "1", "p=0.1234567890123", "re=0.5000000000000001", "--tabulate",
                               "im", "-1", "1", "10", "--output", path});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string content = read_file(path);
    EXPECT_NE(content.find("\r\n p = 0.1234567890123\r\n"), std::string::npos) << content;
    const std::string head = "\t Im(G(p,z))\r\n";
    int rows = 0;
    // Walks from the byte after the column heads to each byte that follows a '\n'; the loop ends
    // when start lands exactly on content.size(), just past the final line's '\n'. The 19 bytes
    // are the 18 characters of "0.5000000000000001" plus the tab.
    for (std::size_t start = content.find(head) + head.size(); start < content.size();
         start = content.find('\n', start) + 1, ++rows) {
        EXPECT_EQ(content.substr(start, 19), "0.5000000000000001\t") << "row " << rows;
    }
    EXPECT_EQ(rows, 11);
}

// Raises an interrupt, as Ctrl-C would, when the progress of the given point
// is shown.
class InterruptingProgress : public std::streambuf {
public:
    explicit InterruptingProgress(int point) : point(point) {}
    int points_shown = 0;

protected:
    int overflow(int c) override
    {
        if (c == '\r' && ++points_shown == point) std::raise(SIGINT);
        // Returning the character rather than EOF reports the write as successful, so the progress
        // stream never enters a failed state.
        return c;
    }

private:
    int point;
};

TEST_F(CommandLineFiles, CtrlCStopsAfterTheCurrentRowAndKeepsTheRows)
{
    InterruptingProgress interrupter(3);
    std::ostream progress(&interrupter);
    set_progress_output(&progress);
    const std::string path = folder + "/stopped.xls";
    const CliRun result = run({"gamma", "re=1", "--tabulate", "im", "-1", "1", "100", "--output", path});
    // 130 is the shell convention of 128 plus SIGINT's number 2.
    EXPECT_EQ(result.status, 130);
    EXPECT_EQ(result.err, "The calculation has been interrupted.\n");
    // Title, empty line, head, then the three rows shown and the one during
    // which the interrupt came.
    const std::string content = read_file(path);
    int lines = 0;
    for (char c : content) lines += c == '\n';
    EXPECT_EQ(lines, 3 + 4);
    // The interrupt comes at the third point, yet a fourth is shown: the row being computed when
    // Ctrl-C came is finished before the table stops.
    EXPECT_EQ(interrupter.points_shown, 4);
    // std::signal returns the action it replaces, so SIG_DFL here shows the table put back the
    // default action; the call also leaves SIGINT at its default for the tests that follow.
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_DFL) << "the interrupt handler is removed after the table";
}

// calx04 whose evaluation of the given point ends with `interrupts` Ctrl-Cs,
// which come while that point's row is computed.
struct InterruptPlan {
    int point = 0;
    int interrupts = 1;
    int evaluations = 0;
    void (*action_after)(int) = nullptr;  // SIGINT's action after the Ctrl-Cs
};
InterruptPlan plan;

// Evaluates the point for real first, so the row has its result, then raises the planned Ctrl-Cs
// synchronously after the plan.point-th evaluation.
void interrupted_evaluate(const double* values, int choice)
{
    calx04_definition.evaluate(values, choice);
    if (++plan.evaluations != plan.point) return;
    for (int k = 0; k < plan.interrupts; ++k) std::raise(SIGINT);
    // std::signal offers no way to read an action without replacing it, so it is swapped for
    // SIG_IGN and put straight back, recording what a further Ctrl-C would do at this moment.
    plan.action_after = std::signal(SIGINT, SIG_IGN);
    std::signal(SIGINT, plan.action_after);
}

class InterruptedTable : public CommandLineFiles {
protected:
    // The members definition and path are set before SetUp runs, and path can use folder because
    // the base class member is initialised first. The three box texts and the output path take the
    // place of what a dialog would have supplied.
    void SetUp() override
    {
        definition.evaluate = interrupted_evaluate;
        plan = InterruptPlan();
        const std::string boxes[] = {"", "1", "0"};
        set_box_texts(boxes, 3);
        set_output_path(path);
        choice = 0;
    }
    void TearDown() override
    {
        // Some tests leave SIGINT at SIG_IGN or at whatever the table installed; restoring the
        // default keeps later tests from inheriting it.
        std::signal(SIGINT, SIG_DFL);
        CommandLineFiles::TearDown();
    }
    // Im(z) of G(1 + i Im(z)) from -1 to 1 in 10 steps.
    FileOutcome run_table() { return tabulate(definition, {1, 10, -1, 1, false}); }
    int rows() const
    {
        const std::string content = read_file(path);
        int lines = 0;
        for (char c : content) lines += c == '\n';
        // Subtracts the three lines that are not rows; a file that was never written reads as
        // empty and gives -3.
        return lines - 3;  // title, empty line, column heads
    }
    CalcDefinition definition = calx04_definition;
    std::string path = folder + "/table.xls";
};

TEST_F(InterruptedTable, StopsAfterTheRowInProgress)
{
    plan.point = 3;
    // With point 3 the third evaluation is interrupted, yet its row is still written, and no
    // fourth evaluation starts.
    EXPECT_EQ(run_table(), FileOutcome::interrupted);
    EXPECT_EQ(plan.evaluations, 3);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(last_message(), "The calculation has been interrupted.");
    EXPECT_EQ(plan.action_after, SIG_DFL) << "a second Ctrl-C acts as without a table";
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_DFL);
}

// A second Ctrl-C ends the process, so the table runs in a forked child and the parent checks how
// it died; _exit keeps the child from running the test framework's exit handlers.
TEST_F(InterruptedTable, ASecondCtrlCEndsTheToolAtOnceWithoutATornRow)
{
    plan.point = 3;
    plan.interrupts = 2;
    const pid_t child = fork();
    if (child == 0) {
        run_table();
        _exit(0);
    }
    int how = 0;
    waitpid(child, &how, 0);
    ASSERT_TRUE(WIFSIGNALED(how)) << "exit status " << WEXITSTATUS(how);
    EXPECT_EQ(WTERMSIG(how), SIGINT);
    // The child dies while the third row is in progress, so only two rows are in the file, and the
    // final byte being '\n' shows no row was left half-written.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(read_file(path).back(), '\n');
}

TEST_F(InterruptedTable, AJobStartedWithCtrlCIgnoredKeepsItIgnored)
{
    // A job started with SIGINT ignored must keep ignoring it, so the raised interrupts have no
    // effect and all 11 rows are written.
    std::signal(SIGINT, SIG_IGN);
    plan.point = 3;
    EXPECT_EQ(run_table(), FileOutcome::written);
    EXPECT_EQ(rows(), 11);
    EXPECT_EQ(plan.action_after, SIG_IGN) << "ignored while the table runs";
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_IGN) << "and after it";
}

TEST_F(CommandLineFiles, ExitStatusesAndMessages)
{
    const std::string full = folder + "/full.txt";
    // Every write to /dev/full fails for lack of space, so a save through this link reaches the
    // step where writing fails.
    ASSERT_EQ(symlink("/dev/full", full.c_str()), 0);
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;  // the start of standard error
    } cases[] = {
        {{"gamma", "re=1", "--save", folder + "/a.text"}, 2, "Assign a file with TXT extension."},
        {{"gamma", "re=1", "--save", folder + "/missing/a.txt"}, 1, "Unable to create a file to save the result."},
        {{"gamma", "re=1", "--save", full}, 1, "Unable to write the result to the file\n  " + full + "."},
        {{"gamma", "re=1", "--save", folder + "/a\x1b.txt"}, 0,
         "The result has been saved in the file\n  " + folder + "/a\\x1b.txt.\n"},
        {{"gamma", "--save", folder + "/b.txt"}, 2, "No numerical value in the Editbox (Re(z):)!"},
        {{"gamma", "re=1", "--tabulate", "im", "-1", "1", "10", "--output", folder + "/a.txt"}, 2,
         "Assign a file with XLS extension."},
        {{"gamma", "re=1", "--tabulate", "im", "1", "-1", "10", "--output", folder + "/a.xls"}, 2,
         "Improper value(s) inputted to edit-box(es) of dialog-box."},
        {{"gamma", "re=1", "--tabulate", "im", "", "1", "10", "--output", folder + "/a.xls"}, 2,
         "Improper value(s) inputted to edit-box(es) of dialog-box."},
        {{"gamma", "--tabulate", "im", "-1", "1", "10", "--output", folder + "/a.xls"}, 2,
         "No numerical value in the Editbox (Re(z):)!"},
        {{"gamma", "re=1", "--tabulate", "im", "-1", "1", "30", "--output", folder + "/a.xls"}, 2,
         "calx: the number of divisions N is 10, 20, 50, 100, 200, 500 or 1000"},
        {{"gamma", "re=1", "--tabulate", "p", "0", "1", "10", "--output", folder + "/a.xls"}, 2,
         "calx: --tabulate of calx04 varies re or im"},
        {{"gamma", "re=1", "--tabulate", "im", "0", "x", "10", "--output", folder + "/a.xls"}, 2,
         "calx: MAX is not a number: 'x'"},
        {{"gamma", "re=1", "--tabulate", "im", "-1", "1", "10"}, 2, "calx: --tabulate and --output FILE.xls go together"},
        {{"gamma", "re=1", "--save", folder + "/c.txt", "--batch"}, 2, "calx: --batch writes no file"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.message;
        // Only the start of standard error is compared, so messages may continue with further
        // lines.
        EXPECT_EQ(result.err.substr(0, c.message.size()), c.message);
    }
    // None of the refused tables may create a.xls, so reading it gives the empty string of a file
    // that does not exist.
    EXPECT_EQ(read_file(folder + "/a.xls"), "") << "no refused table leaves a file";
    struct stat link {};
    // lstat inspects the link itself rather than following it to /dev/full.
    EXPECT_EQ(lstat(full.c_str(), &link), 0) << "a failed save removes only a plain file, not a link";
    EXPECT_TRUE(S_ISLNK(link.st_mode));
}

}  // namespace
