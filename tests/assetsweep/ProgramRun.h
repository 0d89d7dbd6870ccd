#pragma once
// Runs a program with its standard output and error going to files, and
// waits for it. Nothing of the program's output passes through a shell.

#include <filesystem>
#include <string>
#include <vector>

namespace assetsweep {

struct ProgramOutcome {
    bool started = false;
    bool exited = false;  // false: killed by a signal
    int status = -1;      // the exit status, or the signal
    std::string error;    // why it could not be started
};

ProgramOutcome runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& out, const std::filesystem::path& err);

std::string describe(const ProgramOutcome& outcome);

}  // namespace assetsweep
