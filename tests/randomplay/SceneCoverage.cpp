/*
 * Keeps one count for each scene class, stored at the class's position in sceneClassNames(), and a
 * single count for names not on that list. Recording and looking up both find the slot by name,
 * while the listing, summing and printing methods walk the slots in list order. Two objects can be
 * added slot by slot because a position means the same class in both.
 */
#include "tests/randomplay/SceneCoverage.h"

#include <algorithm>
#include <cstdio>

namespace randomplay {
namespace {

int indexOf(std::string_view className) {
    const auto& names = sceneClassNames();
    const auto found = std::find(names.begin(), names.end(), className);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void SceneCoverage::entered(std::string_view className) {
    const int i = indexOf(className);
    if (i < 0)
        ++unknown_;
    else
        ++counts_[static_cast<size_t>(i)];
}

// An unlisted name reads as 0 here, even when entered() has counted it among the unknown entries.
long SceneCoverage::count(std::string_view className) const {
    const int i = indexOf(className);
    return i < 0 ? 0 : counts_[static_cast<size_t>(i)];
}

std::vector<std::string> SceneCoverage::unreached() const {
    std::vector<std::string> missing;
    for (size_t i = 0; i < counts_.size(); ++i)
        if (counts_[i] == 0) missing.push_back(sceneClassNames()[i]);
    return missing;
}

void SceneCoverage::add(const SceneCoverage& other) {
    for (size_t i = 0; i < counts_.size(); ++i) counts_[i] += other.counts_[i];
    unknown_ += other.unknown_;
}

std::string SceneCoverage::table() const {
    std::string text;
    for (size_t i = 0; i < counts_.size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "  %-14s %ld\n", sceneClassNames()[i].c_str(), counts_[i]);
        text += line;
    }
    return text;
}

}  // namespace randomplay
