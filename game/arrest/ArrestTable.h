#pragma once
// What the ten arrest scenes differ in, one row a level (row 0 is level 1):
// the criminal picture, whether the results board asks for a full-screen
// advertisement, and where the board's restart and next-level buttons lead.
// The home button, the pictures, positions, timings and the star bands are
// the same in every level (ArrestScene).

#include <array>

#include "game/common/SceneChange.h"

namespace game {

struct ArrestLevel {
    const char* criminalPicture;
    bool showsFullscreenAd;
    SceneFactory restartScene;  // the same level's search scene
    float restartFadeSeconds;   // 0: a direct replacement
    SceneFactory nextLevelScene;
    float nextLevelFadeSeconds;
};

inline constexpr int kArrestLevelCount = 10;

// Constants for the life of the program: the scenes keep references to rows.
extern const std::array<ArrestLevel, kArrestLevelCount> arrestLevels;

}  // namespace game
