// The calx tool as a process: what it does when its standard output or its
// file cannot take the bytes (a full disk, a file-size limit).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string temporary_folder()
{
    char folder[] = "/tmp/calx_process_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return folder;
}

struct ToolRun {
    bool exited;      // ended by exit, not by a signal
    int status;       // the exit status, or the signal that ended it
    std::string err;  // standard error
};

// A limit on the size of the files the tool writes, as `ulimit -f` sets it;
// a write beyond it raises SIGXFSZ, which ends a process unless ignored.
struct FileLimit {
    rlim_t bytes;
    bool signal_ignored;
};
constexpr FileLimit no_file_limit = {RLIM_INFINITY, false};

// Runs calx with the arguments in `folder`, the text on standard input and
// standard output going to `stdout_path`.
ToolRun run_tool(const std::string& folder, const std::vector<std::string>& args, const std::string& input,
                 const std::string& stdout_path, FileLimit file_limit = no_file_limit)
{
    const std::string input_path = folder + "/stdin";
    // Standard error goes through a pipe, which a file-size limit spares.
    int err_pipe[2];
    if (pipe(err_pipe) != 0) std::abort();
    std::ofstream(input_path, std::ios::binary) << input;
    std::vector<char*> argv;
    std::string tool = CALX_TOOL;
    argv.push_back(&tool[0]);
    std::vector<std::string> words = args;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input_path.c_str(), O_RDONLY);
        const int out = open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err_pipe[1], 2);
        close(err_pipe[0]);
        const rlimit limit = {file_limit.bytes, file_limit.bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        std::signal(SIGXFSZ, file_limit.signal_ignored ? SIG_IGN : SIG_DFL);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(err_pipe[1]);
    std::string err;
    char buffer[4096];
    for (ssize_t n; (n = read(err_pipe[0], buffer, sizeof buffer)) > 0;) err.append(buffer, n);
    close(err_pipe[0]);
    int how = 0;
    waitpid(child, &how, 0);
    const bool exited = WIFEXITED(how);
    return {exited, exited ? WEXITSTATUS(how) : WTERMSIG(how), err};
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int k = 0; k < times; ++k) all += text;
    return all;
}

class ToolProcess : public ::testing::Test {
protected:
    std::string folder = temporary_folder();
};

TEST_F(ToolProcess, AFullStandardOutputIsReportedWithStatus1)
{
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"gamma", "re=1"}, ""},
        {{"list"}, ""},
        {{"--help"}, ""},
        {{"gamma", "--batch"}, "re=1\nre=2\n"},
        {{"gamma", "--batch"}, repeated("re=1\n", 100000)},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_tool(folder, c.args, c.input, "/dev/full");
        ASSERT_TRUE(run.exited) << c.args[0];
        EXPECT_EQ(run.status, 1) << c.args.back();
        EXPECT_EQ(run.err,
                  "calx: the results could not be written to standard output; what it received is incomplete\n")
            << c.args.back();
    }
}

// The bytes of the table that the command writes when nothing stops it, and
// where each of its lines ends.
struct Table {
    std::string bytes;
    std::vector<std::size_t> line_ends;  // offsets just after each CR LF
    std::size_t head_lines;              // title, empty line, preamble, column heads
};

Table whole_table(const std::string& folder, const std::vector<std::string>& args)
{
    const ToolRun run = run_tool(folder, args, "", "/dev/null");
    EXPECT_EQ(run.status, 0) << run.err;
    Table table{read_file(folder + "/table.xls"), {}, 0};
    std::size_t start = 0;
    for (std::size_t end; (end = table.bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        // The column heads are the first line with a tab.
        const bool tab = table.bytes.substr(start, end - start).find('\t') != std::string::npos;
        if (table.head_lines == 0 && tab) table.head_lines = table.line_ends.size() + 1;
        table.line_ends.push_back(end + 2);
    }
    return table;
}

const std::vector<std::string> table_args = {"gamma", "re=1", "--tabulate", "im", "-1", "1", "10", "--output",
                                             "table.xls"};

TEST_F(ToolProcess, ATableThatOutgrowsItsDiskKeepsOnlyItsCompleteLines)
{
    const Table table = whole_table(folder, table_args);
    ASSERT_EQ(table.line_ends.size(), table.head_lines + 11);
    const std::size_t head_end = table.line_ends[table.head_lines - 1];
    const auto after_rows = [&](int rows) { return table.line_ends[table.head_lines - 1 + rows]; };
    const std::string failed = "Unable to write the result to the file\n  table.xls.\n";
    const struct {
        rlim_t limit;
        std::size_t kept;  // bytes left in the file
        std::string message;
    } cases[] = {
        {after_rows(2) + 5, after_rows(2), "The file keeps the head of the table and its first 2 rows."},
        {after_rows(1), after_rows(1), "The file keeps the head of the table and its first 1 row."},
        {after_rows(1) - 1, after_rows(0), "The file keeps the head of the table and no rows."},
        {head_end - 3, 0, "The file has been left empty."},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_tool(folder, table_args, "", "/dev/null", {c.limit, true});
        ASSERT_TRUE(run.exited) << c.limit;
        EXPECT_EQ(run.status, 1) << c.limit;
        EXPECT_EQ(run.err, failed + c.message + "\n");
        EXPECT_EQ(read_file(folder + "/table.xls"), table.bytes.substr(0, c.kept)) << c.message;
    }
}

TEST_F(ToolProcess, AFileSizeLimitIsReportedAsAFullDiskIs)
{
    const Table table = whole_table(folder, table_args);
    const std::size_t two_rows = table.line_ends[table.head_lines + 1];
    const ToolRun run = run_tool(folder, table_args, "", "/dev/null", {two_rows + 5, false});
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Unable to write the result to the file\n  table.xls.\n"
                       "The file keeps the head of the table and its first 2 rows.\n");
    EXPECT_EQ(read_file(folder + "/table.xls"), table.bytes.substr(0, two_rows));

}

// A Save is all or nothing: a write that fails halfway (here at a file-size
// limit of 20 bytes, inside the first line) removes the file it began,
// also where it replaced an older one.
TEST_F(ToolProcess, AFailedSaveLeavesNoIncompleteFile)
{
    const std::vector<std::string> save_args = {"gamma", "re=1", "--save", "result.txt"};
    const std::string path = folder + "/result.txt";
    for (const bool older_file : {false, true}) {
        if (older_file) std::ofstream(path, std::ios::binary) << "an older result";
        const ToolRun save = run_tool(folder, save_args, "", "/dev/null", {20, false});
        ASSERT_TRUE(save.exited) << "ended by signal " << save.status;
        EXPECT_EQ(save.status, 1);
        EXPECT_EQ(save.err, "Unable to write the result to the file\n  result.txt.\n");
        EXPECT_NE(access(path.c_str(), F_OK), 0) << "older file: " << older_file;
    }
    const ToolRun save = run_tool(folder, save_args, "", "/dev/null");
    EXPECT_EQ(save.status, 0) << save.err;
    EXPECT_EQ(read_file(path).substr(0, 29), "COMPLEX GAMMA FUNCTION G(z)\r\n");
}

}  // namespace
