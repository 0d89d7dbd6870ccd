#pragma once
// What the ten search levels differ in, one row a level: the level picture,
// the ten hidden objects (picture, bar icon, design point) and the two scenes
// the level leads to by itself (its own fresh copy for a restart, and its
// evidence scene once everything is found). Everything else about a search
// scene is the same in every level (SearchScene).
//
// The table is a constant: names are stored in the rows, so a row outlives
// every scene that reads it and no scene owns any of it.

#include <array>
#include <cstddef>

#include "engine/core/Geometry.h"
#include "game/common/SceneChange.h"

inline constexpr std::size_t kSearchLevelCount = 10;
inline constexpr std::size_t kObjectsPerLevel = 10;

// A picture file name held by value, so a row can be built at compile time.
struct PictureName {
    std::array<char, 24> text{};
    constexpr const char* c_str() const { return text.data(); }
};

struct SearchLevelRow {
    const char* levelPicture = nullptr;
    // Object k (0-based here) is tested k-th, dims icon k and sets found flag k.
    std::array<PictureName, kObjectsPerLevel> objectPictures{};
    std::array<PictureName, kObjectsPerLevel> iconPictures{};
    // Centres of the hidden objects, in design units (1024 x 768, y up).
    std::array<engine::Point, kObjectsPerLevel> objectPoints{};
    // This level's createScene: a restart opens the level afresh.
    game::SceneFactory restart = nullptr;
    // The level's evidence scene, opened after the tenth find.
    game::SceneFactory evidence = nullptr;
};

// Row N-1 is level N.
extern const std::array<SearchLevelRow, kSearchLevelCount> searchLevels;
