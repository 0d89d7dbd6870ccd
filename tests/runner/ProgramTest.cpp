// The program run in-process, as main() runs it: options, the script check,
// the headless run, exit statuses and what goes to each stream.

#include "host/desktop/Program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Differs from the 0, 1 and 2 the tests expect, so an Outcome that was never filled cannot
    // pass.
    int status = -1;
    std::string out;
    std::string err;
};

Outcome runDetective(const std::vector<std::string>& args, const std::string& stdinText = {}) {
    std::istringstream in(stdinText);
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = host::runProgram(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The script name - makes the program read standard input, which saves writing a file for each
// script; extra options follow it.
Outcome runScript(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--script", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runDetective(args, script);
}

// Owns a fresh folder and deletes it with its contents when the test ends, also when an ASSERT
// leaves the test early.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer that ends in them;
        // the finished name is stored only once it has succeeded.
        std::string pattern = (fs::temp_directory_path() / "runner_tests_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload is used because a destructor must not throw; a folder that
        // cannot be removed is left behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, perhaps while the other object still uses
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// A final newline adds no empty entry, so back() on the result is the last line of text written.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Program, VersionPrintsTheProjectVersion) {
    const Outcome run = runDetective({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("detective ") + DETECTIVE_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(Program, HelpGoesToStandardOutput) {
    const Outcome run = runDetective({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: detective", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string stdinText;
    const char* message;  // standard error must hold it
};

// The rows with a state command on standard input would print a trace if the script ran, so an
// empty output proves that the options were checked first. In BadScriptLine two good lines come
// before the bad third one, and even they must not run.
const UsageCase usageCases[] = {
    {"UnknownOption", {"--frobnicate"}, "", "detective: unknown option '--frobnicate'"},
    {"BadWindowSize", {"--headless", "--script", "-", "--window", "0x0"}, "state\n", "--window: '0x0'"},
    {"MissingAssetFolder", {"--headless", "--script", "-", "--assets", "/no/such/pack"}, "state\n",
     "--assets: '/no/such/pack' is not a folder"},
    {"StoreInAMissingFolder", {"--headless", "--script", "-", "--store", "/no/such/folder/store"}, "state\n",
     "--store: the folder '/no/such/folder' does not exist"},
    {"StoreThatIsAFolder", {"--headless", "--script", "-", "--store", "/"}, "state\n", "--store: '/' is a folder"},
    {"MissingScriptFile", {"--headless", "--script", "/no/such.script"}, "",
     "--script: '/no/such.script' cannot be opened"},
    {"ScriptThatIsAFolder", {"--headless", "--script", "/"}, "", "--script: '/' is a folder"},
    {"BadScriptLine", {"--headless", "--script", "-"}, "state\nframes 1\nteleport\nstate\n",
     "script:3: unknown command 'teleport'"},
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, ExitTwoWithAMessageAndRunNothing) {
    const Outcome run = runDetective(GetParam().args, GetParam().stdinText);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "nothing may run";
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Program, UsageErrors, ::testing::ValuesIn(usageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Program, AScriptThatRunsToItsEndExitsZero) {
    const Outcome run = runScript("frames 3\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> trace = lines(run.out);
    ASSERT_FALSE(trace.empty());
    // rfind with position 0 matches only at the start of the string, so this is a starts-with
    // test. Three frames have run, so the state line carries frame 3.
    EXPECT_EQ(trace.back().rfind("3 state scene=", 0), 0u) << trace.back();
}

// Only the frames commands move the count: 2 + 2 + 1 = 5, with nothing added for background and
// foreground.
TEST(Program, EveryTraceLineHasAFrameAChannelAndText) {
    const Outcome run = runScript("frames 2\nbackground\nframes 2\nforeground\nframes 1\nstate\n");
    ASSERT_EQ(run.status, 0) << run.err;
    long previous = 0;
    for (const std::string& line : lines(run.out)) {
        const size_t first = line.find(' ');
        ASSERT_NE(first, std::string::npos) << line;
        ASSERT_NE(line.find(' ', first + 1), std::string::npos) << line;
        const long frame = std::stol(line.substr(0, first));
        EXPECT_GE(frame, previous) << "frames never go back: " << line;
        previous = frame;
    }
    EXPECT_EQ(previous, 5);
}

TEST(Program, AScreenshotThatCannotBeWrittenStopsTheRunWithStatusOne) {
    // The first state still runs; after the failed screenshot neither the frame nor the second
    // state may leave a line, so the error at frame 0 must be last.
    const Outcome run = runScript("state\nscreenshot /no/such/folder/shot.png\nframes 1\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("script:2: screenshot /no/such/folder/shot.png could not be written"), std::string::npos)
        << run.err;
    const std::vector<std::string> trace = lines(run.out);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().rfind("0 error screenshot", 0), 0u) << "nothing after the failure: " << trace.back();
}

TEST(Program, TheSameScriptGivesTheSameTraceByteForByte) {
    // Mixes touches, waits and a pause, so that a value taken from the wall clock or left over
    // from the first run could show as a difference.
    const std::string script =
        "frames 5\ntap 512 384\ndown 1 100 100\nmove 1 150 120\nup 1 200 140\nwait 0.25\n"
        "background\nframes 3\nforeground\nframes 2\ncancel 2 5 5\nstate\nwait 2\nstate\n";
    const Outcome first = runScript(script);
    const Outcome second = runScript(script);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_GT(first.out.size(), 0u);
    EXPECT_EQ(first.out, second.out);
}

// Width and height from a PNG's header.
std::pair<unsigned, unsigned> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed, so bytes that a missing or short file cannot supply read as 0.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the highest byte first. Width starts at byte 16, after the 8-byte
    // signature and the first chunk's length and type, and height at 20; bytes 0 0 2 128 give 2 *
    // 256 + 128 = 640.
    const auto word = [&](int at) {
        return unsigned(header[at]) << 24 | unsigned(header[at + 1]) << 16 | unsigned(header[at + 2]) << 8 |
               unsigned(header[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(Program, TheWindowSizeIsTheGamesViewSize) {
    // Before the first frame nothing is drawn but the cleared view, at the
    // size of the view the game made at launch.
    TempFolder folder;
    const fs::path shot = folder / "view.png";
    const Outcome run = runScript("screenshot " + shot.string() + "\n", {"--window", "640x360"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(pngSize(shot), (std::pair<unsigned, unsigned>{640, 360}));
}

TEST(Program, HeadlessUsesTheStoreFileItIsGiven) {
    TempFolder folder;
    const fs::path store = folder / "store";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program opens it.
    std::ofstream(store) << "get_Hints=7\n";
    const Outcome run = runScript("frames 1\nstate\n", {"--store", store.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("0 log 7\n"), std::string::npos) << "the launch reads HINTS from the store:\n" << run.out;
    EXPECT_NE(run.out.find("1 state scene=HelloWorld HINTS=7 "), std::string::npos) << run.out;
}

TEST(Program, AnUnreadableStoreIsReportedInTheTrace) {
    TempFolder folder;
    const fs::path store = folder / "store";
    std::ofstream(store) << "this is not key=integer\n";
    const Outcome run = runScript("state\n", {"--store", store.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Reported while the session is made, before the trace writer is set up:
    // it must still reach standard output, first.
    ASSERT_EQ(run.out.rfind("0 error store " + store.string(), 0), 0u) << run.out;
    EXPECT_NE(run.out.find("HINTS=0"), std::string::npos);
}

TEST(Program, HeadlessWithoutAStoreFileStartsEmptyAndWritesNothing) {
    TempFolder folder;
    const std::string home = (folder / "home").string();
    const char* oldHome = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    // An absolute XDG_DATA_HOME would be preferred to HOME, and the check below would then watch
    // the wrong folder.
    unsetenv("XDG_DATA_HOME");
    const Outcome run = runScript("frames 1\nstate\n");
    // Restored before the ASSERT, which leaves the test at once when it fails.
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("0 log 0\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(home)) << "a headless run leaves nothing in the user's folder";
}

}  // namespace
