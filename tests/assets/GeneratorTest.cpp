// The generator itself: it makes the same bytes on every run, and when it
// cannot do its job it says which file is at fault and exits non-zero.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PackFiles.h"

namespace {

namespace fs = std::filesystem;

// An exit code of -1 stands for a run that gave none: the pipe could not be opened, or the command
// did not exit normally.
struct Outcome {
    int exitCode;
    std::string output;
};

Outcome runGenerator(const std::string& folder, const std::string& font) {
    // The single quotes keep a path with spaces as one argument. A quote inside an argument is not
    // escaped, which the command line test below relies on. Joining stderr to stdout lets the
    // tests search the error messages in the output.
    const std::string command = "'" + std::string(ASSET_PACK_TOOL) + "' '" + folder + "' '" + font + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot start " + command};
    std::string output;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // The loop above has read to the end of the output, so the child cannot be left blocked on a
    // full pipe while pclose waits for it.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder of this test's own, removed afterwards.
class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's
        // folders.
        scratch_ = fs::temp_directory_path() /
                   ("asset-pack-test-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id and test name may have left.
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path scratch_;
};

TEST_F(Generator, WritesTheSameBytesOnEveryRun) {
    const fs::path again = scratch_ / "pack";
    const Outcome run = runGenerator(again.string(), DETECTIVE_TEST_FONT);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::path built = packtest::PackFiles::built().folder();
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), built);
        ASSERT_TRUE(fs::exists(again / relative)) << relative << " was not written again";
        // Comparing inside EXPECT_TRUE keeps the files' raw bytes out of the failure message.
        EXPECT_TRUE(contents(entry.path()) == contents(again / relative)) << relative << " differs between runs";
        ++files;
    }
    size_t rewritten = 0;
    // The loop above finds files that are missing or differ; this count finds extra ones in the
    // new pack. Each regular file adds 1, each folder 0.
    for (const auto& entry : fs::recursive_directory_iterator(again)) rewritten += entry.is_regular_file();
    EXPECT_EQ(rewritten, files);
}

TEST_F(Generator, AMissingFontIsNamedAndNothingIsWritten) {
    const std::string font = (scratch_ / "no such font.ttf").string();
    const Outcome run = runGenerator((scratch_ / "pack").string(), font);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(font), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(scratch_ / "pack" / "manifest.txt"));
}

TEST_F(Generator, AFolderItCannotWriteIsNamed) {
    const fs::path blocker = scratch_ / "in the way";
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // generator tries to make a folder beneath it.
    std::ofstream(blocker) << "a file, not a folder";
    const std::string folder = (blocker / "pack").string();
    const Outcome run = runGenerator(folder, DETECTIVE_TEST_FONT);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(folder), std::string::npos) << run.output;
}

TEST_F(Generator, AFileItCannotReplaceIsNamed) {
    // A folder where the pack's first picture would go blocks that one write.
    const fs::path folder = scratch_ / "pack";
    fs::create_directories(folder / "mainscreen_bg.png");
    const Outcome run = runGenerator(folder.string(), DETECTIVE_TEST_FONT);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("mainscreen_bg.png"), std::string::npos) << run.output;
    // The manifest must be absent after a failed write, so its presence cannot suggest a complete
    // pack.
    EXPECT_FALSE(fs::exists(folder / "manifest.txt"));
}

TEST_F(Generator, ABadCommandLineShowsTheUsage) {
    // The quotes in this argument split it inside the shell command: the tool receives
    // "only-one-argument" and two empty strings, three arguments in place of the usual two.
    const Outcome run = runGenerator("only-one-argument' '", "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("usage"), std::string::npos) << run.output;
}

}  // namespace
