#include <csignal>
#include <cstdio>
#include <iostream>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli_platform.h"
#include "command_line.h"

namespace {

bool is_terminal(std::FILE* stream)
{
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Past a file-size limit (ulimit -f) a write then fails instead of
    // ending the program, and the failure is reported as a full disk is.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (is_terminal(stderr)) set_progress_output(&std::cerr);
    return run_command_line(args, std::cin, std::cout, std::cerr);
}
