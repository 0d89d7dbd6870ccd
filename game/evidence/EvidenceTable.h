#pragma once
// What the ten evidence scenes differ in, one row a level (row 0 is level 1):
// the evidence picture, and the way on that the next button takes to the
// level's arrest scene. Everything else about the scene is the same in every
// level (EvidenceScene).

#include <array>

#include "game/common/SceneChange.h"

namespace game {

struct EvidenceLevel {
    const char* evidencePicture;
    SceneFactory arrestScene;
    float arrestFadeSeconds;  // 0: the arrest scene replaces this one directly
};

inline constexpr int kEvidenceLevelCount = 10;

// Constants for the life of the program: the scenes keep references to rows.
extern const std::array<EvidenceLevel, kEvidenceLevelCount> evidenceLevels;

}  // namespace game
