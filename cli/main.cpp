#include <iostream>

#include "command_line.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return run_command_line(args, std::cin, std::cout, std::cerr);
}
