/*
 * Lays out the level-select scene from one table and slides its two pages. init reads the window
 * space first, since at and addSprite depend on the factors, then places the level buttons from
 * the set-up column. onTouchBegan runs each button's hit test in turn; the page methods send all
 * ten level buttons to another column of the same table, and openLevel calls the row's scene
 * factory. The table's order ties these together: index i is the row, the levelButton element and
 * level i + 1.
 */
#include "game/menus/select_Screen.h"

#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/common/Buttons.h"
#include "game/common/DesignSpace.h"
#include "game/common/SceneChange.h"
#include "game/search/SearchLevels.h"

namespace {

// Where each level button stands, in design units, and the level it opens.
// The next-page move sends page 1 off to the left and brings page 2 in; the
// previous-page move sends page 2 back off to the right and brings page 1 to
// page 2's places, a few units from where page 1 first stood.
struct LevelButtonRow {
    const char* picture;
    engine::Point setUp;
    engine::Point nextPageTarget;
    engine::Point previousPageTarget;
    // Kept uncalled, so a level's scene is built only when its button is touched.
    game::SceneFactory open;
};

// x -1024 and x 2024 are the parking places to the left and right. Level6.png waits at 2024,
// slides to 180 with the next page and returns to 2024 with the previous one.
constexpr LevelButtonRow kLevelButtons[] = {
    {"Level1.png", {170, 460}, {-1024, 460}, {180, 460}, &Level1::createScene},
    {"Level2.png", {512, 460}, {-1024, 460}, {515, 460}, &Level2::createScene},
    {"Level3.png", {855, 460}, {-1024, 460}, {845, 460}, &Level3::createScene},
    {"Level4.png", {320, 170}, {-1024, 170}, {340, 170}, &Level4::createScene},
    {"Level5.png", {712, 170}, {-1024, 170}, {700, 170}, &Level5::createScene},
    {"Level6.png", {2024, 460}, {180, 460}, {2024, 460}, &Level6::createScene},
    {"Level7.png", {2024, 460}, {515, 460}, {2024, 460}, &Level7::createScene},
    {"Level8.png", {2024, 460}, {845, 460}, {2024, 460}, &Level8::createScene},
    {"Level9.png", {2024, 170}, {340, 170}, {2024, 170}, &Level9::createScene},
    {"Level10.png", {2024, 170}, {700, 170}, {2024, 170}, &Level10::createScene},
};
// The array takes its length from its rows, while the loops below run to kLevelCount; a missing
// row would make them read past the end.
static_assert(std::size(kLevelButtons) == select_Screen::kLevelCount, "one row for every level button");

constexpr engine::Point kStickerAt{507, 635};
constexpr engine::Point kNextPageAt{930, 160};
constexpr engine::Point kPreviousPageAt{100, 160};

constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeToLevelSeconds = 1.0f;
// The page button that leads to the page already shown is dimmed.
constexpr std::uint8_t kDimmed = 50;
constexpr std::uint8_t kLit = 255;
const char* const kClick = "Button_press.mp3";

}  // namespace

bool select_Screen::init() {
    if (!engine::Layer::init()) return false;

    engine::Engine::current().ads().showFullscreenAd();

    const game::WindowSpace space = game::readWindowSpace(true);
    winSize = space.size;
    scaleFactorx = space.scaleFactorx;
    scaleFactory = space.scaleFactory;

    bgSprite = addSprite("select_bg.png", game::windowCentre(winSize));
    selectSticker = addSprite("select_stiker.png", at(kStickerAt));
    for (int i = 0; i < kLevelCount; ++i)
        levelButton[i] = addSprite(kLevelButtons[i].picture, at(kLevelButtons[i].setUp));
    nextPageButton = addSprite("next.png", at(kNextPageAt));
    previousPageButton = addSprite("previous.png", at(kPreviousPageAt));

    // The scene opens on page 1, so the button leading back to it starts dimmed.
    previousPageButton->setOpacity(kDimmed);

    game::registerTouchListener(this);
    return true;
}

engine::Sprite* select_Screen::addSprite(const char* picture, engine::Point position) {
    return game::addScaledSprite(this, picture, position, scaleFactorx, scaleFactory);
}

engine::Point select_Screen::at(engine::Point design) const {
    return game::designPoint(scaleFactorx, scaleFactory, design.x, design.y);
}

bool select_Screen::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = touch->getLocation();
    // Separate tests, each on the buttons as they stood when the touch began:
    // the moves started here only take effect from the next frame.
    if (game::isHit(nextPageButton, touchPoint)) showNextPage();
    if (game::isHit(previousPageButton, touchPoint)) showPreviousPage();
    // No break after a hit: each level button under the finger opens its level.
    for (int i = 0; i < kLevelCount; ++i)
        if (game::isHit(levelButton[i], touchPoint)) openLevel(i);
    return true;
}

// Targets are fixed places, not offsets, so running this again from rest on page 2 leaves the
// level buttons where they are.
void select_Screen::showNextPage() {
    game::playSoundEffect(kClick);
    game::popEffect(nextPageButton, scaleFactorx, scaleFactory);
    for (int i = 0; i < kLevelCount; ++i)
        levelButton[i]->runAction(engine::MoveTo::create(kSlideSeconds, at(kLevelButtons[i].nextPageTarget)));
    previousPageButton->setOpacity(kLit);
    nextPageButton->setOpacity(kDimmed);
}

// Nothing checks which page is shown: pressed on a fresh page 1, this still slides Level1.png from
// x 170 to 180.
void select_Screen::showPreviousPage() {
    game::playSoundEffect(kClick);
    previousPageButton->setOpacity(kDimmed);
    game::popEffect(previousPageButton, scaleFactorx, scaleFactory);
    for (int i = 0; i < kLevelCount; ++i)
        levelButton[i]->runAction(engine::MoveTo::create(kSlideSeconds, at(kLevelButtons[i].previousPageTarget)));
    nextPageButton->setOpacity(kLit);
}

// index counts from 0, so 2 opens Level3. The scene is built here, during the touch, before the
// fade is asked for.
void select_Screen::openLevel(int index) {
    game::playSoundEffect(kClick);
    game::popEffect(levelButton[index], scaleFactorx, scaleFactory);
    game::changeScene(kLevelButtons[index].open(), kFadeToLevelSeconds);
}

// Dragging does not turn the page; only the two page buttons do.
void select_Screen::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Point location = touch->getLocation();
    engine::log("Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)", static_cast<double>(location.x),
                static_cast<double>(location.y));
}

void select_Screen::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
