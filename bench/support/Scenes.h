#pragma once
// The scenes the benchmarks measure, each opened straight in a running game
// session (after start() and a first frame) and played to the moment that is
// measured. Every helper changes the scene directly, so the scene it opens is
// fresh: the same calls give the same scene, particles included, frame for
// frame.
//
// The busiest search scene is level 1 a moment after a quick streak of play:
// four hints spent (four hint effects, which glow for ever), nine of the ten
// objects found (nine bursts, nine "+10" labels flying) and three touches on
// nothing (three red "-5" labels flying). For kBusyFrames frames from then on
// every label is still in flight; the level keeps running, since one object
// is still hidden.

#include <functional>
#include <string>
#include <vector>

#include "host/session/GameSession.h"

namespace bench {

inline constexpr int kBusyFrames = 20;

// Replaces the running scene with `factory`'s at once and runs the frame
// that brings it in.
void openScene(host::GameSession& session, std::unique_ptr<engine::Scene> (*factory)());

// Opens a fresh level 1 and plays the streak; false, with the reason, when
// the scene did not end up as described (a missing picture, a moved object).
bool playToBusyMoment(host::GameSession& session, std::string* why = nullptr);

// The scenes whose draw calls are counted, each with its way in.
struct SceneVisit {
    std::string name;
    std::function<bool(host::GameSession&)> open;  // false: did not get there
};
const std::vector<SceneVisit>& sceneVisits();

}  // namespace bench
