/*
 * Drives scene changes, fades, touches, pausing and view sizes through a real engine and checks
 * the order and the frame in which things happened. Probe layers write their enter, exit, freeing
 * and touches to a journal and count their timer calls there, while the engine's own trace
 * supplies the frame numbers of enters and exits. The fixture steps the scene manager by a fixed
 * sixtieth of a second, so durations become exact frame counts: a one-second fade is 60 steps. A
 * requested change is carried out by a later step, so tests note the next frame's number first and
 * step afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/core/Layer.h"
#include "engine/core/RenderBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchListener.h"

namespace {

using engine::Engine;
using engine::Point;
using engine::Scene;
using engine::Size;
using engine::TouchPhase;

// What happened to the scenes of one test, in order. It outlives every scene,
// so a scene's destructor can still write to it.
struct Journal {
    std::vector<std::string> events;
    // Reading a name that never ticked inserts it with 0, so tests can compare ticks["B"] with 0
    // without checking that the key exists.
    std::map<std::string, int> ticks;

    void add(const std::string& event) { events.push_back(event); }
    bool has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // Position of an event, or -1 when it never happened.
    long indexOf(const std::string& event) const {
        const auto found = std::find(events.begin(), events.end(), event);
        return found == events.end() ? -1 : static_cast<long>(found - events.begin());
    }
    // Keeps the events that begin with the scene's name and " touch ". Finding the prefix at
    // position 0 is a starts-with test, so the same words later in an event don't count.
    std::vector<std::string> touchesOf(const std::string& scene) const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind(scene + " touch ", 0) == 0) out.push_back(e);
        return out;
    }
    // Counts touch events of every scene together, cancellations included, so an unchanged count
    // shows that no probe layer heard anything.
    size_t touchCount() const {
        return static_cast<size_t>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
            return e.find(" touch ") != std::string::npos;
        }));
    }
};

// A node that writes its own end into the journal.
class Marker final : public engine::Node {
public:
    Marker(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    // The journal is held by reference and written to here, so it must outlive the node. This
    // entry is how a test sees when a node's memory went, without touching the node.
    ~Marker() override { journal_.add(name_ + " freed"); }

private:
    std::string name_;
    Journal& journal_;
};

// A scene's layer that records its life, its touches and its every-frame timer.
class ProbeLayer final : public engine::Layer {
public:
    ProbeLayer(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    ~ProbeLayer() override { journal_.add(name_ + " freed"); }

    // Needs a current engine, because the listener is registered with that engine's dispatcher.
    // The callbacks capture a bare `this`, which is why the listener is tied to this node.
    bool init() override {
        if (!Layer::init()) return false;
        // A touch listener, a timer and an action, made in set-up as a scene does.
        auto listener = engine::TouchListener::create();
        listener->setSwallowTouches(true);
        // The result of began() is passed back as the claim on the touch; it is true, so the later
        // phases of the same touch come to this layer too.
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return began(t); };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { note("moved", t); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { note("ended", t); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { note("cancelled", t); };
        Engine::current().eventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), this);
        // An interval of 0 means one call per frame, which makes ticks a count of the frames in
        // which this scene's timers ran.
        schedule(&ProbeLayer::tick, 0.0f);
        // The layer owns the marker; `slider` is a plain pointer for reading its position and
        // dangles once the layer is freed.
        slider = addChild(std::make_unique<Marker>(name_ + " slider", journal_));
        // One point a frame to the right for ten seconds.
        slider->runAction(engine::MoveTo::create(10.0f, {600, 0}));
        return true;
    }
    void onEnter() override {
        Layer::onEnter();
        journal_.add(name_ + " enter");
    }
    void onExit() override {
        // Written before the base class does its own exit work, so anything freed in the course of
        // leaving comes after this entry in the journal.
        journal_.add(name_ + " exit");
        Layer::onExit();
    }

    void tick(float) { ++journal_.ticks[name_]; }
    void ask(float) {
        if (onAsk) onAsk();
    }

    std::function<void()> onBegan;  // runs inside the touch-began handler
    std::function<void()> onAsk;    // runs inside the `ask` timer
    // Null until init() has run.
    Marker* slider = nullptr;

private:
    // The closing "handler done" entry is added after onBegan returns. It proves that a scene
    // change requested inside the handler didn't destroy the layer or cut the handler short.
    bool began(engine::Touch* touch) {
        note("began", touch);
        if (onBegan) onBegan();
        journal_.add(name_ + " handler done");
        return true;
    }
    // Builds entries such as "A touch began 1". touchesOf() and touchCount() search for this
    // wording, so a change here must be made there too.
    void note(const char* what, engine::Touch* touch) {
        journal_.add(name_ + " touch " + what + " " + std::to_string(touch->getId()));
    }

    std::string name_;
    Journal& journal_;
};

// A scene together with a plain pointer to its layer. The pointer stays good after the scene is
// moved into the manager, but not after the scene is freed.
struct Built {
    std::unique_ptr<Scene> scene;
    ProbeLayer* layer = nullptr;
};

// One line of the engine's trace split into its parts: "0 app view My Game" gives frame 0, channel
// "app" and text "view My Game".
struct TraceLine {
    long frame = -1;
    std::string channel, text;
};

// Draws nothing and counts the frames begun, so a test can tell whether a step reached the
// renderer at all.
class CountingBackend final : public engine::RenderBackend {
public:
    int frames = 0;
    void beginFrame(Size) override { ++frames; }
    void drawPicture(const std::string&, const engine::Quad&, engine::Color4B) override {}
    void drawText(const std::string&, const std::string&, float, const engine::Quad&, engine::Color4B) override {}
    void fillQuad(const engine::Quad&, engine::Color4B) override {}
    void endFrame() override {}
};

// Holds one engine and one journal per test, with helpers that build probe scenes, request
// changes, send touches and read the trace. Tests that loop over a table call restart() first, so
// that frame numbers begin at 0 and no entry of an earlier case is left.
class SceneManagerTest : public ::testing::Test {
protected:
    Journal journal;  // declared first: it outlives the engine and its scenes
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();

    Engine& engine() { return *engine_; }
    engine::SceneManager& scenes() { return engine_->sceneManager(); }
    // A fresh engine and journal for the next case of a table.
    void restart() {
        // The order matters: destroying the engine frees its scenes, which still write "freed"
        // entries. Clearing the journal first would leave those entries in the next case.
        engine_.reset();
        journal = Journal{};
        engine_ = std::make_unique<Engine>();
    }

    Built build(const std::string& name) {
        auto scene = Scene::create();
        scene->setName(name);
        auto layer = std::make_unique<ProbeLayer>(name, journal);
        // init() isn't called by the constructor, so it has to happen here; without it the layer
        // would have no listener, no timer and no slider.
        EXPECT_TRUE(layer->init());
        // The pointer is taken while the scene is still at hand, since the scene itself is moved
        // out to the caller.
        ProbeLayer* raw = scene->addChild(std::move(layer));
        return {std::move(scene), raw};
    }
    // Steps once, so on a fresh engine the scene enters in frame 0, its slider has moved one point
    // on return, and the next step is frame 1.
    ProbeLayer* start(const std::string& name) {
        Built built = build(name);
        scenes().runWithScene(std::move(built.scene));
        frame();
        return built.layer;
    }
    // A fade of 0 asks for a direct change; a positive number wraps the new scene in a transition
    // of that many seconds. The scene is given away either way, so a caller can request it once.
    void request(std::unique_ptr<Scene> scene, float fade) {
        if (fade > 0)
            scenes().replaceScene(engine::TransitionFade::create(fade, std::move(scene)));
        else
            scenes().replaceScene(std::move(scene));
    }
    void frame() { scenes().step(1.0 / 60.0); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The number of the frame the next step will be.
    long nextFrame() { return scenes().frames(); }
    // All touches land on the same point, so which scene hears them depends on the scenes' state
    // and not on position.
    void touch(TouchPhase phase, int id) { engine_->dispatchTouch(phase, id, {100, 100}); }
    void tap(int id) {
        touch(TouchPhase::Began, id);
        touch(TouchPhase::Ended, id);
    }

    std::vector<TraceLine> trace() {
        std::vector<TraceLine> out;
        for (const std::string& line : engine_->trace().lines()) {
            std::istringstream in(line);
            TraceLine t;
            in >> t.frame >> t.channel;
            // Skips the blanks after the channel and takes the rest of the line whole, so names
            // with spaces survive.
            std::getline(in >> std::ws, t.text);
            out.push_back(t);
        }
        return out;
    }
    // The frame of a "scene" trace line, or -1 when there is none.
    long sceneLine(const std::string& text) {
        for (const TraceLine& t : trace())
            if (t.channel == "scene" && t.text == text) return t.frame;
        return -1;
    }
    // Gives frame and text together, such as "0 enter A", so one comparison checks the order, the
    // frames and that no further change took place.
    std::vector<std::string> sceneLines() {
        std::vector<std::string> out;
        for (const TraceLine& t : trace())
            if (t.channel == "scene") out.push_back(std::to_string(t.frame) + " " + t.text);
        return out;
    }
    // The game's end state: exactly one running scene, nothing pending, and
    // it takes its touches.
    void expectSettledOn(const std::string& name, int touchId) {
        ASSERT_NE(scenes().getRunningScene(), nullptr);
        EXPECT_EQ(scenes().getRunningScene()->getName(), name);
        EXPECT_FALSE(scenes().isInTransition());
        EXPECT_FALSE(scenes().hasPendingScene());
        EXPECT_EQ(scenes().describe(), name);
        const size_t before = journal.touchCount();
        tap(touchId);
        EXPECT_EQ(journal.touchCount(), before + 2);
        EXPECT_TRUE(journal.has(name + " touch began " + std::to_string(touchId)));
        EXPECT_TRUE(journal.has(name + " touch ended " + std::to_string(touchId)));
    }
};

// Runs the same request as a direct change and as a one-second fade; both must leave the old scene
// untouched until the next step.
TEST_F(SceneManagerTest, ChangeWaitsForTheNextFrameWhileTheOldSceneRunsOn) {
    for (const float fade : {0.0f, 1.0f}) {
        SCOPED_TRACE(fade);
        restart();
        ProbeLayer* a = start("A");
        Built b = build("B");
        // The lambda takes the scene out of `b` by reference, so it can do its work for a single
        // Began touch.
        a->onBegan = [&] {
            request(std::move(b.scene), fade);
            journal.add("A asked");
        };
        touch(TouchPhase::Began, 1);
        // The handler ran on past the request, and the old scene still runs.
        EXPECT_LT(journal.indexOf("A asked"), journal.indexOf("A handler done"));
        EXPECT_EQ(scenes().getRunningScene()->getName(), "A");
        EXPECT_TRUE(a->isRunning());
        EXPECT_FALSE(journal.has("B enter"));
        touch(TouchPhase::Ended, 1);
        EXPECT_TRUE(journal.has("A touch ended 1"));

        const int ticksBefore = journal.ticks["A"];
        // Read before stepping, as the step moves the count on.
        const long changeFrame = nextFrame();
        frame();
        EXPECT_TRUE(journal.has("B enter"));
        EXPECT_EQ(sceneLine("enter B"), changeFrame);
        if (fade == 0) {
            // Direct: the old scene is gone before this frame's timers run.
            EXPECT_EQ(sceneLine("exit A"), changeFrame);
            // From here `a` points to freed memory in the direct case, so this branch asks the
            // journal; the fade branch may still use the pointer.
            EXPECT_EQ(journal.ticks["A"], ticksBefore);
            EXPECT_TRUE(journal.has("A freed"));
        } else {
            EXPECT_EQ(sceneLine("exit A"), -1);
            // During a fade the outgoing scene goes on ticking, so the frame of the change adds
            // one call.
            EXPECT_EQ(journal.ticks["A"], ticksBefore + 1);
            EXPECT_TRUE(a->isRunning());
        }
    }
}

// Covers the four mixes of direct and fading requests. The second request must replace the first
// whatever their kinds, and the first scene must be freed without ever entering.
TEST_F(SceneManagerTest, LaterOfTwoRequestsInOneHandlerWinsAndTheFirstNeverRuns) {
    struct Case {
        float first, second;
    } cases[] = {{0, 0}, {1.0f, 0}, {0, 1.0f}, {0.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        restart();
        ProbeLayer* a = start("A");
        Built b = build("B");
        Built cs = build("C");
        // A timer that would fire in B's first frame if B ever ran, which makes even a single
        // stray frame visible.
        b.layer->scheduleOnce(&ProbeLayer::ask, 0.0f);
        b.layer->onAsk = [&] { journal.add("B timer"); };
        a->onBegan = [&] {
            request(std::move(b.scene), c.first);
            request(std::move(cs.scene), c.second);
        };
        tap(1);
        // Two seconds of frames, enough for the longest fade in the table, 60 frames, to end and
        // the scene to settle.
        frames(120);

        EXPECT_TRUE(journal.has("B freed"));
        EXPECT_FALSE(journal.has("B enter"));
        EXPECT_FALSE(journal.has("B timer"));
        EXPECT_EQ(journal.ticks["B"], 0);
        EXPECT_EQ(sceneLine("enter B"), -1);
        expectSettledOn("C", 2);
        EXPECT_TRUE(journal.touchesOf("B").empty());
    }
}

TEST_F(SceneManagerTest, DirectChangeFreesTheOldSceneBeforeTheNewEnters) {
    ProbeLayer* a = start("A");
    a->addChild(std::make_unique<Marker>("A extra", journal))
        ->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90)));
    // Due after 300 frames; the 400 frames run after the change would reach it if the timer had
    // outlived its scene.
    a->scheduleOnce(&ProbeLayer::ask, 5.0f);
    a->onAsk = [&] { journal.add("A late timer"); };
    // Two timers, the every-frame tick and the late one, and two actions, the slider's move and
    // the endless turn of the extra marker.
    EXPECT_EQ(engine().scheduler().timerCount(), 2u);
    EXPECT_EQ(engine().actionManager().count(), 2u);

    Built b = build("B");
    request(std::move(b.scene), 0);
    const long changeFrame = nextFrame();
    frame();

    const long exitA = journal.indexOf("A exit");
    ASSERT_GE(exitA, 0);
    const long enterB = journal.indexOf("B enter");
    // Each node must be freed after A's exit and before B's entry. The order among the three is
    // left open.
    for (const char* gone : {"A slider freed", "A extra freed", "A freed"}) {
        EXPECT_LT(exitA, journal.indexOf(gone)) << gone;
        EXPECT_LT(journal.indexOf(gone), enterB) << gone;
    }
    const std::vector<std::string> expected = {"0 enter A", std::to_string(changeFrame) + " exit A",
                                               std::to_string(changeFrame) + " enter B"};
    EXPECT_EQ(sceneLines(), expected);
    // Only B's timer and action are left, and A's never come back.
    EXPECT_EQ(engine().scheduler().timerCount(), 1u);
    EXPECT_EQ(engine().actionManager().count(), 1u);
    frames(400);
    EXPECT_FALSE(journal.has("A late timer"));
    expectSettledOn("B", 3);
}

// Checks each frame of a fade: both scenes tick and move while no touch gets through, whether it
// began before the fade or during it. The old scene leaves in the last frame of the fade, not in
// the one after.
TEST_F(SceneManagerTest, FadeRunsBothScenesDropsEveryTouchThenTheOldLeaves) {
    struct Case {
        float seconds;
        int frames;
    } cases[] = {{1.0f, 60}, {0.5f, 30}, {0.25f, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        restart();
        ProbeLayer* a = start("A");
        // A touch held from before the fade.
        touch(TouchPhase::Began, 7);
        ASSERT_TRUE(journal.has("A touch began 7"));

        Built b = build("B");
        ProbeLayer* bl = b.layer;
        request(std::move(b.scene), c.seconds);
        const long fadeStart = nextFrame();
        const size_t touchesBefore = journal.touchCount();
        for (int f = 1; f <= c.frames; ++f) {
            // Taken before the step, so the checks after it can ask for exactly one more tick and
            // some movement in this frame.
            const int ticksA = journal.ticks["A"], ticksB = journal.ticks["B"];
            const float slideA = a->slider->getPosition().x;
            const float slideB = bl->slider->getPosition().x;
            frame();
            EXPECT_EQ(journal.ticks["A"], ticksA + 1) << "frame " << f;
            EXPECT_EQ(journal.ticks["B"], ticksB + 1) << "frame " << f;
            if (f == c.frames) break;  // A has left: its nodes are gone
            EXPECT_EQ(scenes().describe(), "A>B");
            EXPECT_GT(a->slider->getPosition().x, slideA) << "frame " << f;
            EXPECT_GT(bl->slider->getPosition().x, slideB) << "frame " << f;
            for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) touch(p, 9);
            // The touch held since before the fade moves and ends while the fade runs. A must hear
            // neither, and no cancellation either, since that would raise the count as well.
            if (f == 2) touch(TouchPhase::Moved, 7);
            if (f == c.frames / 2) touch(TouchPhase::Ended, 7);
            // A touch that begins during the fade and is still held at its end.
            if (f == c.frames - 1) touch(TouchPhase::Began, 8);
        }
        EXPECT_EQ(journal.touchCount(), touchesBefore);
        EXPECT_EQ(sceneLine("enter B"), fadeStart);
        // The first frame of the fade counts as one, so a 60-frame fade that starts at frame n
        // ends at n + 59.
        EXPECT_EQ(sceneLine("exit A"), fadeStart + c.frames - 1);
        EXPECT_TRUE(journal.has("A freed"));
        // The touch begun during the fade never reaches the new scene.
        touch(TouchPhase::Moved, 8);
        touch(TouchPhase::Ended, 8);
        EXPECT_EQ(journal.touchCount(), touchesBefore);
        expectSettledOn("B", 11);
        EXPECT_EQ(journal.touchCount(), touchesBefore + 2);
    }
}

// The second change is asked for halfway through a one-second fade, from a timer of either scene
// or from outside a step. In each case the fade must finish before C is dealt with.
TEST_F(SceneManagerTest, RequestDuringAFadeWaitsForItsEndThenOneSceneRemains) {
    enum class Asker { OutgoingTimer, IncomingTimer, BetweenFrames };
    struct Case {
        const char* name;
        Asker asker;
        float fade;
    } cases[] = {
        {"outgoing timer, direct", Asker::OutgoingTimer, 0},
        {"outgoing timer, fade", Asker::OutgoingTimer, 0.5f},
        {"incoming timer, direct", Asker::IncomingTimer, 0},
        {"between frames, direct", Asker::BetweenFrames, 0},
        {"between frames, fade", Asker::BetweenFrames, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        ProbeLayer* a = start("A");
        Built b = build("B");
        Built cs = build("C");
        // Holds `cs` by reference, so copies stored in onAsk share the one scene and the request
        // can be made once per case.
        auto askForC = [&] {
            journal.add("asked");
            request(std::move(cs.scene), c.fade);
        };
        if (c.asker == Asker::OutgoingTimer) {
            a->onAsk = askForC;
            // A is already running, so its half second counts from now; B's timer counts from the
            // frame B enters. Both come due in the fade's 30th frame.
            a->scheduleOnce(&ProbeLayer::ask, 0.5f);
        } else if (c.asker == Asker::IncomingTimer) {
            b.layer->onAsk = askForC;
            b.layer->scheduleOnce(&ProbeLayer::ask, 0.5f);
        }
        request(std::move(b.scene), 1.0f);
        const long fadeStart = nextFrame();
        frames(30);
        if (c.asker == Asker::BetweenFrames) askForC();
        ASSERT_TRUE(journal.has("asked"));
        EXPECT_TRUE(scenes().isInTransition());
        frames(30);
        // The first fade ran its full second.
        const std::string f0 = std::to_string(fadeStart);
        // The fade fills frames fadeStart to fadeStart + 59, which leaves fadeStart + 60 as the
        // first frame free for the waiting request.
        const std::string fEnd = std::to_string(fadeStart + 59);
        const std::string fNext = std::to_string(fadeStart + 60);
        std::vector<std::string> expected = {"0 enter A", f0 + " enter B", fEnd + " exit A"};
        EXPECT_EQ(sceneLines(), expected);
        EXPECT_FALSE(journal.has("C enter"));
        // The waiting request is carried out at the start of the next frame.
        frames(40);
        // A direct change has B leave before C enters, within one frame. With a half-second fade C
        // enters first and B leaves 29 frames later, at the end of the 30-frame fade.
        if (c.fade == 0) {
            expected.push_back(fNext + " exit B");
            expected.push_back(fNext + " enter C");
        } else {
            expected.push_back(fNext + " enter C");
            expected.push_back(std::to_string(fadeStart + 60 + 29) + " exit B");
        }
        EXPECT_EQ(sceneLines(), expected);
        EXPECT_TRUE(journal.has("A freed"));
        EXPECT_TRUE(journal.has("B freed"));
        expectSettledOn("C", 5);
    }
}

// C is asked for after 10 frames of the fade and D after 20. D takes the place of C, which is
// freed without having run.
TEST_F(SceneManagerTest, LatestOfTwoRequestsDuringAFadeWins) {
    start("A");
    Built b = build("B");
    Built c = build("C");
    Built d = build("D");
    request(std::move(b.scene), 1.0f);
    frames(10);
    request(std::move(c.scene), 0);
    frames(10);
    request(std::move(d.scene), 0);
    frames(100);
    EXPECT_TRUE(journal.has("C freed"));
    EXPECT_FALSE(journal.has("C enter"));
    EXPECT_EQ(journal.ticks["C"], 0);
    EXPECT_EQ(sceneLine("enter C"), -1);
    expectSettledOn("D", 4);
}

// Stepping a stopped loop must change nothing, and the first step after a restart draws but counts
// as zero time, however large its delta.
TEST_F(SceneManagerTest, NothingAdvancesWhileTheLoopIsStoppedAndTheRestartCountsNoTime) {
    CountingBackend backend;
    engine().setRenderer(&backend);
    ProbeLayer* a = start("A");
    int quarterTicks = 0;
    a->onAsk = [&] { ++quarterTicks; };
    // Set after the first frame, so 9 of the 15 frames it needs have passed when the loop stops.
    a->schedule(&ProbeLayer::ask, 0.25f);
    frames(9);  // ten frames in: the slider has moved ten points
    const float slid = a->slider->getPosition().x;
    EXPECT_NEAR(slid, 10.0f, 1e-3);
    const int ticks = journal.ticks["A"];
    const int drawn = backend.frames;

    scenes().stopAnimation();
    EXPECT_FALSE(scenes().isAnimating());
    frames(300);
    scenes().step(30.0);  // a long time in the background
    EXPECT_EQ(a->slider->getPosition().x, slid);
    EXPECT_EQ(journal.ticks["A"], ticks);
    EXPECT_EQ(quarterTicks, 0);
    EXPECT_EQ(backend.frames, drawn);

    scenes().startAnimation();
    EXPECT_TRUE(scenes().isAnimating());
    scenes().step(5.0);  // the host's clock includes the time away
    EXPECT_EQ(a->slider->getPosition().x, slid);
    EXPECT_EQ(backend.frames, drawn + 1);
    EXPECT_EQ(quarterTicks, 0);
    // Time runs on from where it stopped: 15 frames for the first quarter second.
    frames(5);
    EXPECT_EQ(quarterTicks, 0);
    // The 9 frames before the stop and these 6 make 15, a quarter second. The slider agrees: 10
    // points before and 6 after give 16.
    frame();
    EXPECT_EQ(quarterTicks, 1);
    EXPECT_NEAR(a->slider->getPosition().x, 16.0f, 1e-3);
    // The backend is a local variable and dies before the fixture's engine, so the engine must let
    // go of it here.
    engine().setRenderer(nullptr);
}

// Stops 20 frames into a 60-frame fade and asks for C while stopped. Neither the fade nor the
// request may move until the loop runs again.
TEST_F(SceneManagerTest, StoppedLoopHoldsAPendingChangeAndAFade) {
    start("A");
    Built b = build("B");
    request(std::move(b.scene), 1.0f);
    frames(20);
    Built c = build("C");
    scenes().stopAnimation();
    request(std::move(c.scene), 0);
    frames(200);
    EXPECT_EQ(sceneLine("exit A"), -1);
    EXPECT_EQ(scenes().describe(), "A>B");
    scenes().startAnimation();
    const long restarted = nextFrame();
    frame();  // counts no time: 20 of the fade's 60 frames are done
    frames(40);
    // The first step after the restart adds nothing to the fade, so the 40 frames still due end at
    // restarted + 40 and C enters one frame later.
    EXPECT_EQ(sceneLine("exit A"), restarted + 40);
    EXPECT_EQ(sceneLine("enter C"), -1);
    frame();
    EXPECT_EQ(sceneLine("enter C"), restarted + 41);
    expectSettledOn("C", 2);
}

TEST_F(SceneManagerTest, ViewFromATitleGivesWindowAndVisibleSize) {
    const Size sizes[] = {{1280, 720}, {2048, 1536}, {1024, 768}};
    for (const Size size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        restart();
        // Must come before the view is made, since a view created from a title alone takes this as
        // its frame size.
        scenes().setDefaultWindowSize(size);
        EXPECT_EQ(scenes().getOpenGLView(), nullptr);
        auto view = engine::View::createWithTitle("My Game");
        EXPECT_EQ(engine().trace().lines(), std::vector<std::string>{"0 app view My Game"});
        EXPECT_EQ(view->getTitle(), "My Game");
        EXPECT_EQ(view->getFrameSize(), size);
        scenes().setOpenGLView(std::move(view));
        ASSERT_NE(scenes().getOpenGLView(), nullptr);
        EXPECT_EQ(scenes().getWinSize(), size);
        EXPECT_EQ(scenes().getVisibleSize(), size);
        // Never added to a scene: init() alone gives a layer the visible size.
        engine::Layer layer;
        ASSERT_TRUE(layer.init());
        EXPECT_EQ(layer.getContentSize(), size);
    }
}

TEST_F(SceneManagerTest, WindowSizeFollowsTheViewOnceOneIsHeld) {
    scenes().setDefaultWindowSize({1024, 768});
    scenes().setOpenGLView(std::make_unique<engine::View>("host", Size{800, 600}));
    EXPECT_EQ(scenes().getWinSize(), (Size{800, 600}));
    // The window size is read from the view held at the time, so resizing the view shows at once
    // and the default no longer counts.
    scenes().getOpenGLView()->setFrameSize({1280, 720});
    EXPECT_EQ(scenes().getWinSize(), (Size{1280, 720}));
    EXPECT_EQ(scenes().getVisibleSize(), (Size{1280, 720}));
}

}  // namespace
