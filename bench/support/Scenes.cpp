/*
 * Drives a game session into the scenes to be measured, by opening a scene directly, sending
 * touches and letting time pass. sceneVisits lists the ways in, and playToBusyMoment plays the one
 * that needs a series of touches. Each way in ends with a check that the expected layer or board
 * is there, so that a benchmark does not measure the wrong scene. The touch points and waits
 * depend on the game's layout and timing and must change with them.
 */
#include "bench/support/Scenes.h"

#include "game/app/Globals.h"
#include "game/arrest/ArrestLevels.h"
#include "game/common/SceneChange.h"
#include "game/evidence/EvidenceLevels.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/select_Screen.h"
#include "game/search/SearchLevels.h"

namespace bench {
namespace {

// Window points of level 1's buttons and blank spots (a 1024 x 768 window is
// the design space itself).
constexpr engine::Point kHintButton{520, 77};
constexpr engine::Point kPauseButton{645, 141};
// One blank spot for each miss; playToBusyMoment's limit of three misses is the length of this
// array.
constexpr engine::Point kNothingHere[] = {{300, 700}, {700, 700}, {150, 650}};
constexpr int kHintsSpent = 4;
constexpr int kObjectsFound = 9;

void tap(host::GameSession& session, engine::Point p) { session.tap(p.x, p.y); }

// Always returns false, so a caller can set the reason and leave in one statement; why may be
// null.
bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// A layer of the right type is not enough: during a transition two scenes may be drawn, which
// would spoil the count.
template <class Layer>
bool runningIs(host::GameSession& session) {
    return session.runningLayerAs<Layer>() != nullptr && !session.engine().sceneManager().isInTransition();
}

}  // namespace

// The frame must run before this returns, as callers ask for the new running layer straight
// afterwards.
void openScene(host::GameSession& session, std::unique_ptr<engine::Scene> (*factory)()) {
    game::changeScene(factory(), 0);
    session.frame();
}

bool playToBusyMoment(host::GameSession& session, std::string* why) {
    // Hints come from the store, empty here: give the player some to spend.
    HINTS = 15;
    openScene(session, &Level1::createScene);
    auto* level = session.runningLayerAs<Level1>();
    if (!level) return fail(why, "level 1 did not open");
    const auto& objects = searchLevels[0].objectPoints;
    int misses = 0;
    // Up to two touches a frame, so that the streak is over before the first
    // label lands.
    for (int k = 0; k < kObjectsFound; ++k) {
        if (k < kHintsSpent) tap(session, kHintButton);
        tap(session, objects[static_cast<size_t>(k)]);
        // Touches on nothing start once the hints are spent: k = 4, 6 and 8 give the three misses,
        // so no frame gets more than two touches.
        if (k >= kHintsSpent && k % 2 == 0 && misses < 3) tap(session, kNothingHere[misses++]);
        session.frame();
    }
    // Checks the game's own count, since a tap that hit nothing raises no error here.
    if (level->foundCount != kObjectsFound)
        return fail(why, "level 1 found " + std::to_string(level->foundCount) + " objects, expected " +
                             std::to_string(kObjectsFound));
    // 15 - 4 leaves 11; any other number means a tap on the hint button did not take, or took more
    // than one.
    if (HINTS != 15 - kHintsSpent) return fail(why, "the hints were not spent");
    if (misses != 3) return fail(why, "the streak made " + std::to_string(misses) + " misses");
    return true;
}

// Built on the first call and shared from then on. Each entry opens its own scene, so none starts
// from the scene the one before it left.
const std::vector<SceneVisit>& sceneVisits() {
    static const std::vector<SceneVisit> visits = {
        {"title", [](host::GameSession& s) {
             openScene(s, &HelloWorld::createScene);
             s.wait(2.0);  // the buttons have grown in
             return runningIs<HelloWorld>(s);
         }},
        {"level select", [](host::GameSession& s) {
             openScene(s, &select_Screen::createScene);
             s.wait(0.5);
             return runningIs<select_Screen>(s);
         }},
        {"search", [](host::GameSession& s) {
             openScene(s, &Level1::createScene);
             s.wait(1.0);
             return runningIs<Level1>(s);
         }},
        {"search, busiest", [](host::GameSession& s) {
             if (!playToBusyMoment(s)) return false;
             // 10 of the 20 frames in which the labels are still flying.
             s.frames(kBusyFrames / 2);  // the bursts at their thickest
             return runningIs<Level1>(s);
         }},
        {"pause board", [](host::GameSession& s) {
             openScene(s, &Level1::createScene);
             s.wait(1.0);
             tap(s, kPauseButton);
             s.wait(0.5);
             auto* level = s.runningLayerAs<Level1>();
             // The board is part of the level's layer, so its pointer is checked and not just the
             // layer's type.
             return level && level->pauseBg != nullptr;
         }},
        {"game-over board", [](host::GameSession& s) {
             openScene(s, &Level1::createScene);
             // One second past the 120 of the clock.
             s.wait(121.0);  // the two-minute clock runs out
             auto* level = s.runningLayerAs<Level1>();
             return level && level->gameOverBg != nullptr;
         }},
        {"evidence", [](host::GameSession& s) {
             openScene(s, &Level1_1::createScene);
             s.wait(1.0);
             return runningIs<Level1_1>(s);
         }},
        {"arrest with board", [](host::GameSession& s) {
             openScene(s, &Level1_2::createScene);
             s.wait(3.5);
             auto* arrest = s.runningLayerAs<Level1_2>();
             return arrest && arrest->completeBg != nullptr;
         }},
    };
    return visits;
}

}  // namespace bench
