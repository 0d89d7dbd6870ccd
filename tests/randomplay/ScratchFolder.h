#pragma once
// A folder of its own for the running test case: CTest runs every case as a
// process of its own and in parallel, so store files and screenshots must
// never be shared between cases.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace randomplay {

inline std::filesystem::path scratchFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const std::filesystem::path folder = std::filesystem::path(RANDOMPLAY_SCRATCH_DIR) / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace randomplay
