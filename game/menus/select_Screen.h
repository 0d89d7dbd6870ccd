#pragma once
// The level-select scene: ten level buttons on two pages of five, slid in and
// out by a next-page and a previous-page button. Every level is always open;
// nothing about progress is read or stored. It asks for a full-screen
// advertisement each time it is built and always opens on page 1.
//
// No field holds the page: the page is where the level buttons stand, and the
// page buttons' opacities follow it (50 for the one leading to the page shown,
// 255 for the other; both react at any opacity). Every button test of a touch
// is made on its own, so one touch can slide the pages and open a level; a
// level button opens its search scene through a 1-second fade. Slides started
// while others run are added to them (the engine adds up concurrent moves).
// The sprites are children of this layer; the fields only point into the tree.
// Fields are public plain data so tests can look at the nodes.

#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"
#include "engine/core/Touch.h"
#include "game/common/SceneClass.h"

class select_Screen final : public game::SceneClass<select_Screen, engine::Layer> {
public:
    static constexpr int kLevelCount = 10;

    ~select_Screen() override = default;

    // The advertisement, the size and its four log lines, the fourteen
    // sprites (page 1 in view, page 2 off to the right), the listener.
    bool init() override;
    // Claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Logs where the finger is, to help place things on a device.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Point touchPoint;
    engine::Size winSize;
    float scaleFactorx = 0;
    float scaleFactory = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* selectSticker = nullptr;
    // Element k - 1 opens level k.
    std::array<engine::Sprite*, kLevelCount> levelButton{};
    engine::Sprite* nextPageButton = nullptr;
    engine::Sprite* previousPageButton = nullptr;

private:
    engine::Sprite* addSprite(const char* picture, engine::Point position);
    engine::Point at(engine::Point design) const;
    void showNextPage();
    void showPreviousPage();
    void openLevel(int index);
};
