/*
 * Exercises the node tree through a real engine, with a fake that supplies picture and text sizes
 * and a backend that records draw calls. Tests that need a running tree build a scene, hand it to
 * the scene manager by unique_ptr while keeping raw pointers to its nodes, and then step frames of
 * a sixtieth of a second or draw. They check bounding boxes, drawing order and placement, the
 * order of enter and exit calls, and when nodes are freed. The raw pointers hold until their scene
 * is freed, and counters or lists that nodes refer to must outlive those nodes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/Action.h"
#include "engine/core/Label.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemImage.h"
#include "engine/core/RenderBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sprite.h"
#include "engine/core/Touch.h"

namespace {

using engine::Engine;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;

// Looks sizes up in maps that a test fills by hand, so expected boxes can be worked out on paper.
// Font name and font size are ignored, so a text has one size whatever it is set in. A key that is
// not in its map gives a zero size, which the missing-picture check relies on.
class FakeMetrics final : public engine::AssetMetrics {
public:
    std::map<std::string, Size> pictures;
    std::map<std::string, Size> texts;
    Size pictureSize(const std::string& file) override { return find(pictures, file); }
    Size textSize(const std::string& text, const std::string&, float) override { return find(texts, text); }
    bool readText(const std::string&, std::string&) override { return false; }

private:
    static Size find(const std::map<std::string, Size>& sizes, const std::string& key) {
        const auto found = sizes.find(key);
        return found == sizes.end() ? Size{} : found->second;
    }
};

// Keeps what was drawn, in order, with its corners.
class RecordingBackend final : public engine::RenderBackend {
public:
    struct Drawn {
        std::string what;
        engine::Quad quad;
        engine::Color4B tint;
    };
    std::vector<Drawn> drawn;
    // Clearing here makes names() speak of the latest frame alone, which tests that draw twice on
    // one backend need.
    void beginFrame(Size) override { drawn.clear(); }
    void drawPicture(const std::string& file, const engine::Quad& quad, engine::Color4B tint) override {
        drawn.push_back({file, quad, tint});
    }
    void drawText(const std::string& text, const std::string&, float, const engine::Quad& quad,
                  engine::Color4B tint) override {
        drawn.push_back({"text:" + text, quad, tint});
    }
    void fillQuad(const engine::Quad& quad, engine::Color4B colour) override { drawn.push_back({"fill", quad, colour}); }
    void endFrame() override {}
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Drawn& d : drawn) out.push_back(d.what);
        return out;
    }
};

// A node that counts its own end.
class Counted final : public engine::Node {
public:
    // The counter is held by reference and the destructor still writes to it, so it must outlive
    // the node.
    explicit Counted(int& freed) : freed_(freed) {}
    ~Counted() override { ++freed_; }

private:
    int& freed_;
};

class NodesTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is destroyed after the engine that was given its address.
    FakeMetrics metrics;
    Engine engine;

    void SetUp() override {
        engine.setMetrics(&metrics);
        metrics.pictures = {{"box.png", {40, 20}},  {"wide.png", {100, 10}}, {"a.png", {10, 10}},
                            {"b.png", {10, 10}},    {"c.png", {10, 10}},     {"d.png", {10, 10}},
                            {"e.png", {10, 10}},    {"f.png", {10, 10}},     {"g.png", {10, 10}}};
    }
    // Starts a scene holding one empty layer and steps one frame. The layer's address is taken
    // before the scene moves into the manager; moving a unique_ptr leaves the object where it is,
    // so the pointer stays good until that scene is freed.
    engine::Layer* runScene() {
        auto scene = engine::Scene::create();
        auto* layer = scene->addChild(std::make_unique<engine::Layer>());
        engine.sceneManager().runWithScene(std::move(scene));
        engine.sceneManager().step(1.0 / 60);
        return layer;
    }
};

void expectRectNear(const Rect& got, const Rect& want, float tolerance) {
    EXPECT_NEAR(got.minX(), want.minX(), tolerance);
    EXPECT_NEAR(got.minY(), want.minY(), tolerance);
    EXPECT_NEAR(got.maxX(), want.maxX(), tolerance);
    EXPECT_NEAR(got.maxY(), want.maxY(), tolerance);
}

TEST_F(NodesTest, BoundingBoxFollowsPositionScaleAndRotation) {
    const float diagonal = 30 * std::sqrt(2.0f);  // half of (40 + 20) / sqrt(2), twice
    // Boxes are centred on the position, and scaling comes before turning. In the stretched case
    // the 40 by 20 picture becomes 80 by 20 and then stands upright as 20 by 80, so around (100,
    // 100) it runs from (90, 60) to (110, 140). The other order would give 40 by 40.
    struct Case {
        const char* name;
        Point position;
        float sx, sy, rotation;
        Rect box;
        bool exact;  // the box's edges are whole numbers the test can touch exactly
    } cases[] = {
        {"as made", {100, 100}, 1, 1, 0, {{80, 90}, {40, 20}}, true},
        {"moved", {-50, 300}, 1, 1, 0, {{-70, 290}, {40, 20}}, true},
        {"uniform scale", {100, 100}, 2, 2, 0, {{60, 80}, {80, 40}}, true},
        {"per-axis scale", {100, 100}, 1.25f, 0.5f, 0, {{75, 95}, {50, 10}}, true},
        {"rotated 90", {100, 100}, 1, 1, 90, {{90, 80}, {20, 40}}, true},
        {"rotated -90 and stretched", {100, 100}, 2, 1, -90, {{90, 60}, {20, 80}}, true},
        {"rotated 180", {100, 100}, 1, 1, 180, {{80, 90}, {40, 20}}, true},
        {"rotated 45", {100, 100}, 1, 1, 45, {{100 - diagonal / 2, 100 - diagonal / 2}, {diagonal, diagonal}}, false},
        {"scaled to zero", {100, 100}, 0, 0, 0, {{100, 100}, {0, 0}}, true},
        {"scaled to zero and rotated", {64, 32}, 0, 0, 30, {{64, 32}, {0, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = Sprite::create("box.png");
        sprite->setPosition(c.position);
        sprite->setScaleX(c.sx);
        sprite->setScaleY(c.sy);
        sprite->setRotation(c.rotation);
        const Rect box = sprite->getBoundingBox();
        expectRectNear(box, c.box, 1e-3f);
        if (!c.exact) continue;
        // Edges and corners belong to the box; a step beyond does not.
        const Rect& b = c.box;
        const float midX = (b.minX() + b.maxX()) / 2, midY = (b.minY() + b.maxY()) / 2;
        const Point inside[] = {{b.minX(), midY}, {b.maxX(), midY}, {midX, b.minY()}, {midX, b.maxY()},
                                {b.minX(), b.minY()}, {b.maxX(), b.maxY()}};
        // These checks have no tolerance. The cosine of 90 degrees computed from a rounded pi is
        // not quite zero, yet the box must not fall short of the whole numbers even by a last
        // digit, or it would lose its own edge points.
        for (const Point p : inside) EXPECT_TRUE(box.containsPoint(p)) << p.x << "," << p.y;
        const Point outside[] = {{b.minX() - 0.01f, midY}, {b.maxX() + 0.01f, midY}, {midX, b.minY() - 0.01f},
                                 {midX, b.maxY() + 0.01f}};
        for (const Point p : outside) EXPECT_FALSE(box.containsPoint(p)) << p.x << "," << p.y;
    }
}

TEST_F(NodesTest, SwappingTheSpritesPictureKeepsItsPlaceAndTakesTheNewSize) {
    auto sprite = Sprite::create("box.png");
    sprite->setPosition(300, 200);
    sprite->setScaleX(1.5f);
    sprite->setScaleY(0.5f);
    sprite->setOpacity(90);
    sprite->setRotation(10);
    sprite->setTexture("wide.png");
    EXPECT_EQ(sprite->getTexture(), "wide.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 10}));
    EXPECT_EQ(sprite->getPosition(), (Point{300, 200}));
    EXPECT_EQ(sprite->getScaleX(), 1.5f);
    EXPECT_EQ(sprite->getScaleY(), 0.5f);
    EXPECT_EQ(sprite->getOpacity(), 90);
    EXPECT_EQ(sprite->getRotation(), 10);
    // Turned back first, since at 10 degrees the box would not match the scaled picture. Upright,
    // 100 by 10 scaled by 1.5 and 0.5 is 150 by 5, which around (300, 200) starts at (225, 197.5).
    sprite->setRotation(0);
    expectRectNear(sprite->getBoundingBox(), {{225, 197.5f}, {150, 5}}, 1e-4f);
    // A picture that cannot be measured gives a sprite of no size.
    sprite->setTexture("missing.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{}));
    EXPECT_EQ(sprite->getPosition(), (Point{300, 200}));
}

TEST_F(NodesTest, LabelTakesTheSizeOfItsText) {
    metrics.texts = {{"10", {24, 30}}, {"1000", {48, 30}}, {"", {0, 0}}};
    auto label = engine::Label::createWithTTF("10", "font.ttf", 30);
    EXPECT_EQ(label->getContentSize(), (Size{24, 30}));
    label->setPosition(100, 50);
    label->setString("1000");
    EXPECT_EQ(label->getString(), "1000");
    EXPECT_EQ(label->getContentSize(), (Size{48, 30}));
    expectRectNear(label->getBoundingBox(), {{76, 35}, {48, 30}}, 1e-4f);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), (Size{}));
}

TEST_F(NodesTest, DrawingGoesByZThenByOrderOfAdding) {
    RecordingBackend backend;
    engine::Layer* layer = runScene();
    struct Child {
        const char* file;
        int z;
    } children[] = {{"a.png", 2}, {"b.png", -1}, {"c.png", 0}, {"d.png", 2}, {"e.png", 0}, {"f.png", -1}};
    // The z values come mixed, and -1, 0 and 2 occur twice each, so the result shows both the
    // sorting and that equal z keeps the order of adding: b before f, c before e, a before d.
    for (const Child& c : children) layer->addChild(Sprite::create(c.file), c.z);
    // A parent's own picture comes between its children below and above zero.
    auto* parent = layer->addChild(Sprite::create("box.png"), 1);
    // A z value counts among siblings alone: g.png at -5 is still drawn after b.png at -1, because
    // its parent's place in the layer is decided first.
    parent->addChild(Sprite::create("g.png"), -5);
    parent->addChild(Sprite::create("wide.png"), 0);
    engine.sceneManager().draw(backend);
    EXPECT_EQ(backend.names(), (std::vector<std::string>{"b.png", "f.png", "c.png", "e.png", "g.png", "box.png",
                                                         "wide.png", "a.png", "d.png"}));
}

TEST_F(NodesTest, HiddenNodeAndItsChildrenAreNotDrawn) {
    RecordingBackend backend;
    engine::Layer* layer = runScene();
    auto* shown = layer->addChild(Sprite::create("a.png"));
    auto* hidden = layer->addChild(Sprite::create("b.png"));
    hidden->addChild(Sprite::create("c.png"));
    auto* transparent = layer->addChild(Sprite::create("d.png"));
    // An opacity of 0 is not the same as hidden: the sprite still reaches the backend, with a tint
    // alpha of 0.
    transparent->setOpacity(0);
    auto* holder = layer->addChild(std::make_unique<engine::Node>());
    holder->addChild(Sprite::create("e.png"));
    hidden->setVisible(false);
    holder->setVisible(false);
    engine.setRenderer(&backend);
    engine.sceneManager().step(1.0 / 60);
    EXPECT_EQ(backend.names(), (std::vector<std::string>{"a.png", "d.png"}));
    ASSERT_EQ(backend.drawn.size(), 2u);
    EXPECT_EQ(backend.drawn[1].tint.a, 0);
    hidden->setVisible(true);
    shown->setVisible(false);
    engine.sceneManager().step(1.0 / 60);
    EXPECT_EQ(backend.names(), (std::vector<std::string>{"b.png", "c.png", "d.png"}));
    // The backend is a local that dies with this test while the fixture's engine lives on, so the
    // engine has to let go of it here.
    engine.setRenderer(nullptr);
}

TEST_F(NodesTest, PicturesAreDrawnWhereTheirNodesStand) {
    RecordingBackend backend;
    engine::Layer* layer = runScene();
    auto* parent = layer->addChild(Sprite::create("box.png"));
    parent->setPosition(100, 100);
    parent->setScale(2);
    // A child's position is in its parent's content space, from its corner.
    auto* child = parent->addChild(Sprite::create("a.png"));
    child->setPosition(0, 0);
    auto* menu = layer->addChild(
        engine::Menu::createWithItem(engine::MenuItemImage::create("wide.png", "wide.png", nullptr)));
    menu->setPosition(500, 400);
    engine.sceneManager().draw(backend);
    ASSERT_EQ(backend.drawn.size(), 3u);
    // The scaled parent covers (60, 80) to (140, 120). Its child is centred on the parent's
    // bottom-left corner and inherits the scale, so the 10 by 10 picture becomes 20 by 20 and runs
    // from (50, 70) to (70, 90).
    struct Want {
        Point bottomLeft, topRight;
    } wants[] = {{{60, 80}, {140, 120}}, {{50, 70}, {70, 90}}, {{450, 395}, {550, 405}}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(backend.drawn[i].what);
        const engine::Quad& q = backend.drawn[i].quad;
        EXPECT_NEAR(q.corner[0].x, wants[i].bottomLeft.x, 1e-4);
        EXPECT_NEAR(q.corner[0].y, wants[i].bottomLeft.y, 1e-4);
        EXPECT_NEAR(q.corner[2].x, wants[i].topRight.x, 1e-4);
        EXPECT_NEAR(q.corner[2].y, wants[i].topRight.y, 1e-4);
    }
}

TEST_F(NodesTest, MenuItemDrawsItsPressedPictureWhileSelected) {
    RecordingBackend backend;
    engine::Layer* layer = runScene();
    auto* menu = layer->addChild(
        engine::Menu::createWithItem(engine::MenuItemImage::create("a.png", "b.png", nullptr)));
    auto* item = static_cast<engine::MenuItemImage*>(menu->getChildren()[0].get());
    engine.sceneManager().draw(backend);
    EXPECT_EQ(backend.names(), std::vector<std::string>{"a.png"});
    item->setSelected(true);
    engine.sceneManager().draw(backend);
    EXPECT_EQ(backend.names(), std::vector<std::string>{"b.png"});
}

// Notes its own enter and exit in a shared list.
class Witness final : public engine::Node {
public:
    Witness(std::string name, std::vector<std::string>& seen) : name_(std::move(name)), seen_(seen) {}
    // The note is taken before the base call, which passes the enter on to the children, so a
    // parent's line comes ahead of theirs. onExit does the reverse: the children leave during the
    // base call and the node notes itself afterwards. Moving either note to the other side of its
    // base call would spoil the recorded order.
    void onEnter() override {
        seen_.push_back("enter " + name_);
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        seen_.push_back("exit " + name_);
    }

private:
    std::string name_;
    std::vector<std::string>& seen_;
};

TEST_F(NodesTest, EnterReachesParentsFirstAndExitChildrenFirst) {
    std::vector<std::string> seen;
    auto scene = engine::Scene::create();
    auto* root = scene->addChild(std::make_unique<Witness>("root", seen));
    auto* left = root->addChild(std::make_unique<Witness>("left", seen));
    left->addChild(std::make_unique<Witness>("leaf", seen));
    root->addChild(std::make_unique<Witness>("right", seen));
    engine.sceneManager().runWithScene(std::move(scene));
    engine.sceneManager().step(1.0 / 60);
    engine.sceneManager().replaceScene(engine::Scene::create());
    engine.sceneManager().step(1.0 / 60);
    // Siblings mirror each other too: left enters before right and right leaves before left, so
    // the exits are the enters backwards.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter root", "enter left", "enter leaf", "enter right", "exit right",
                                              "exit leaf", "exit left", "exit root"}));
}

TEST_F(NodesTest, SceneFreesItsWholeTreeWhenItGoes) {
    int freed = 0;
    engine::Layer* layer = runScene();
    auto* branch = layer->addChild(std::make_unique<Counted>(freed));
    auto* twig = branch->addChild(std::make_unique<Counted>(freed), -1);
    twig->addChild(std::make_unique<Counted>(freed));
    layer->addChild(std::make_unique<Counted>(freed), 3);
    EXPECT_TRUE(twig->isRunning());
    engine.sceneManager().replaceScene(engine::Scene::create());
    // The request frees nothing by itself; the old tree goes at the next step. That step must also
    // come before the test ends, since the nodes write to a local counter.
    EXPECT_EQ(freed, 0);
    engine.sceneManager().step(1.0 / 60);
    EXPECT_EQ(freed, 4);
}

TEST_F(NodesTest, EngineFreesEveryScenesTreeWhenItGoes) {
    int freed = 0;
    {
        // Three scenes are handed to this engine: one running, one fading in, and one requested
        // with no step after it. The first has two counted nodes and the others one each, so
        // whatever is left when the engine goes at the closing brace must bring the count to 4.
        Engine local;
        auto running = engine::Scene::create();
        running->addChild(std::make_unique<Counted>(freed))->addChild(std::make_unique<Counted>(freed));
        local.sceneManager().runWithScene(std::move(running));
        local.sceneManager().step(1.0 / 60);
        auto coming = engine::Scene::create();
        coming->addChild(std::make_unique<Counted>(freed));
        local.sceneManager().replaceScene(engine::TransitionFade::create(1.0f, std::move(coming)));
        local.sceneManager().step(1.0 / 60);
        auto waiting = engine::Scene::create();
        waiting->addChild(std::make_unique<Counted>(freed));
        local.sceneManager().replaceScene(std::move(waiting));
    }
    EXPECT_EQ(freed, 4);
}

// A layer with a once timer, for entering a running scene a second time.
class Resumable final : public engine::Layer {
public:
    std::vector<long> fired;
    void ring(float) { fired.push_back(Engine::current().sceneManager().frames()); }
};

TEST_F(NodesTest, EnteringARunningLayerAgainLeavesItAsItWas) {
    auto scene = engine::Scene::create();
    auto* layer = scene->addChild(std::make_unique<Resumable>());
    layer->scheduleOnce(&Resumable::ring, 1.0f);
    auto* sprite = layer->addChild(Sprite::create("box.png"));
    sprite->runAction(engine::MoveTo::create(1.0f, {60, 0}));
    int presses = 0;
    auto* menu = layer->addChild(engine::Menu::createWithItem(
        engine::MenuItemImage::create("box.png", "box.png", [&] { ++presses; })));
    menu->setPosition(500, 500);
    engine.sceneManager().runWithScene(std::move(scene));
    // Half a second passes first, so the timer and the move are halfway when the layer is entered
    // again. If they started afresh there, they would need 30 steps more than the test gives them.
    for (int i = 0; i < 30; ++i) engine.sceneManager().step(1.0 / 60);
    const size_t children = layer->getChildren().size();
    const size_t listeners = engine.eventDispatcher().listenerCount();

    // Children, listeners, timers and actions are counted after this call because a second enter
    // could register them twice. The touch at the end checks the same thing from outside: a menu
    // listening twice could count one press as two.
    layer->onEnter();
    EXPECT_TRUE(layer->isRunning());
    EXPECT_EQ(layer->getChildren().size(), children);
    EXPECT_EQ(engine.eventDispatcher().listenerCount(), listeners);
    EXPECT_EQ(engine.scheduler().timerCount(), 1u);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    for (int i = 0; i < 30; ++i) engine.sceneManager().step(1.0 / 60);
    // A single entry means the timer rang once, and 59 is the frame number seen during the 60th
    // step, one second after the start. A restarted timer would have left the list empty.
    EXPECT_EQ(layer->fired, std::vector<long>{59});
    EXPECT_NEAR(sprite->getPosition().x, 60, 1e-3);
    engine.dispatchTouch(engine::TouchPhase::Began, 1, {500, 500});
    engine.dispatchTouch(engine::TouchPhase::Ended, 1, {500, 500});
    EXPECT_EQ(presses, 1);
}

TEST_F(NodesTest, ChildAddedToARunningNodeRunsAtOnce) {
    engine::Layer* layer = runScene();
    auto* late = layer->addChild(std::make_unique<engine::Node>());
    // The new parent is already running when it gets its own child, so the child runs without a
    // step in between. Below, a parent outside the scene gives the opposite result.
    auto* grandchild = late->addChild(std::make_unique<engine::Node>());
    EXPECT_TRUE(late->isRunning());
    EXPECT_TRUE(grandchild->isRunning());
    auto detached = std::make_unique<engine::Node>();
    auto* inside = detached->addChild(std::make_unique<engine::Node>());
    EXPECT_FALSE(inside->isRunning());
}

}  // namespace
