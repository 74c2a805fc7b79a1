// The calx tool as a process: what it does when its standard output or its
// file cannot take the bytes (a full disk, a file-size limit).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs calx with the arguments in `folder`, the text on standard input and
// standard output going to `stdout_path`; with `file_limit`, files larger
// than that many bytes cannot be written (as `ulimit -f` does).
ToolRun run_tool(const std::string& folder, const std::vector<std::string>& args, const std::string& input,
                 const std::string& stdout_path, rlim_t file_limit = RLIM_INFINITY)
{
    const std::string input_path = folder + "/stdin";
    const std::string err_path = folder + "/stderr";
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
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        const rlimit limit = {file_limit, file_limit};
        if (file_limit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int how = 0;
    waitpid(child, &how, 0);
    const bool exited = WIFEXITED(how);
    return {exited, exited ? WEXITSTATUS(how) : WTERMSIG(how), read_file(err_path)};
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

}  // namespace
