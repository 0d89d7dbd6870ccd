#pragma once
// The game's 32 scene classes as the trace names them, and the family and
// level each belongs to. Random play counts them and aims its touches by them.

#include <array>
#include <string>
#include <string_view>

namespace randomplay {

enum class Family { Title, Select, Search, Evidence, Arrest, Unknown };

struct SceneKind {
    Family family = Family::Unknown;
    int level = 0;  // 1..10 for the three level families, else 0
};

inline constexpr int kLevels = 10;
inline constexpr int kSceneClassCount = 2 + 3 * kLevels;

// Title, select, then the levels' search, evidence and arrest classes.
const std::array<std::string, kSceneClassCount>& sceneClassNames();

// "Level3" -> search 3, "Level3_1" -> evidence 3, "Level10_2" -> arrest 10.
SceneKind classifyScene(std::string_view className);

// The class name of a family's scene of a level (title and select ignore it).
std::string sceneClassName(Family family, int level);

}  // namespace randomplay
