#pragma once
// Runs a program as a child process and times it from just before the fork:
// to the moment a file it writes is closed in its working folder (seen through
// inotify), and to its exit, with its peak resident memory from wait4. On
// seeing the file the child can be asked to stop (SIGTERM), for programs
// that would otherwise run on (a game window).

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct ChildSpec {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::vector<std::string> env;    // "NAME=VALUE", added to (or replacing in) ours
    std::filesystem::path folder;    // its working folder, watched for the file
    // Stops at the first file whose name starts and ends so; empty: no wait.
    std::string filePrefix;
    std::string fileSuffix;
    bool terminateOnFile = false;
    double timeoutSeconds = 20;
};

struct ChildTimes {
    double toFileMs = -1;  // -1: never seen
    double toExitMs = -1;
    long peakRssKb = 0;
    int exitStatus = -1;   // the status, or 128 + signal
    std::string error;     // set when it could not be run or timed out
};

ChildTimes runChild(const ChildSpec& spec);

}  // namespace bench
