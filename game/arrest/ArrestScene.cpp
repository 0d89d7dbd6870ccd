/*
 * Plays a short arrest animation and then puts up a results board whose buttons lead out of the
 * scene. init reads the window size and the factors first, because at and addSprite work from
 * them, then starts both movements and the timer. When the timer fires, level_complit clears the
 * old listeners before it adds the three menus, since the menus bring listeners of their own. Each
 * button handler plays the click and hands a newly built scene to changeScene. What differs from
 * level to level comes from level_ alone.
 */
#include "game/arrest/ArrestScene.h"

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "game/app/Globals.h"
#include "game/common/Buttons.h"
#include "game/common/DesignSpace.h"
#include "game/common/SceneChange.h"
#include "game/menus/select_Screen.h"

namespace {

// The arrest animation, in design units: the criminal slides across at his
// height, the bars come down from five times the centre height.
constexpr engine::Point kCriminalStart{-1000, 299};
constexpr engine::Point kCriminalEnd{541, 299};
constexpr float kCriminalSeconds = 1.0f;
constexpr engine::Point kBarsStart{512, 1920};
constexpr engine::Point kBarsEnd{512, 384};
constexpr float kBarsSeconds = 2.0f;
// The board comes once both have come to rest.
constexpr float kBoardDelay = 3.0f;

constexpr engine::Point kStickerPoint{485, 600};
constexpr engine::Point kHomePoint{210, 340};
constexpr engine::Point kResetPoint{370, 300};
constexpr engine::Point kNextPoint{570, 300};

// Inclusive bands of Score1; a score in none of them earns no star.
struct StarBand {
    int lowest;
    int highest;
    int stars;
};
// The bands adjoin without overlapping, so at most one matches a score: 39 earns one star, 40 two,
// 80 three, while 5 or -5 earns none.
constexpr StarBand kStarBands[] = {{10, 39, 1}, {40, 79, 2}, {80, 100, 3}};
constexpr engine::Point kStarPoints[] = {{323, 450}, {523, 450}, {717, 450}};

constexpr float kLeaveFade = 1.0f;
constexpr const char* kClick = "Button_press.mp3";

}  // namespace

bool ArrestScene::init() {
    // A failed base set-up ends here, before any node is added or the timer is set.
    if (!engine::Layer::init()) return false;
    const game::WindowSpace space = game::readWindowSpace(false);
    winSize = space.size;
    scaleFactorx = space.scaleFactorx;
    scaleFactory = space.scaleFactory;

    // The sprites all take the default z of 0, so the order of adding matters: background,
    // criminal, then the bars that drop over him.
    bgSprite = addSprite("Jail_Bg.png", game::windowCentre(winSize));
    criminalSprite = addSprite(level_.criminalPicture, at(kCriminalStart));
    criminalSprite->runAction(engine::MoveTo::create(kCriminalSeconds, at(kCriminalEnd)));
    jailSprite = addSprite("Jail.png", at(kBarsStart));
    jailSprite->runAction(engine::MoveTo::create(kBarsSeconds, at(kBarsEnd)));

    scheduleOnce(&ArrestScene::level_complit, kBoardDelay);
    return true;
}

void ArrestScene::level_complit(float) {
    if (level_.showsFullscreenAd) engine::Engine::current().ads().showFullscreenAd();
    game::playSoundEffect("Level complete.mp3");
    // Only the board's own menus, made below, take touches from now on.
    game::removeAllListeners();

    completeBg = addSprite("comltlvl_bg1.png", game::windowCentre(winSize));
    completeSticker = addSprite("comltlvl_stiker.png", at(kStickerPoint));
    // The inner callback copies this and action rather than referring to them, because a click
    // comes long after this helper and its arguments are gone.
    const auto button = [this](const char* picture, void (ArrestScene::*action)(), engine::Point point) {
        return game::addOneItemMenu(this, picture, [this, action] { (this->*action)(); }, at(point), scaleFactorx,
                                    scaleFactory);
    };
    const game::OneItemMenu home = button("comltlvl_home.png", &ArrestScene::homethod, kHomePoint);
    completeHomeItem = home.item;
    completeHomeMenu = home.menu;
    const game::OneItemMenu reset = button("comltlvl_reset.png", &ArrestScene::resetmethod, kResetPoint);
    completeResetItem = reset.item;
    completeResetMenu = reset.menu;
    const game::OneItemMenu next = button("comltlvl_next.png", &ArrestScene::gonextlevel, kNextPoint);
    completeNextItem = next.item;
    completeNextMenu = next.menu;
    // Comes after the board picture for the same reason of order: the stars share its z and have
    // to show on top of it.
    addStars();
}

void ArrestScene::homethod() {
    game::playSoundEffect(kClick);
    game::changeScene(select_Screen::createScene(), kLeaveFade);
}

// The fade length comes from the row: 1 second for levels 1 to 7, and 0 for levels 8 to 10, which
// changeScene turns into a direct replacement.
void ArrestScene::resetmethod() {
    game::playSoundEffect(kClick);
    game::changeScene(level_.restartScene(), level_.restartFadeSeconds);
}

// The last row points to the title scene, so level 10 needs no special case here.
void ArrestScene::gonextlevel() {
    game::playSoundEffect(kClick);
    game::changeScene(level_.nextLevelScene(), level_.nextLevelFadeSeconds);
}

engine::Sprite* ArrestScene::addSprite(const char* picture, engine::Point position) {
    return game::addScaledSprite(this, picture, position, scaleFactorx, scaleFactory);
}

// In a 2048 x 1536 window both factors are 2, so the home button's design point (210, 340) lands
// at (420, 680).
engine::Point ArrestScene::at(engine::Point design) const {
    // The window size as it stands now, divided afresh for each position.
    return game::designPoint(winSize.width / game::kDesignWidth, winSize.height / game::kDesignHeight, design.x,
                             design.y);
}

void ArrestScene::addStars() {
    // Holds the addresses of the fields, so the loop can fill them by index. A score of 50 has two
    // stars: completeStar1 and completeStar2 are set and completeStar3 stays null.
    engine::Sprite** const starFields[] = {&completeStar1, &completeStar2, &completeStar3};
    for (const StarBand& band : kStarBands) {
        if (Score1 < band.lowest || Score1 > band.highest) continue;
        for (int k = 0; k < band.stars; ++k) *starFields[k] = addSprite("comltlvl_star1.png", at(kStarPoints[k]));
    }
}
