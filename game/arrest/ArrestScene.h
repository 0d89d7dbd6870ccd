#pragma once
// The arrest scene, the last scene of every level. The criminal slides in
// from the left (1.0 s) while the bars drop from above over him (2.0 s);
// 3.0 s after the scene starts running, level_complit builds the results
// board: a picture, a sticker, home, restart and next-level buttons, and zero
// to three stars for Score1. The board's buttons are the only input and the
// only ways out; the scene registers no touch listener of its own.
//
// One design for all ten levels. A level class (ArrestLevels.h) only hands
// over its row of the arrest table, which must outlive the scene (the rows
// are program constants). Every node is a child of the layer (menu items of
// their menus); the fields only point at them and stay empty until the step
// that fills them. Score1 is read when the board is built, never written.

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemImage.h"
#include "engine/core/Sprite.h"
#include "game/arrest/ArrestTable.h"

class ArrestScene : public engine::Layer {
public:
    explicit ArrestScene(const game::ArrestLevel& level) : level_(level) {}

    bool init() override;
    // The results board; runs once, from the timer that init sets.
    void level_complit(float);
    // The board's buttons: level select, this level afresh, the next level.
    void homethod();
    void resetmethod();
    void gonextlevel();

    engine::Size winSize;
    float scaleFactorx = 0;
    float scaleFactory = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* jailSprite = nullptr;
    engine::Sprite* criminalSprite = nullptr;
    engine::Sprite* completeBg = nullptr;
    engine::Sprite* completeSticker = nullptr;
    engine::Sprite* completeStar1 = nullptr;
    engine::Sprite* completeStar2 = nullptr;
    engine::Sprite* completeStar3 = nullptr;
    engine::MenuItemImage* completeHomeItem = nullptr;
    engine::Menu* completeHomeMenu = nullptr;
    engine::MenuItemImage* completeResetItem = nullptr;
    engine::Menu* completeResetMenu = nullptr;
    engine::MenuItemImage* completeNextItem = nullptr;
    engine::Menu* completeNextMenu = nullptr;

private:
    engine::Sprite* addSprite(const char* picture, engine::Point position);
    engine::Point at(engine::Point design) const;
    void addStars();

    const game::ArrestLevel& level_;
};
