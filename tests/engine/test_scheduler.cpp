/*
 * Checks when node timers fire by stepping an engine a sixtieth of a second at a time and
 * comparing the noted frame numbers with exact lists. Clock nodes record the frame of each call,
 * counted from 1 at the frame their scene enters, and may run a callback that schedules or cancels
 * timers from inside a call. The first-frame number is shared by all the clocks, so it has to be
 * set before a scene is run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::Engine;
using Frames = std::vector<long>;

// A node with two timer methods; each call notes the frame of the scene's run
// it came in (1 = the frame the scene entered).
class Clockwork : public engine::Node {
public:
    Frames a, b;
    std::function<void(Clockwork&)> onA, onB;
    // Shared by all clocks and kept between tests, so each run must set it again before its first
    // step.
    static long runFrame;  // the scene's first frame, set when it enters

    // The frame is noted before the callback runs, so a callback that looks at a.size() already
    // counts the present call.
    void tickA(float) {
        a.push_back(now());
        if (onA) onA(*this);
    }
    void tickB(float) {
        b.push_back(now());
        if (onB) onB(*this);
    }
    // Asks the current engine, so a test with its own engine relies on the newest one being
    // current. The entering frame has the same number as runFrame, which makes it 1.
    static long now() { return Engine::current().sceneManager().frames() - runFrame + 1; }
};
long Clockwork::runFrame = 0;

class SchedulerTest : public ::testing::Test {
protected:
    // Declared before the scene, so the engine exists when nodes are made and is destroyed after
    // them.
    Engine engine;
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    engine::Layer* layer = scene->addChild(std::make_unique<engine::Layer>());
    Clockwork* first = layer->addChild(std::make_unique<Clockwork>());
    Clockwork* second = layer->addChild(std::make_unique<Clockwork>());

    // Runs the scene: its first frame is frame 1 of what the clocks note.
    void enter() {
        // Read before the step, while the count is still the number of the frame in which the
        // scene will enter. The scene is then moved away, so this works once per test; the
        // pointers to its clocks stay valid while the manager keeps the scene.
        Clockwork::runFrame = engine.sceneManager().frames();
        engine.sceneManager().runWithScene(std::move(scene));
        frame();
    }
    void frame() { engine.sceneManager().step(1.0 / 60.0); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The multiples of `step` up to and including `upTo`: every(30, 90) is {30, 60, 90}.
    static Frames every(long step, long upTo) {
        Frames out;
        for (long f = step; f <= upTo; f += step) out.push_back(f);
        return out;
    }
};

// Intervals are met in whole frames: 0.025 s is one and a half frames, so the timer fires every
// second frame, and 0 fires in each one. Two minutes of frames would show rounding errors that
// build up, for instance in the 1200 calls of the 0.1 s timer.
TEST_F(SchedulerTest, RepeatingTimerFiresEachTimeItsIntervalHasPassedWithoutDrift) {
    struct Case {
        float interval;
        long framesApart;
    } cases[] = {{1.0f, 60}, {0.5f, 30}, {0.25f, 15}, {0.1f, 6}, {0.025f, 2}, {0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // A fresh engine per case starts at frame 0, which is why runFrame is set to 0 below.
        Engine local;
        auto s = engine::Scene::create();
        Clockwork* clock = s->addChild(std::make_unique<Clockwork>());
        clock->schedule(&Clockwork::tickA, c.interval);  // set before the scene enters
        Clockwork::runFrame = 0;
        local.sceneManager().runWithScene(std::move(s));
        const long total = 60 * 120;  // two minutes
        for (long f = 0; f < total; ++f) local.sceneManager().step(1.0 / 60.0);
        EXPECT_EQ(clock->a, every(c.framesApart, total));
        EXPECT_TRUE(clock->isScheduled(&Clockwork::tickA));
    }
}

TEST_F(SchedulerTest, OnceTimerFiresOnceAtItsDelayAndIsGone) {
    struct Case {
        float delay;
        long frame;
    } cases[] = {{1.0f, 60}, {0.5f, 30}, {2.0f, 120}, {0.1f, 6}, {0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        Engine local;
        auto s = engine::Scene::create();
        Clockwork* clock = s->addChild(std::make_unique<Clockwork>());
        clock->scheduleOnce(&Clockwork::tickA, c.delay);
        Clockwork::runFrame = 0;
        local.sceneManager().runWithScene(std::move(s));
        // Stops one frame short of the deadline, where the timer must still be pending; the next
        // step fires it.
        for (long f = 0; f < c.frame - 1; ++f) local.sceneManager().step(1.0 / 60.0);
        EXPECT_TRUE(clock->a.empty());
        EXPECT_TRUE(clock->isScheduled(&Clockwork::tickA));
        for (long f = 0; f < 400; ++f) local.sceneManager().step(1.0 / 60.0);
        EXPECT_EQ(clock->a, Frames{c.frame});
        EXPECT_FALSE(clock->isScheduled(&Clockwork::tickA));
        EXPECT_EQ(local.scheduler().timerCount(), 0u);
    }
}

// A second request for a pending once timer changes nothing, whether its delay is shorter or
// longer. The call comes at frame 60 in each case, even when 5 s are asked for at frame 59.
TEST_F(SchedulerTest, SchedulingAPendingOnceTimerAgainKeepsItsFirstDeadline) {
    struct Case {
        long askAgainAfter;  // frames of the scene's run; 0: in set-up
        float secondDelay;
    } cases[] = {{0, 1.0f}, {0, 0.1f}, {30, 1.0f}, {30, 0.1f}, {30, 3.0f}, {59, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.askAgainAfter) + " " + std::to_string(c.secondDelay));
        Engine local;
        auto s = engine::Scene::create();
        Clockwork* clock = s->addChild(std::make_unique<Clockwork>());
        clock->scheduleOnce(&Clockwork::tickA, 1.0f);
        if (c.askAgainAfter == 0) clock->scheduleOnce(&Clockwork::tickA, c.secondDelay);
        Clockwork::runFrame = 0;
        local.sceneManager().runWithScene(std::move(s));
        for (long f = 1; f <= 400; ++f) {
            local.sceneManager().step(1.0 / 60.0);
            if (f == c.askAgainAfter) clock->scheduleOnce(&Clockwork::tickA, c.secondDelay);
            ASSERT_LE(local.scheduler().timerCount(), 1u);
        }
        EXPECT_EQ(clock->a, Frames{60});
    }
}

// Unlike a once timer, a repeating one takes the new interval but keeps the time already counted.
// At frame 30, a change to 15 frames is overdue and fires at 31, then 46; a change to 120 frames
// fires at 120, not 150.
TEST_F(SchedulerTest, SchedulingARepeatingTimerAgainTakesTheNewInterval) {
    struct Case {
        const char* name;
        long changeAfter;  // frames of the scene's run; -1: from inside its first call
        float interval;
        Frames firstFive;
    } cases[] = {
        {"right after a call", 60, 0.5f, {60, 90, 120, 150, 180}},
        {"shorter, mid-interval", 30, 0.25f, {31, 46, 61, 76, 91}},
        {"longer, mid-interval", 30, 2.0f, {120, 240, 360, 480, 600}},
        {"from its own call", -1, 0.5f, {60, 90, 120, 150, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        auto s = engine::Scene::create();
        Clockwork* clock = s->addChild(std::make_unique<Clockwork>());
        clock->schedule(&Clockwork::tickA, 1.0f);
        if (c.changeAfter < 0)
            clock->onA = [&c](Clockwork& self) {
                // The size check limits the change to the first call.
                if (self.a.size() == 1) self.schedule(&Clockwork::tickA, c.interval);
            };
        Clockwork::runFrame = 0;
        local.sceneManager().runWithScene(std::move(s));
        for (long f = 1; f <= 600; ++f) {
            local.sceneManager().step(1.0 / 60.0);
            if (f == c.changeAfter) clock->schedule(&Clockwork::tickA, c.interval);
            ASSERT_EQ(local.scheduler().timerCount(), 1u);
        }
        ASSERT_GE(clock->a.size(), 5u);
        EXPECT_EQ(Frames(clock->a.begin(), clock->a.begin() + 5), c.firstFive);
    }
}

// Cancelling a timer while it is being called must be allowed, and the third call at frame 90 must
// be the last.
TEST_F(SchedulerTest, TimerCancelledFromItsOwnCallbackNeverFiresAgain) {
    first->schedule(&Clockwork::tickA, 0.5f);
    first->onA = [](Clockwork& self) {
        if (self.a.size() == 3) self.unschedule(&Clockwork::tickA);
    };
    enter();
    frames(600);
    EXPECT_EQ(first->a, (Frames{30, 60, 90}));
    EXPECT_FALSE(first->isScheduled(&Clockwork::tickA));
    EXPECT_EQ(engine.scheduler().timerCount(), 0u);
}

// By the time the callback runs, the once timer no longer counts as pending; otherwise the new
// request would be ignored. Thirty seconds give 30 calls at exact multiples of 60, so no frame is
// lost between links of the chain.
TEST_F(SchedulerTest, OnceTimerSchedulingItselfAgainFromItsCallbackKeepsTime) {
    // The clock of a level: each second schedules the next one.
    first->scheduleOnce(&Clockwork::tickA, 1.0f);
    first->onA = [](Clockwork& self) { self.scheduleOnce(&Clockwork::tickA, 1.0f); };
    enter();
    frames(60 * 30 - 1);
    EXPECT_EQ(first->a, every(60, 60 * 30));
    EXPECT_EQ(engine.scheduler().timerCount(), 1u);
}

TEST_F(SchedulerTest, CallbackMayCancelOrAddOtherTimersInTheSameFrame) {
    // At 0.5 s, the first clock cancels the second's timer due that very frame
    // and starts an every-frame timer, which first counts in the next frame.
    first->scheduleOnce(&Clockwork::tickA, 0.5f);
    second->scheduleOnce(&Clockwork::tickA, 0.5f);
    Clockwork* other = second;
    first->onA = [other](Clockwork& self) {
        other->unschedule(&Clockwork::tickA);
        self.schedule(&Clockwork::tickB, 0.0f);
    };
    enter();
    frames(32);
    EXPECT_EQ(first->a, Frames{30});
    EXPECT_TRUE(second->a.empty());
    EXPECT_EQ(first->b, (Frames{31, 32, 33}));
}

// The 200 frames run by the other scene must not count towards these timers, although they were
// set before those frames.
TEST_F(SchedulerTest, TimersSetBeforeTheSceneRunsStartCountingWhenItEnters) {
    first->scheduleOnce(&Clockwork::tickA, 1.0f);
    first->schedule(&Clockwork::tickB, 0.5f);
    // Another scene runs for a while; this one is built but not yet asked for.
    engine.sceneManager().runWithScene(engine::Scene::create());
    frames(200);
    EXPECT_TRUE(first->a.empty());
    EXPECT_TRUE(first->b.empty());
    enter();
    frames(119);
    EXPECT_EQ(first->a, Frames{60});
    EXPECT_EQ(first->b, (Frames{30, 60, 90, 120}));
}

// Three timers run for 60 frames, then a half-second fade adds 30 more. The scene ticks through
// the last fade frame, giving 90 calls, and leaves no timer behind.
TEST_F(SchedulerTest, TimersOfALeavingSceneStopForGood) {
    first->schedule(&Clockwork::tickA, 0.0f);
    second->scheduleOnce(&Clockwork::tickA, 5.0f);
    layer->addChild(std::make_unique<Clockwork>())->schedule(&Clockwork::tickB, 0.25f);
    enter();
    frames(59);
    EXPECT_EQ(engine.scheduler().timerCount(), 3u);
    // A fade: both scenes run for its 30 frames, then this one leaves.
    Frames firstTicks;
    // Copies the list out on each call, because the clock is freed with its scene and can't be
    // read afterwards.
    first->onA = [&firstTicks](Clockwork& self) { firstTicks = self.a; };
    engine.sceneManager().replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
    frames(30);
    EXPECT_EQ(firstTicks, every(1, 90));
    EXPECT_EQ(engine.scheduler().timerCount(), 0u);
    frames(600);
    EXPECT_EQ(firstTicks.size(), 90u);
}

// The same method on two nodes, and two methods on one node, are separate timers that can be
// cancelled or re-timed one by one.
TEST_F(SchedulerTest, TimerIsTheNodeAndTheMethodTogether) {
    first->schedule(&Clockwork::tickA, 0.5f);
    first->schedule(&Clockwork::tickB, 1.0f);
    second->schedule(&Clockwork::tickA, 0.25f);
    EXPECT_EQ(engine.scheduler().timerCount(), 3u);
    EXPECT_FALSE(second->isScheduled(&Clockwork::tickB));
    enter();
    frames(29);
    // Cancelling one pair and re-timing another leaves the rest alone.
    first->unschedule(&Clockwork::tickA);
    // Re-timed right after its call in frame 30, so a full second passes and the next call is in
    // frame 90.
    second->schedule(&Clockwork::tickA, 1.0f);
    EXPECT_FALSE(first->isScheduled(&Clockwork::tickA));
    EXPECT_TRUE(first->isScheduled(&Clockwork::tickB));
    EXPECT_TRUE(second->isScheduled(&Clockwork::tickA));
    EXPECT_EQ(engine.scheduler().timerCount(), 2u);
    frames(90);
    EXPECT_EQ(first->a, Frames{30});
    EXPECT_EQ(first->b, (Frames{60, 120}));
    EXPECT_EQ(second->a, (Frames{15, 30, 90}));
    EXPECT_TRUE(second->b.empty());
}

}  // namespace
