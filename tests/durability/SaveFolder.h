#pragma once
// An empty temporary folder for one save file, removed with everything in it
// when the test ends, and the few ways a test looks at what a crash left there.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace durability {

namespace fs = std::filesystem;

class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (fs::temp_directory_path() / "store-durability-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        folder_ = pattern;
    }
    ~SaveFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const fs::path& path() const { return folder_; }
    fs::path file(const std::string& name) const { return folder_ / name; }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path folder_;
};

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What one save of round n holds: every value follows from the hint count, so
// a file that mixed two saves shows at once.
inline std::map<std::string, int> savedValuesFor(int n) {
    return {{"get_Hints", n}, {"MUSIC", n % 2}, {"Score1", n * 7 % 100000}, {"level_complit", n % 10 + 1}};
}

}  // namespace durability
