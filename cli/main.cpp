#include <iostream>
#include <unistd.h>

#include "cli_platform.h"
#include "command_line.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (isatty(STDERR_FILENO)) set_progress_output(&std::cerr);
    return run_command_line(args, std::cin, std::cout, std::cerr);
}
