/*
 * Passes the arguments after the program name, both standard streams, and whether standard error
 * is a terminal, to runScanCommand.
 */
#include <iostream>
#include <unistd.h>

#include "scan_command.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return runScanCommand(args, std::cout, std::cerr, ::isatty(STDERR_FILENO) != 0);
}
