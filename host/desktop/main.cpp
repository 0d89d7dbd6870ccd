// The detective program: the game in a window, or headless from a script.
// Everything lives in runProgram so tests can run it in-process.

#include <iostream>
#include <string>
#include <vector>

#include "host/desktop/Program.h"

int main(int argc, char** argv) {
    // The trace is written line by line; C++ streams unhooked from stdio
    // buffer it properly.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return host::runProgram(args, std::cin, std::cout, std::cerr);
}
