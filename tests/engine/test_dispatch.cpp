/*
 * Sends touches into an engine with a running scene and checks which listeners and menus receive
 * them, in what order, and what happens when listeners are removed in the middle of a delivery.
 * Probe nodes and the test's own handlers write into one shared log, so a comparison of that log
 * covers order, touch ids and silence together. A touch is offered from front to back when it
 * begins; whoever claims it gets its later phases, and a swallowing claim hides it from those
 * behind. The fixture builds the engine, scene and layer, and table tests rebuild them for each
 * row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemImage.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchListener.h"

namespace {

using engine::Engine;
using engine::Point;
using engine::TouchPhase;
using Log = std::vector<std::string>;

class FakeMetrics final : public engine::AssetMetrics {
public:
    std::map<std::string, engine::Size> pictures;
    engine::Size pictureSize(const std::string& file) override {
        const auto found = pictures.find(file);
        // An unknown picture gets a default size instead of an error, so a test must register each
        // picture whose size matters.
        return found == pictures.end() ? engine::Size{} : found->second;
    }
    engine::Size textSize(const std::string&, const std::string&, float) override { return {}; }
    bool readText(const std::string&, std::string&) override { return false; }
};

// A node with a touch listener that writes every call into a shared log.
class Probe final : public engine::Node {
public:
    // The handlers capture this and the dispatcher takes ownership of the listener, so a plain
    // pointer is all that is kept. Registration goes to the current engine, which therefore has to
    // be the one under test when a probe is made.
    Probe(std::string name, Log& log, bool claims = true, bool swallows = true)
        : name_(std::move(name)), log_(log), claims_(claims) {
        auto listener = engine::TouchListener::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            // The log entry comes before the hook, so whatever the hook logs follows "began". The
            // claim is returned last, even if the hook has just removed this listener.
            note("began", t);
            if (onBegan) onBegan();
            return claims_;
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { note("moved", t); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) {
            note("ended", t);
            if (onEnded) onEnded();
        };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { note("cancelled", t); };
        listener_ = Engine::current().eventDispatcher().addEventListenerWithSceneGraphPriority(
            std::move(listener), this);
    }
    engine::TouchListener* listener() const { return listener_; }
    std::function<void()> onBegan, onEnded;

private:
    void note(const char* what, engine::Touch* touch) {
        log_.push_back(name_ + " " + what + " " + std::to_string(touch->getId()));
    }
    std::string name_;
    Log& log_;
    bool claims_;
    engine::TouchListener* listener_ = nullptr;
};

// The order of the members matters: the log and the metrics are declared before the engine and so
// are destroyed after it, since the probes in its scene refer to the log and the engine holds a
// pointer to the metrics.
class DispatchTest : public ::testing::Test {
protected:
    Log log;
    FakeMetrics metrics;
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
    engine::Layer* layer = nullptr;

    void SetUp() override { runScene(); }
    // A fresh engine with a running scene, for the next case of a table.
    void restart() {
        // The old engine is destroyed before the next is made. A plain assignment would construct
        // the second while the first was still alive. The log is cleared after the teardown, so
        // nothing written during it reaches the next case.
        engine_.reset();
        log.clear();
        engine_ = std::make_unique<Engine>();
        runScene();
    }
    void runScene() {
        // The metrics are in place before any menu item is made, because "button.png" gets its 40
        // x 20 size from them.
        engine_->setMetrics(&metrics);
        metrics.pictures["button.png"] = {40, 20};
        auto scene = engine::Scene::create();
        layer = scene->addChild(std::make_unique<engine::Layer>());
        engine_->sceneManager().runWithScene(std::move(scene));
        // Steps one frame so that the test body starts with the scene already running.
        frame();
    }
    engine::EventDispatcher& dispatcher() { return engine_->eventDispatcher(); }
    void frame() { engine_->sceneManager().step(1.0 / 60.0); }
    // The default point is the one where the tests put their menus, so a touch without a position
    // lands in the middle of the button.
    void touch(TouchPhase phase, int id, Point at = {200, 100}) { engine_->dispatchTouch(phase, id, at); }
    void tap(int id, Point at = {200, 100}) {
        touch(TouchPhase::Began, id, at);
        touch(TouchPhase::Ended, id, at);
    }
    // Claims default to false here, though the probe's own constructor defaults to true. Ownership
    // goes to the parent and the returned pointer is only borrowed.
    Probe* probe(engine::Node* parent, const std::string& name, int z = 0, bool claims = false,
                 bool swallows = true) {
        return parent->addChild(std::make_unique<Probe>(name, log, claims, swallows), z);
    }
};

TEST_F(DispatchTest, TouchIsOfferedFromTheFrontOfTheDrawingOrder) {
    // Nobody claims, so each began goes all the way to the back.
    Probe* back = probe(layer, "back", -1);
    Probe* p = probe(layer, "p", 0);
    probe(layer, "q", 1);
    probe(layer, "r", 0);  // same z as p, added later: in front of it
    probe(layer, "s", 1);
    probe(p, "p-over", 0);
    probe(p, "p-under", -1);
    probe(back, "back-child", 0);
    touch(TouchPhase::Began, 1);
    // Higher z comes first, and at equal z the later child, so s precedes q and r precedes p. A
    // node's children with z 0 lie in front of it and those with negative z behind, which puts p
    // between p-over and p-under. The whole subtree of p is finished before that of back starts.
    EXPECT_EQ(log, (Log{"s began 1", "q began 1", "r began 1", "p-over began 1", "p began 1", "p-under began 1",
                        "back-child began 1", "back began 1"}));
}

// Front has z 1 and back z 0, so front is always asked first. The swallow flag counts only
// together with a claim: in the third row front would swallow but declines, and the touch goes on
// to back.
TEST_F(DispatchTest, ClaimDecidesWhoGetsTheRestOfTheTouch) {
    struct Case {
        const char* name;
        bool frontClaims, frontSwallows, backClaims;
        Log expected;
    } cases[] = {
        {"front swallows its claim", true, true, true, {"front began 1", "front moved 1", "front ended 1"}},
        {"front claims without swallowing",
         true,
         false,
         true,
         {"front began 1", "back began 1", "front moved 1", "back moved 1", "front ended 1", "back ended 1"}},
        {"front passes, back claims",
         false,
         true,
         true,
         {"front began 1", "back began 1", "back moved 1", "back ended 1"}},
        {"nobody claims", false, true, false, {"front began 1", "back began 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        probe(layer, "back", 0, c.backClaims);
        probe(layer, "front", 1, c.frontClaims, c.frontSwallows);
        touch(TouchPhase::Began, 1);
        touch(TouchPhase::Moved, 1, {210, 110});
        touch(TouchPhase::Ended, 1, {210, 110});
        EXPECT_EQ(log, c.expected);
        // The claim ends with the touch: the next one is offered afresh.
        log.clear();
        // Id 1 has ended, so a move with the same id and no new begin belongs to nobody.
        touch(TouchPhase::Moved, 1);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(DispatchTest, ListenerOfANodeOutsideTheRunningSceneDoesNothing) {
    probe(layer, "running", 0, false);
    // A scene built for a change still to come, and a node in no scene.
    auto pending = engine::Scene::create();
    // Both probes would claim and swallow if they were offered the touch, so the single line from
    // the running probe proves that they were passed over.
    probe(pending.get(), "pending", 5, true);
    engine::Node loose;
    Probe* orphan = probe(&loose, "loose", 0, true);
    tap(1);
    EXPECT_EQ(log, Log{"running began 1"});
    // Being outside the running scene silences a listener but does not unregister it.
    EXPECT_TRUE(dispatcher().isAttached(orphan->listener()));
}

TEST_F(DispatchTest, TouchesWithDifferentIdsKeepTheirOwnClaimers) {
    Probe* left = probe(layer, "left", 0, true);
    Probe* right = probe(layer, "right", 1, true);
    // Each side claims only the touches that begin on its half of the window.
    std::map<std::string, Probe*> sides{{"left", left}, {"right", right}};
    for (auto& [name, side] : sides) {
        const bool isLeft = name == "left";
        // Replaces the probe's own handler. The test x < 512 is compared with isLeft: at x = 100
        // it is true, so right declines and left claims; at x = 900 it is false, so right claims
        // and, swallowing, keeps the touch from left.
        side->listener()->onTouchBegan = [this, name, isLeft](engine::Touch* t, engine::Event*) {
            log.push_back(name + " began " + std::to_string(t->getId()));
            return (t->getLocation().x < 512) == isLeft;
        };
    }
    std::vector<Point> starts;
    right->listener()->onTouchMoved = [&](engine::Touch* t, engine::Event*) {
        log.push_back("right moved " + std::to_string(t->getId()));
        // The start location has to stay at the point where the touch began, so both moves of
        // touch 1 report (900, 100).
        starts.push_back(t->getStartLocation());
    };
    touch(TouchPhase::Began, 0, {100, 100});
    touch(TouchPhase::Began, 1, {900, 100});
    touch(TouchPhase::Moved, 1, {800, 200});
    touch(TouchPhase::Moved, 0, {150, 100});
    touch(TouchPhase::Ended, 0, {150, 100});
    touch(TouchPhase::Moved, 1, {700, 300});
    touch(TouchPhase::Cancelled, 1, {700, 300});
    // Comes after the cancel, which released the claim, and so must leave no line in the log.
    touch(TouchPhase::Moved, 1, {700, 300});
    EXPECT_EQ(log, (Log{"right began 0", "left began 0", "right began 1", "right moved 1", "left moved 0",
                        "left ended 0", "right moved 1", "right cancelled 1"}));
    EXPECT_EQ(starts, (std::vector<Point>{{900, 100}, {900, 100}}));
}

TEST_F(DispatchTest, RemovingEveryListenerDuringADeliveryHoldsFromTheNextEvent) {
    Probe* behind = probe(layer, "behind", 0, true);
    Probe* front = probe(layer, "front", 1, true);
    Probe* later = nullptr;
    // Runs inside the delivery of "began". Front still returns a claim afterwards, but its
    // listener is gone, so the move and the end of touch 1 reach nobody. Behind is no longer
    // offered the touch, and the new probe, though in front with z 2, has to wait for the next
    // one.
    front->onBegan = [&] {
        dispatcher().removeAllEventListeners();
        later = probe(layer, "later", 2, true);
        log.push_back("front handler done");
    };
    touch(TouchPhase::Began, 1);
    touch(TouchPhase::Moved, 1);
    touch(TouchPhase::Ended, 1);
    EXPECT_EQ(log, (Log{"front began 1", "front handler done"}));
    EXPECT_FALSE(dispatcher().isAttached(front->listener()));
    EXPECT_FALSE(dispatcher().isAttached(behind->listener()));
    ASSERT_NE(later, nullptr);
    log.clear();
    // A new touch reaches the probe added after the removal, which shows that the clearing did not
    // spill over onto later listeners.
    tap(2);
    EXPECT_EQ(log, (Log{"later began 2", "later ended 2"}));
}

TEST_F(DispatchTest, ListenerMayRemoveItselfWhileItsTouchEnds) {
    Probe* p = probe(layer, "self", 0, true);
    engine::TouchListener* own = p->listener();
    // The listener is removed while its own handler is still running, so the dispatcher has to
    // keep it usable until that call returns.
    p->onEnded = [&] { dispatcher().removeEventListener(own); };
    tap(1);
    tap(2);
    EXPECT_EQ(log, (Log{"self began 1", "self ended 1"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(DispatchTest, RemovingEveryListenerReachesAPendingSceneAndEveryMenu) {
    int presses = 0;
    auto* menu = layer->addChild(engine::Menu::createWithItem(
        engine::MenuItemImage::create("button.png", "button.png", [&] { ++presses; })));
    menu->setPosition(200, 100);
    probe(layer, "old", -1, true);

    auto next = engine::Scene::create();
    auto* nextLayer = next->addChild(std::make_unique<engine::Layer>());
    probe(nextLayer, "new", -1, true);
    auto* nextMenu = nextLayer->addChild(engine::Menu::createWithItem(
        engine::MenuItemImage::create("button.png", "button.png", [&] { ++presses; })));
    nextMenu->setPosition(200, 100);
    // The change is only requested here. No frame runs before the listeners are removed, so the
    // removal meets the new scene while it is still pending.
    engine_->sceneManager().replaceScene(std::move(next));

    // The engine's own listener survives.
    auto own = engine::TouchListener::create();
    own->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        log.push_back("engine began");
        return false;
    };
    // Added through a separate call that marks it as the engine's own. It is tied to a node of the
    // new scene and should become reachable once that scene runs.
    dispatcher().addEngineListener(std::move(own), nextLayer);

    dispatcher().removeAllEventListeners();
    // What remains is the engine's listener. The probes and the menus of both scenes have lost
    // theirs.
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
    frame();
    tap(1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(log, Log{"engine began"});
    // A menu made afterwards works as usual.
    auto* fresh = nextLayer->addChild(engine::Menu::createWithItem(
        engine::MenuItemImage::create("button.png", "button.png", [&] { ++presses; })));
    fresh->setPosition(200, 100);
    // The engine's listener returns false and so leaves the touch free for the new menu. The two
    // older menus at the same spot stay silent, which keeps the count at 1.
    tap(2);
    EXPECT_EQ(presses, 1);
}

// Menus: one 40 x 20 item on a menu at (200, 100), so the item's box spans
// x 180..220 and y 90..110; a swallowing layer listener claims what the menu
// leaves.
TEST_F(DispatchTest, MenuRunsItsItemOnceWhenATouchEndsOnIt) {
    // passesBehind says whether the layer probe at z -1 should receive anything, that is, whether
    // the menu declined the touch when it began.
    struct Case {
        const char* name;
        std::function<void(engine::MenuItemImage&, engine::Menu&)> prepare;
        std::vector<std::pair<TouchPhase, Point>> events;
        int presses;
        bool passesBehind;
    };
    const Point on{200, 100}, off{300, 100};
    auto same = [](engine::MenuItemImage&, engine::Menu&) {};
    // The edges belong to the box: (180, 110) and (220, 90) hit, while x = 220.01 misses. At
    // double width the box spans x 160..240, so 235 hits. A scale of zero on either axis leaves
    // nothing to hit, and hiding the item or its menu turns the touch away, but opacity 0 does
    // not. Sliding off keeps the touch with the menu, so the layer hears nothing even when no
    // press follows.
    const std::vector<Case> cases = {
        {"tap", same, {{TouchPhase::Began, on}, {TouchPhase::Ended, on}}, 1, false},
        {"tap on the box's corner", same, {{TouchPhase::Began, {180, 110}}, {TouchPhase::Ended, {220, 90}}}, 1,
         false},
        {"slides off and ends off",
         same,
         {{TouchPhase::Began, on}, {TouchPhase::Moved, off}, {TouchPhase::Ended, off}},
         0,
         false},
        {"slides off and back",
         same,
         {{TouchPhase::Began, on}, {TouchPhase::Moved, off}, {TouchPhase::Moved, on}, {TouchPhase::Ended, on}},
         1,
         false},
        {"cancelled", same, {{TouchPhase::Began, on}, {TouchPhase::Cancelled, on}}, 0, false},
        {"begins off, ends on", same, {{TouchPhase::Began, off}, {TouchPhase::Ended, on}}, 0, true},
        {"just outside the box", same, {{TouchPhase::Began, {220.01f, 100}}, {TouchPhase::Ended, on}}, 0, true},
        {"item scaled to zero", [](engine::MenuItemImage& i, engine::Menu&) { i.setScale(0); },
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}}, 0, true},
        {"item flattened on one axis", [](engine::MenuItemImage& i, engine::Menu&) { i.setScaleY(0); },
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}}, 0, true},
        {"item hidden", [](engine::MenuItemImage& i, engine::Menu&) { i.setVisible(false); },
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}}, 0, true},
        {"menu hidden", [](engine::MenuItemImage&, engine::Menu& m) { m.setVisible(false); },
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}}, 0, true},
        {"item stretched twice as wide", [](engine::MenuItemImage& i, engine::Menu&) { i.setScaleX(2); },
         {{TouchPhase::Began, {235, 100}}, {TouchPhase::Ended, {235, 100}}}, 1, false},
        {"fully transparent item", [](engine::MenuItemImage& i, engine::Menu&) { i.setOpacity(0); },
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        probe(layer, "layer", -1, true);
        int presses = 0;
        auto* menu = layer->addChild(engine::Menu::createWithItem(
            engine::MenuItemImage::create("button.png", "button.png", [&] { ++presses; })));
        menu->setPosition(200, 100);
        // The menu owns the item and lists it as its only child under the base type. The cast is
        // valid because the item was created as a MenuItemImage just above.
        auto* item = static_cast<engine::MenuItemImage*>(menu->getChildren()[0].get());
        c.prepare(*item, *menu);
        for (const auto& [phase, at] : c.events) touch(phase, 1, at);
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(!log.empty(), c.passesBehind);
        // However the touch went, the item must not be left showing its pressed picture.
        EXPECT_FALSE(item->isSelected());
    }
}

TEST_F(DispatchTest, MenuShowsThePressedPictureWhileHeldOnItsItem) {
    auto* menu = layer->addChild(
        engine::Menu::createWithItem(engine::MenuItemImage::create("button.png", "button.png", nullptr)));
    menu->setPosition(200, 100);
    auto* item = static_cast<engine::MenuItemImage*>(menu->getChildren()[0].get());
    touch(TouchPhase::Began, 1, {200, 100});
    EXPECT_TRUE(item->isSelected());
    touch(TouchPhase::Moved, 1, {400, 100});
    EXPECT_FALSE(item->isSelected());
    // x = 210 is back within 180..220, so the item is selected again: the state follows the finger
    // for as long as the menu holds the touch.
    touch(TouchPhase::Moved, 1, {210, 100});
    EXPECT_TRUE(item->isSelected());
    touch(TouchPhase::Ended, 1, {210, 100});  // an item with no callback does nothing
    EXPECT_FALSE(item->isSelected());
}

TEST_F(DispatchTest, MenuTakesOneTouchAtATime) {
    probe(layer, "layer", -1, true);
    int presses = 0;
    auto* menu = layer->addChild(engine::Menu::createWithItem(
        engine::MenuItemImage::create("button.png", "button.png", [&] { ++presses; })));
    menu->setPosition(200, 100);
    touch(TouchPhase::Began, 1, {200, 100});
    // The menu is busy with touch 1 and declines this one, which falls through to the layer. Its
    // end must not press the item either, so the count stays at 1.
    touch(TouchPhase::Began, 2, {205, 100});  // a second finger on the same item
    touch(TouchPhase::Ended, 2, {205, 100});
    touch(TouchPhase::Ended, 1, {200, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(log, (Log{"layer began 2", "layer ended 2"}));
    // With the first touch over, the menu is free again and takes a new one.
    tap(3);
    EXPECT_EQ(presses, 2);
}

TEST_F(DispatchTest, MenuItemCallbackMayRemoveEveryListenerAndBuildANewMenu) {
    // What a board's button does: its press clears every listener and puts up
    // a new menu, which takes the next touch.
    int first = 0, second = 0;
    auto* menu = layer->addChild(engine::Menu::createWithItem(engine::MenuItemImage::create(
        "button.png", "button.png", [&] {
            ++first;
            // Runs while the menu is still delivering the end of tap 1, so this removes the very
            // listener that is calling. The menu node itself stays in the layer, but without a
            // listener.
            dispatcher().removeAllEventListeners();
            auto* next = layer->addChild(engine::Menu::createWithItem(
                engine::MenuItemImage::create("button.png", "button.png", [&] { ++second; })));
            next->setPosition(600, 100);
        })));
    menu->setPosition(200, 100);
    tap(1, {200, 100});
    // The old menu still stands at this spot but no longer reacts, which is why first stays at 1.
    tap(2, {200, 100});
    tap(3, {600, 100});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
