/*
 * Runs engine actions on nodes frame by frame and compares position, scale, rotation and opacity
 * with values worked out by hand. Steps are 1/60 s except in the long pulse test, so a duration in
 * seconds times 60 gives the frame an action should end in. Two tests feed tables of cases through
 * a shared runner, which builds an action, hands it to a new node and steps the scene from
 * checkpoint to checkpoint. The others drive the scene manager themselves, to cover the moment an
 * action starts, moves that overlap, scenes that enter and leave, and drift over many rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::Engine;
using engine::FadeOut;
using engine::MoveTo;
using engine::Node;
using engine::Repeat;
using engine::RepeatForever;
using engine::RotateBy;
using engine::ScaleTo;
using engine::Sequence;

using MakeAction = std::function<std::unique_ptr<engine::Action>()>;

// Everything an action can change on a node; the defaults are where each
// node of these tests starts.
struct Pose {
    float x = 100, y = 100, sx = 1, sy = 1, rotation = 30;
    int opacity = 255;
};

Pose poseOf(const Node& node) {
    // The order must match the members of Pose: the first five are all floats, so two swapped
    // values would still compile.
    return {node.getPosition().x, node.getPosition().y, node.getScaleX(), node.getScaleY(), node.getRotation(),
            node.getOpacity()};
}

void place(Node& node, const Pose& pose) {
    node.setPosition(pose.x, pose.y);
    node.setScaleX(pose.sx);
    node.setScaleY(pose.sy);
    node.setRotation(pose.rotation);
    // Pose keeps opacity as an int, so a value outside 0 to 255 would wrap here: 256 would become
    // 0.
    node.setOpacity(static_cast<std::uint8_t>(pose.opacity));
}

// End values must be exact; values on the way may differ by rounding.
void expectPose(const Node& node, const Pose& want, bool exact) {
    // The whole pose is compared, so an action that also disturbs a property it should leave alone
    // fails too.
    const Pose got = poseOf(node);
    if (exact) {
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.sx, want.sx);
        EXPECT_EQ(got.sy, want.sy);
        EXPECT_EQ(got.rotation, want.rotation);
        EXPECT_EQ(got.opacity, want.opacity);
    } else {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
        EXPECT_NEAR(got.sx, want.sx, 1e-4);
        EXPECT_NEAR(got.sy, want.sy, 1e-4);
        EXPECT_NEAR(got.rotation, want.rotation, 1e-3);
        // Opacity moves in whole steps, so a half-way fade from 255, 127.5, may come out as 127 or
        // 128.
        EXPECT_NEAR(got.opacity, want.opacity, 1);
    }
}

class ActionsTest : public ::testing::Test {
protected:
    Engine engine;
    // Not owned: the scene made in runScene() holds the layer, so this pointer is good only while
    // that scene lives.
    engine::Layer* layer = nullptr;

    // A running scene to put nodes in.
    void runScene() {
        auto scene = engine::Scene::create();
        layer = scene->addChild(std::make_unique<engine::Layer>());
        engine.sceneManager().runWithScene(std::move(scene));
        // One step with the scene in place, so nodes added afterwards join a scene that is already
        // running and their frame counts start from zero.
        frame();
    }
    Node* freshNode(const Pose& pose = {}) {
        Node* node = layer->addChild(std::make_unique<Node>());
        place(*node, pose);
        return node;
    }
    void frame() { engine.sceneManager().step(1.0 / 60.0); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

struct Checkpoint {
    int frame;  // frames since the action was run
    // Fields left out take the defaults of Pose, not the case's start pose: {.x = 200} also
    // demands y = 100, rotation 30 and opacity 255.
    Pose pose;
    bool exact = false;
};

struct TimingCase {
    const char* name;
    // A factory rather than an action, because the action is a unique_ptr: the const table can't
    // give it away, and an initializer list can't copy it.
    MakeAction make;
    // In rising order of frame, since the runner only steps forward. The last one should reach
    // doneAt, or the end of the action goes unchecked.
    std::vector<Checkpoint> checkpoints;
    int doneAt;  // the frame it ends in; 0: never
    Pose start = {};
};

// The fixture's helpers are protected, so this free function gets them as callbacks from the test
// bodies.
void runTimingCases(const std::vector<TimingCase>& cases, const std::function<Node*(const Pose&)>& freshNode,
                    const std::function<void()>& frame) {
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = freshNode(c.start);
        node->runAction(c.make());
        int at = 0;
        for (const Checkpoint& point : c.checkpoints) {
            while (at < point.frame) {
                frame();
                ++at;
                if (c.doneAt > 0) {
                    // The action must be gone within frame doneAt itself, not one later: with
                    // doneAt 60 the node still has one action after frame 59 and none after frame
                    // 60.
                    EXPECT_EQ(node->numberOfRunningActions(), at < c.doneAt ? 1u : 0u) << at;
                }
            }
            SCOPED_TRACE("frame " + std::to_string(point.frame));
            expectPose(*node, point.pose, point.exact);
        }
        if (c.doneAt == 0) {
            EXPECT_EQ(node->numberOfRunningActions(), 1u);
        }
    }
}

TEST_F(ActionsTest, IntervalActionsTakeTheirDurationAndLandExactly) {
    runScene();
    // Values run linearly from the start pose. The move covers (200, 100) in 60 frames, so frame
    // 30 stands at (200, 150), and frame 90 shows that it stays put once finished. The fade has
    // 255 / 60 = 4.25 left at frame 59, within 1 of 4. Rotation isn't wrapped: 30 - 45 gives -15,
    // not 345.
    const std::vector<TimingCase> cases = {
        {"move to",
         [] { return MoveTo::create(1.0f, {300, 200}); },
         {{1, {.x = 100 + 200 / 60.0f, .y = 100 + 100 / 60.0f}},
          {30, {.x = 200, .y = 150}},
          {59, {.x = 300 - 200 / 60.0f, .y = 200 - 100 / 60.0f}},
          {60, {.x = 300, .y = 200}, true},
          {90, {.x = 300, .y = 200}, true}},
         60},
        {"scale to one factor",
         [] { return ScaleTo::create(0.5f, 2.0f); },
         {{15, {.sx = 1.5f, .sy = 1.5f}}, {30, {.sx = 2, .sy = 2}, true}},
         30},
        {"scale to x and y",
         [] { return ScaleTo::create(0.5f, 2.0f, 0.5f); },
         {{15, {.sx = 1.5f, .sy = 0.75f}}, {29, {.sx = 2 - 1 / 30.0f, .sy = 0.5f + 0.5f / 30}},
          {30, {.sx = 2, .sy = 0.5f}, true}},
         30},
        {"scale to zero",
         [] { return ScaleTo::create(0.1f, 0.0f); },
         {{3, {.sx = 0.5f, .sy = 0.5f}}, {6, {.sx = 0, .sy = 0}, true}},
         6},
        {"fade out",
         [] { return FadeOut::create(1.0f); },
         {{30, {.opacity = 128}}, {59, {.opacity = 4}}, {60, {.opacity = 0}, true}},
         60},
        {"rotate by",
         [] { return RotateBy::create(0.25f, 90); },
         {{5, {.rotation = 60}}, {15, {.rotation = 120}, true}},
         15},
        {"rotate back",
         [] { return RotateBy::create(1.0f, -45); },
         {{30, {.rotation = 7.5f}}, {60, {.rotation = -15}, true}},
         60},
    };
    runTimingCases(cases, [this](const Pose& p) { return freshNode(p); }, [this] { frame(); });
}

TEST_F(ActionsTest, SequencesAndRepeatsLastTheSumOfTheirParts) {
    runScene();
    // An instant part takes no frame of its own: after the instant fade, frame 1 already shows the
    // move's first step, 100 / 30. The stretched button starts at 1.25 by 0.9375 but ends at
    // 1.09375 on both axes, because the one-factor ScaleTo sets x and y alike.
    const std::vector<TimingCase> cases = {
        {"move then an instant fade",
         [] { return Sequence::create(MoveTo::create(0.5f, {200, 100}), FadeOut::create(0)); },
         {{29, {.x = 200 - 100 / 30.0f}}, {30, {.x = 200, .opacity = 0}, true}},
         30},
        {"instant fade then a move",
         [] { return Sequence::create(FadeOut::create(0), MoveTo::create(0.5f, {200, 100})); },
         {{1, {.x = 100 + 100 / 30.0f, .opacity = 0}}, {30, {.x = 200, .opacity = 0}, true}},
         30},
        {"pop: scale up then back",
         [] { return Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.0f)); },
         {{6, {.sx = 1.2f, .sy = 1.2f}, true}, {9, {.sx = 1.1f, .sy = 1.1f}}, {12, {.sx = 1, .sy = 1}, true}},
         12},
        {"pop on a button stretched for 1280 x 720",
         [] { return Sequence::create(ScaleTo::create(0.1f, 1.3125f), ScaleTo::create(0.1f, 1.09375f)); },
         {{6, {.sx = 1.3125f, .sy = 1.3125f}, true}, {12, {.sx = 1.09375f, .sy = 1.09375f}, true}},
         12,
         {.sx = 1.25f, .sy = 0.9375f}},
        {"repeat a rotation three times",
         [] { return Repeat::create(RotateBy::create(0.25f, 90), 3); },
         {{15, {.rotation = 120}}, {30, {.rotation = 210}}, {45, {.rotation = 300}, true}},
         45},
        {"repeat a there-and-back move twice",
         [] {
             // Both targets are absolute, so every round must take its start from where the node
             // then stands: 100 to 200 by frame 30, back by 60, and the same again by 120.
             // RotateBy adds up instead: in the endless case below, 600 frames are 20 rounds of
             // 180, hence 30 + 3600.
             return Repeat::create(
                 Sequence::create(MoveTo::create(0.5f, {200, 100}), MoveTo::create(0.5f, {100, 100})), 2);
         },
         {{30, {.x = 200}}, {45, {.x = 150}}, {60, {.x = 100}}, {90, {.x = 200}}, {120, {.x = 100}, true}},
         120},
        {"repeat for ever",
         [] { return RepeatForever::create(RotateBy::create(0.5f, 180)); },
         {{30, {.rotation = 210}}, {45, {.rotation = 300}}, {600, {.rotation = 30 + 3600}}},
         0},
    };
    runTimingCases(cases, [this](const Pose& p) { return freshNode(p); }, [this] { frame(); });
}

TEST_F(ActionsTest, ActionStartsFromTheNodeAsItIsWhenItFirstAdvances) {
    struct Case {
        const char* name;
        MakeAction make;
        std::function<void(Node&)> afterRun;  // changes made before the first frame
        int frame;
        Pose expected;
    };
    // The expected values tell the two possible starts apart. The move goes from 40 to 160 and is
    // at 100 half-way; had it taken its start when it was run, at x = 100, it would be at 130.
    // Likewise the scale would be 2 instead of 2.5, and the rotation 120 instead of 100.
    const std::vector<Case> cases = {
        {"move", [] { return MoveTo::create(1.0f, {160, 100}); }, [](Node& n) { n.setPosition(40, 100); }, 30,
         {.x = 100}},
        {"scale", [] { return ScaleTo::create(1.0f, 3.0f); }, [](Node& n) { n.setScale(2); }, 30,
         {.sx = 2.5f, .sy = 2.5f}},
        {"fade", [] { return FadeOut::create(1.0f); }, [](Node& n) { n.setOpacity(200); }, 30, {.opacity = 100}},
        {"rotate", [] { return RotateBy::create(1.0f, 90); }, [](Node& n) { n.setRotation(10); }, 60,
         {.rotation = 100}},
    };
    // Covers both orders: the action is run before the scene has started, or on a node in a scene
    // that has already stepped. The scene is moved away once in either case, and the layer pointer
    // stays good because only ownership changes hands.
    for (const bool inSetUp : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inSetUp ? " run in set-up" : " run on a running node"));
            Engine local;
            auto scene = engine::Scene::create();
            auto* l = scene->addChild(std::make_unique<engine::Layer>());
            if (!inSetUp) {
                local.sceneManager().runWithScene(std::move(scene));
                local.sceneManager().step(1.0 / 60);
            }
            Node* node = l->addChild(std::make_unique<Node>());
            place(*node, {});
            node->runAction(c.make());
            c.afterRun(*node);
            if (inSetUp) local.sceneManager().runWithScene(std::move(scene));
            for (int f = 0; f < c.frame; ++f) local.sceneManager().step(1.0 / 60);
            expectPose(*node, c.expected, false);
        }
    }
}

// Runs one action from a timer, as a scene's delayed effects do.
class Launcher final : public Node {
public:
    MakeAction make;
    // Takes the float that a timer callback is given and ignores it. make must be set before the
    // timer fires, as calling an empty std::function throws.
    void launch(float) { runAction(make()); }
};

TEST_F(ActionsTest, ActionRunFromATimerFirstAdvancesInTheNextFrame) {
    runScene();
    auto* node = layer->addChild(std::make_unique<Launcher>());
    place(*node, {});
    node->make = [] { return MoveTo::create(0.5f, {130, 100}); };
    node->scheduleOnce(&Launcher::launch, 0.5f);
    frames(30);  // the timer fires in the 30th frame; the move has not stepped
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    expectPose(*node, {}, true);
    frame();
    expectPose(*node, {.x = 101}, false);
    // The move covers 30 units in 30 frames, one per frame. These bring it to its 29th step, so it
    // must still be running; the next frame lands it.
    frames(28);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frame();
    expectPose(*node, {.x = 130}, true);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, TwoMovesOnOneNodeAddUp) {
    struct Case {
        const char* name;
        engine::Point firstTarget, secondTarget;
        int secondAfter;  // frames after the first
        std::vector<Checkpoint> checkpoints;
    };
    // Each move starts from where the node stood when it was run: the second,
    // run 15 frames into the first, from x = 30.
    const std::vector<Case> cases = {
        {"started together", {120, 0}, {0, 60}, 0,
         {{30, {.x = 60, .y = 30}}, {60, {.x = 120, .y = 60}}, {200, {.x = 120, .y = 60}}}},
        {"crossing, 15 frames apart", {120, 0}, {0, 60}, 15,
         {{60, {.x = 97.5f, .y = 45}}, {75, {.x = 90, .y = 60}}, {200, {.x = 90, .y = 60}}}},
        {"same target, 15 frames apart", {120, 0}, {120, 0}, 15,
         {{60, {.x = 187.5f, .y = 0}}, {75, {.x = 210, .y = 0}}, {200, {.x = 210, .y = 0}}}},
    };
    runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = freshNode({.x = 0, .y = 0});
        node->runAction(MoveTo::create(1.0f, c.firstTarget));
        int at = 0;
        // The counter carries on into the checkpoints below, whose frames therefore count from the
        // first move.
        for (; at < c.secondAfter; ++at) frame();
        node->runAction(MoveTo::create(1.0f, c.secondTarget));
        for (const Checkpoint& point : c.checkpoints) {
            for (; at < point.frame; ++at) frame();
            SCOPED_TRACE(point.frame);
            EXPECT_NEAR(node->getPosition().x, point.pose.x, 1e-3);
            EXPECT_NEAR(node->getPosition().y, point.pose.y, 1e-3);
        }
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, ActionsAdvanceOnlyWhileTheirSceneRunsAndStopWhenItLeaves) {
    runScene();  // another scene runs first
    auto scene = engine::Scene::create();
    Node* node = scene->addChild(std::make_unique<Node>());
    place(*node, {});
    node->runAction(MoveTo::create(1.0f, {160, 100}));
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 60)));
    // The scene isn't running yet, so even 100 frames must leave the node exactly as placed.
    frames(100);
    expectPose(*node, {}, true);

    engine.sceneManager().runWithScene(std::move(scene));
    frames(30);
    expectPose(*node, {.x = 130, .rotation = 60}, false);
    frames(30);
    expectPose(*node, {.x = 160, .rotation = 90}, false);
    // The move ended in this frame; what remains is the endless rotation.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    // During a fade out of it the rotation goes on; then it is dropped.
    engine.sceneManager().replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
    // The fade lasts 30 frames, and at one degree per frame the rotation gets from 90 to 119 in
    // the first 29. The manager is asked for the count from here on, since the node belongs to the
    // scene that is leaving.
    frames(29);
    expectPose(*node, {.x = 160, .rotation = 119}, false);
    EXPECT_EQ(engine.actionManager().count(), 1u);
    frame();
    EXPECT_EQ(engine.actionManager().count(), 0u);
}

TEST_F(ActionsTest, PulseStaysInPhaseOverManyRounds) {
    // Two-second rounds: 0.8 up to 1.2 in one second, back down in the next.
    auto expectedScale = [](double seconds) {
        // For example 0.5 s and 1.5 s both give 1.0, once on the way up and once on the way down.
        const double phase = std::fmod(seconds, 2.0);
        return phase < 1.0 ? 0.8 + 0.4 * phase : 1.2 - 0.4 * (phase - 1.0);
    };
    // A step of 0.03 s doesn't divide a second, so parts end in mid-step and the time left over
    // must pass to the next part. Step 34 is at 1.02 s and expects 1.2 - 0.4 * 0.02 = 1.192;
    // stopping at 1.2 there would already miss the limit of 1e-4.
    for (const double dt : {1.0 / 60.0, 0.03}) {
        SCOPED_TRACE(dt);
        Engine local;
        auto scene = engine::Scene::create();
        Node* node = scene->addChild(std::make_unique<Node>());
        node->setScale(0.8f);
        node->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 1.2f), ScaleTo::create(1.0f, 0.8f))));
        local.sceneManager().runWithScene(std::move(scene));
        const long rounds = 200;
        // Rounded, because the division may fall just under a whole number and a plain cast would
        // lose a step. This gives 24000 steps of 1/60 s and 13333 of 0.03 s.
        const long steps = static_cast<long>(std::lround(rounds * 2.0 / dt));
        double worst = 0;
        for (long k = 1; k <= steps; ++k) {
            local.sceneManager().step(dt);
            // The time is k * dt and not a running sum, so the expected value gathers no rounding
            // error of its own. Keeping the worst difference gives one check per step size instead
            // of thousands.
            worst = std::max(worst, std::abs(node->getScaleX() - expectedScale(k * dt)));
        }
        EXPECT_LT(worst, 1e-4);
    }
}

}  // namespace
