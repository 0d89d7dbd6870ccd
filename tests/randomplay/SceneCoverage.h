#pragma once
// How often each of the 32 scene classes started running in a run, counted
// from the trace's "scene enter CLASS" lines.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/randomplay/SceneClasses.h"

namespace randomplay {

class SceneCoverage {
public:
    // Counts an entry of the class; names outside the game's 32 are kept apart.
    void entered(std::string_view className);
    long count(std::string_view className) const;
    long count(Family family, int level) const { return count(sceneClassName(family, level)); }
    std::vector<std::string> unreached() const;
    long unknownEntries() const { return unknown_; }
    void add(const SceneCoverage& other);

    // One "CLASS COUNT" line a class, in the order of sceneClassNames().
    std::string table() const;

private:
    std::array<long, kSceneClassCount> counts_{};
    long unknown_ = 0;
};

}  // namespace randomplay
