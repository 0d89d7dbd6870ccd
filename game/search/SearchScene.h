#pragma once
// The search scene, one design for all ten levels (Level1 .. Level10 only hand
// it their table row). The player touches the ten hidden objects against a
// two-minute clock; the tenth find hands over to the level's evidence scene.
//
// Ownership: every node is a child of this layer; the fields only point into
// the tree and are public plain data so tests can look at the nodes. The row
// is a constant of the table and outlives the scene.
//
// States: Playing (own touch listener, clock ticking) -> Paused (pause board:
// every listener removed, clock cancelled; only the board's menus take
// touches) -> Playing again through playmethod. Game over when the clock runs
// out (every listener removed; only the board's two menus remain). The tenth
// find makes level_complit due 0.5 s later whatever state follows; it stops
// the clock and fades to the evidence scene. Home fades to level select;
// restart replaces the scene directly with a fresh one of the same level.
//
// Relies on: the engine delivering touches one at a time on its one thread,
// accepting listener removal and attachment during a delivery, and keeping a
// pending once-timer unchanged when it is scheduled again.

#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Label.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemImage.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Sprite.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchListener.h"
#include "game/search/SearchTable.h"

class SearchScene : public engine::Layer {
public:
    explicit SearchScene(const SearchLevelRow& level);
    ~SearchScene() override;

    // Each time the scene starts running, and again when the pause board
    // closes: one new touch listener (the pause touch removed the old one).
    void onEnter() override;
    // Builds the HUD, the icon row and the hidden objects, registers the
    // clock (it counts once the scene runs) and applies MUSIC to the music.
    bool init() override;
    // Claims every touch. In order: HUD flag, hint, music, pause board, the
    // first unfound object under the touch (or the wrong-touch penalty), and
    // the hand-over once all ten are found.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Music on/off: both volumes, MUSIC and the button's picture.
    void musicmethod();
    // Shows the hints left and marks the first object not yet found.
    void show_hint();
    // +10 for a find, with a white "+10" flying up from the touch.
    void isScore();
    // -5 and a red "-5" for a touch that found nothing, unless it was a HUD
    // touch, which only clears the flag.
    void minuslabelmethod();
    // Spends one hint, stores and flushes the rest at once, then show_hint.
    void hintmethod();
    // The clock's one-second tick; puts up the game-over board at 00:00.
    void timethod(float elapsed);
    void homethod();
    // Closes the pause board (it stays behind, shrunk to nothing) and lets the
    // clock go on a full second after the touch.
    void playmethod();
    void resetmethod();
    // Half a second after the tenth find: stops the clock (the level is won,
    // and a game-over board during the fade would take away the incoming
    // scene's listener) and fades to the evidence scene.
    void level_complit(float elapsed);
    void gameovermethod();

    engine::Point touchPoint;
    engine::Size winSize;
    float scaleFactorx = 0;
    float scaleFactory = 0;
    int secondsLeft = 0;
    int secondsShown = 0;
    int minutesLeft = 0;
    int hudTouched = 0;
    int foundCount = 0;
    int hintCount = 0;
    std::array<int, kObjectsPerLevel> objectFound{};
    engine::ParticleSystem* findParticle = nullptr;
    engine::ParticleSystem* hintParticle = nullptr;
    engine::Sprite* hintStarSprite = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* hintButton = nullptr;
    engine::Sprite* hintSticker = nullptr;
    engine::Sprite* timeIcon = nullptr;
    engine::Sprite* scoreIcon = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Sprite* musicButton = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* plusLabel = nullptr;
    engine::Label* minusLabel = nullptr;
    engine::Label* hintCountLabel = nullptr;
    std::array<engine::Sprite*, kObjectsPerLevel> objectIcon{};
    std::array<engine::Sprite*, kObjectsPerLevel> hiddenObject{};
    engine::Sprite* pauseSticker = nullptr;
    engine::Sprite* pauseBg = nullptr;
    engine::MenuItemImage* pausePlayItem = nullptr;
    engine::Menu* pausePlayMenu = nullptr;
    engine::MenuItemImage* pauseResetItem = nullptr;
    engine::Menu* pauseResetMenu = nullptr;
    engine::MenuItemImage* pauseHomeItem = nullptr;
    engine::Menu* pauseHomeMenu = nullptr;
    engine::Sprite* gameOverBg = nullptr;
    engine::Sprite* gameOverSticker = nullptr;
    engine::MenuItemImage* gameOverHomeItem = nullptr;
    engine::Menu* gameOverHomeMenu = nullptr;
    engine::MenuItemImage* gameOverRestartItem = nullptr;
    engine::Menu* gameOverRestartMenu = nullptr;
    engine::TouchListener* touchListener = nullptr;

private:
    engine::Point at(float x, float y) const;
    engine::Sprite* addSprite(const char* picture, engine::Point position, int z = 0);
    // Labels are white unless a colour is given.
    engine::Label* addLabel(const char* text, float fontSize, engine::Point position, int z = 0,
                            engine::Color3B colour = {255, 255, 255});
    // The flight of the "+10" and "-5" labels: straight up from the touch.
    void flyFromTouch(engine::Label* label);
    void setStartValues();
    void buildPictureAndHud();
    // The bar's ten icons, then the ten hidden objects, in object order.
    void buildObjects();
    void putUpHintPlaque();
    void applyMusicState();
    void markHudTouch();
    bool hintTouched() const;
    void openPauseBoard();
    // Finds the first unfound object under the touch; false when none is.
    bool findObjectAtTouch();
    void find(std::size_t k);
    void showClock();
    // A board's way out was taken: the scene takes no more touches.
    void leaveBoard();

    const SearchLevelRow& level_;
};
