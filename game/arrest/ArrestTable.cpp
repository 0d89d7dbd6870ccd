#include "game/arrest/ArrestTable.h"

#include <algorithm>

#include "game/menus/HelloWorld.h"
#include "game/search/SearchLevels.h"

namespace game {
namespace {

constexpr bool kAd = true;
constexpr bool kNoAd = false;
constexpr float kFade = 1.0f;   // one second through black
constexpr float kDirect = 0.0f;

}  // namespace

constexpr std::array<ArrestLevel, kArrestLevelCount> arrestLevels{{
    //               criminal picture  full-screen ad  restart button                  next-level button
    /* Level1_2  */ {"Criminal-1.png", kAd,            &Level1::createScene,  kFade,   &Level2::createScene,     kFade},
    /* Level2_2  */ {"Criminal-2.png", kAd,            &Level2::createScene,  kFade,   &Level3::createScene,     kFade},
    /* Level3_2  */ {"Criminal-3.png", kAd,            &Level3::createScene,  kFade,   &Level4::createScene,     kFade},
    /* Level4_2  */ {"Criminal-2.png", kAd,            &Level4::createScene,  kFade,   &Level5::createScene,     kFade},
    /* Level5_2  */ {"Criminal-1.png", kAd,            &Level5::createScene,  kFade,   &Level6::createScene,     kFade},
    /* Level6_2  */ {"Criminal-2.png", kAd,            &Level6::createScene,  kFade,   &Level7::createScene,     kFade},
    /* Level7_2  */ {"Criminal-3.png", kNoAd,          &Level7::createScene,  kFade,   &Level8::createScene,     kFade},
    /* Level8_2  */ {"Criminal-2.png", kAd,            &Level8::createScene,  kDirect, &Level9::createScene,     kFade},
    /* Level9_2  */ {"Criminal-2.png", kAd,            &Level9::createScene,  kDirect, &Level10::createScene,    kFade},
    /* Level10_2 */ {"Criminal-1.png", kAd,            &Level10::createScene, kDirect, &HelloWorld::createScene, kFade},
}};

// A row left out would be zero-filled silently: every level must have its own.
// (Function addresses cannot be compared at compile time under the
// sanitizers, so the picture stands for the row; the tests check the rest.)
static_assert(std::ranges::count_if(arrestLevels, [](const ArrestLevel& row) {
                  return row.criminalPicture != nullptr;
              }) == kArrestLevelCount,
              "one complete row for each of the ten arrest scenes");

}  // namespace game
