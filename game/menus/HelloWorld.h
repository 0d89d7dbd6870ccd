#pragma once
// The title scene, the first thing the player sees (launch runs it; level 10's
// results board leads back to it). It asks for a banner each time it is built,
// grows in the play button and "Type.png", pulses the title for ever, and
// offers two sprite buttons:
// - play: turns once, clicks while MUSIC is 1, and 1.7 s after the first touch
//   replaces this scene directly with level select (touching again while that
//   is pending turns and clicks again but keeps the first deadline);
// - music: flips MUSIC, the background-music volume and its own picture. The
//   effects volume is left alone: only a search scene's switch sets that.
// The sprites are children of this layer; the fields only point into the tree.
// Fields are public plain data so tests can look at the nodes.

#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"
#include "engine/core/Touch.h"
#include "game/common/SceneClass.h"

class HelloWorld final : public game::SceneClass<HelloWorld, engine::Layer> {
public:
    ~HelloWorld() override = default;

    // Factors from the visible size, the banner, the six sprites, the listener.
    bool init() override;
    // Claims every touch; the play button wins over the music button.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Logs where the finger is, to help place things on a device.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The play button's timer: on to level select, directly.
    void replace_screen(float elapsed);

    float scaleFactorx = 0;
    float scaleFactory = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* musicButton = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* characterSprite = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* typeSprite = nullptr;

private:
    engine::Sprite* addSprite(const char* picture, engine::Point position, int z, bool grows);
    void pressPlay();
    void switchMusic();
};
