/*
 * Builds the title screen and answers touches on its play and music buttons. init works out the
 * stretch factors first, because the sprites' sizes and the design positions depend on them, and
 * attaches the touch listener last, when both buttons exist. A touch on play ends in a timer that
 * builds level select; a touch on music flips the global MUSIC, which a search scene reads during
 * its set-up, so the choice carries over.
 */
#include "game/menus/HelloWorld.h"

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/Globals.h"
#include "game/common/Buttons.h"
#include "game/common/DesignSpace.h"
#include "game/common/SceneChange.h"
#include "game/menus/select_Screen.h"

namespace {

constexpr float kGrowPlaySeconds = 1.0f;
constexpr float kGrowTypeSeconds = 2.0f;
constexpr float kPulseHalfSeconds = 1.0f;
// The title breathes between 96 % and 100 % of its stretch.
constexpr double kPulseShrink = 0.96;
constexpr float kPlayTurnSeconds = 1.0f;
constexpr float kPlayTurnDegrees = 360.0f;
// Long enough for the turn to be seen before level select comes.
constexpr float kPlayToSelectSeconds = 1.7f;

// Shows the state the music is in, not what a touch would do, so switchMusic passes the new state.
const char* musicPicture(bool on) { return on ? "level_music.png" : "level_mute.png"; }

}  // namespace

bool HelloWorld::init() {
    if (!engine::Layer::init()) return false;

    engine::Engine& engine = engine::Engine::current();
    // No design resolution is set, so the visible size is the window's.
    const engine::Size visible = engine.sceneManager().getVisibleSize();
    scaleFactorx = visible.width / game::kDesignWidth;
    scaleFactory = visible.height / game::kDesignHeight;

    engine.ads().showBannerAd(1);

    const auto at = [this](float x, float y) { return game::designPoint(scaleFactorx, scaleFactory, x, y); };

    bgSprite = addSprite("mainscreen_bg.png", game::windowCentre(visible), 0, false);

    playButton = addSprite("play.png", at(509, 231), 5, true);
    playButton->runAction(engine::ScaleTo::create(kGrowPlaySeconds, scaleFactorx, scaleFactory));

    characterSprite = addSprite("Character.png", at(805, 203), 5, false);

    // Only the picture follows MUSIC here; init leaves the volume as it is.
    musicButton = addSprite(musicPicture(MUSIC == 1), at(492, 80), 1, false);

    titleSprite = addSprite("title.png", at(524, 435), 1, false);
    // With a factor of 1.5 the title shrinks to 1.44 and returns to 1.5, a cycle of two seconds.
    const auto shrunkX = static_cast<float>(kPulseShrink * static_cast<double>(scaleFactorx));
    const auto shrunkY = static_cast<float>(kPulseShrink * static_cast<double>(scaleFactory));
    titleSprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kPulseHalfSeconds, shrunkX, shrunkY),
                                 engine::ScaleTo::create(kPulseHalfSeconds, scaleFactorx, scaleFactory))));

    typeSprite = addSprite("Type.png", at(510, 618), 1, true);
    typeSprite->runAction(engine::ScaleTo::create(kGrowTypeSeconds, scaleFactorx, scaleFactory));

    game::registerTouchListener(this);
    return true;
}

// With grows set, the sprite starts at scale 0 and the caller must run the action that brings it
// to full stretch.
engine::Sprite* HelloWorld::addSprite(const char* picture, engine::Point position, int z, bool grows) {
    const float startX = grows ? 0.0f : scaleFactorx;
    const float startY = grows ? 0.0f : scaleFactory;
    return game::addScaledSprite(this, picture, position, startX, startY, z);
}

bool HelloWorld::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Point location = touch->getLocation();
    if (game::isHit(playButton, location))
        pressPlay();
    else if (game::isHit(musicButton, location))
        switchMusic();
    return true;
}

void HelloWorld::pressPlay() {
    // The turn is relative, so a full 360 degrees leaves the button at the angle it began with.
    playButton->runAction(engine::RotateBy::create(kPlayTurnSeconds, kPlayTurnDegrees));
    if (MUSIC == 1) game::playSoundEffect("Button.mp3");
    // A second touch while this is pending keeps the first deadline.
    scheduleOnce(&HelloWorld::replace_screen, kPlayToSelectSeconds);
}

// Muting sets the volume to 0 and does not stop the track. A MUSIC value other than 1 counts as
// off and is switched to 1.
void HelloWorld::switchMusic() {
    engine::AudioEngine& audio = engine::Engine::current().audio();
    if (MUSIC == 1) {
        audio.setBackgroundMusicVolume(0.0f);
        musicButton->setTexture(musicPicture(false));
        MUSIC = 0;
    } else {
        audio.setBackgroundMusicVolume(1.0f);
        musicButton->setTexture(musicPicture(true));
        MUSIC = 1;
    }
}

void HelloWorld::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Point location = touch->getLocation();
    engine::log("Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)", static_cast<double>(location.x),
                static_cast<double>(location.y));
}

void HelloWorld::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

// Level select is made only now, when the timer fires, so the full-screen advertisement its init
// asks for waits until then too.
void HelloWorld::replace_screen(float /*elapsed*/) { game::changeScene(select_Screen::createScene(), 0); }
