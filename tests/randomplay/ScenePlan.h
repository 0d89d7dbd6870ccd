#pragma once
// What is worth touching in the running scene, read from the running layer's
// own public fields (so the boxes are the real ones, at any window size and
// at any moment of an animation), and how much the scene is waiting for time
// to pass. Random play aims most of its touches by this plan and, through the
// coverage so far, steers towards the levels reached least.

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "host/session/GameSession.h"
#include "tests/randomplay/SceneClasses.h"
#include "tests/randomplay/SceneCoverage.h"

namespace randomplay {

struct Aim {
    engine::Rect box;  // window points
    double weight = 1;
};

// The drag that plays a scene: from a box to a point (the evidence drag).
struct DragPlan {
    engine::Rect from;
    engine::Point to;
};

struct ScenePlan {
    SceneKind kind;  // Unknown while a fade runs (touches are dropped then)
    std::vector<Aim> taps;
    std::optional<DragPlan> drag;
    // 0 .. 1: how much the scene waits for time (a timer, a board to come).
    double waitBias = 0;
    // A search scene whose clock is counting down: long waits let it run out.
    bool clockRunning = false;
};

// The window box around a node's content, through every parent's transform.
engine::Rect worldBox(const engine::Node* node);

// The level whose three scenes have been reached least (1..10).
int wantedLevel(const SceneCoverage& coverage);

ScenePlan planScene(host::GameSession& session, const SceneCoverage& coverage);

}  // namespace randomplay
