/*
 * Checks how the default store file is chosen from two environment values passed as arguments, and
 * how its folder is made on disk. The first part is a table of plain strings; the second gives
 * each test its own temporary folder and removes it afterwards.
 */
#include "host/desktop/StoreLocation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace {

struct Case {
    const char* xdg;
    const char* home;
    const char* expected;  // null: no place
};

// An absolute xdg wins over home; a null, empty or relative xdg counts as unset. With neither
// usable there is no file, rather than a path relative to the current folder.
const Case cases[] = {
    {"/data", "/home/u", "/data/detective/store"},
    {nullptr, "/home/u", "/home/u/.local/share/detective/store"},
    {"", "/home/u", "/home/u/.local/share/detective/store"},
    {"relative/data", "/home/u", "/home/u/.local/share/detective/store"},
    {"/data", nullptr, "/data/detective/store"},
    {nullptr, nullptr, nullptr},
    {nullptr, "", nullptr},
    {"relative", "also/relative", nullptr},
};

class DefaultStoreFile : public ::testing::TestWithParam<Case> {};

TEST_P(DefaultStoreFile, FollowsTheXdgRules) {
    const Case& c = GetParam();
    const auto file = host::defaultStoreFile(c.xdg, c.home);
    if (c.expected) {
        ASSERT_TRUE(file);
        EXPECT_EQ(file->string(), c.expected);
    } else {
        EXPECT_FALSE(file) << file->string();
    }
}

INSTANTIATE_TEST_SUITE_P(StoreLocation, DefaultStoreFile, ::testing::ValuesIn(cases));

class StoreFolder : public ::testing::Test {
protected:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "store_folder_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root = pattern;
    }
    ~StoreFolder() override {
        std::error_code ignored;
        // A folder without write permission keeps its entries from being deleted, so the
        // permission comes back first; in tests that make no locked folder the error is ignored.
        std::filesystem::permissions(root / "locked", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
};

TEST_F(StoreFolder, IsMadeWithItsParentsAndMayExistAlready) {
    const std::filesystem::path file = root / "a" / "b" / "store";
    std::string why;
    EXPECT_TRUE(host::makeStoreFolder(file, why)) << why;
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    EXPECT_FALSE(std::filesystem::exists(file)) << "only the folder is made";
    EXPECT_TRUE(host::makeStoreFolder(file, why)) << why;
}

TEST_F(StoreFolder, ThatCannotBeMadeSaysWhy) {
    std::filesystem::create_directory(root / "locked");
    // Read and execute without write: the folder can be entered, but nothing can be created in it.
    std::filesystem::permissions(root / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    std::string why;
    EXPECT_FALSE(host::makeStoreFolder(root / "locked" / "detective" / "store", why));
    // The reason must mention the folder that stood in the way, not just that making the path
    // failed.
    EXPECT_NE(why.find("locked"), std::string::npos) << why;
}

TEST_F(StoreFolder, BlockedByAFileSaysWhy) {
    // Works for root too: a plain file where the folder should be.
    std::ofstream(root / "detective") << "not a folder";
    std::string why;
    EXPECT_FALSE(host::makeStoreFolder(root / "detective" / "store", why));
    EXPECT_NE(why.find("detective"), std::string::npos) << why;
}

}  // namespace
