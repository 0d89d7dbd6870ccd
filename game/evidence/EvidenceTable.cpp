#include "game/evidence/EvidenceTable.h"

#include <algorithm>

#include "game/arrest/ArrestLevels.h"

namespace game {
namespace {

// The first six levels fade into the arrest; from level 7 on the next button
// cuts straight to it.
constexpr float kHalfSecondFade = 0.5f;
constexpr float kDirect = 0.0f;

}  // namespace

constexpr std::array<EvidenceLevel, kEvidenceLevelCount> evidenceLevels{{
    //              evidence picture     next button leads to      scene change
    /* Level1_1  */ {"Cup_evidance.png", &Level1_2::createScene,  kHalfSecondFade},
    /* Level2_1  */ {"Ring.png",         &Level2_2::createScene,  kHalfSecondFade},
    /* Level3_1  */ {"Key.png",          &Level3_2::createScene,  kHalfSecondFade},
    /* Level4_1  */ {"Helmet.png",       &Level4_2::createScene,  kHalfSecondFade},
    /* Level5_1  */ {"Cap.png",          &Level5_2::createScene,  kHalfSecondFade},
    /* Level6_1  */ {"Chess.png",        &Level6_2::createScene,  kHalfSecondFade},
    /* Level7_1  */ {"Twiester.png",     &Level7_2::createScene,  kDirect},
    /* Level8_1  */ {"Ashtray.png",      &Level8_2::createScene,  kDirect},
    /* Level9_1  */ {"Old-Paper.png",    &Level9_2::createScene,  kDirect},
    /* Level10_1 */ {"Bottle.png",       &Level10_2::createScene, kDirect},
}};

// A row left out would be zero-filled silently: every level must have its own.
// (Function addresses cannot be compared at compile time under the
// sanitizers, so the picture stands for the row; the tests check the rest.)
static_assert(std::ranges::count_if(evidenceLevels, [](const EvidenceLevel& row) {
                  return row.evidencePicture != nullptr;
              }) == kEvidenceLevelCount,
              "one complete row for each of the ten evidence scenes");

}  // namespace game
