#include "game/search/SearchScene.h"

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/Globals.h"
#include "game/common/Buttons.h"
#include "game/common/DesignSpace.h"
#include "game/common/SceneChange.h"
#include "game/menus/select_Screen.h"

namespace {

constexpr const char* kFont = "fonts/Marker Felt.ttf";
constexpr const char* kHintsKey = "get_Hints";
constexpr const char* kBoardClick = "Button_press.mp3";
constexpr engine::Color3B kRed{255, 0, 0};

// With more hints than this, a star plaque stands in for the button and its count.
constexpr int kPlaqueHints = 10000;
// Opacity of a found object's icon in the bar.
constexpr std::uint8_t kFoundIconOpacity = 50;

// The bar's icon row is the same in every level.
constexpr engine::Point kIconRow[kObjectsPerLevel] = {{81, 46},  {170, 46}, {251, 46}, {324, 46}, {411, 46},
                                                      {625, 46}, {703, 46}, {795, 46}, {870, 46}, {956, 46}};

engine::Engine& services() { return engine::Engine::current(); }

}  // namespace

SearchScene::SearchScene(const SearchLevelRow& level) : level_(level) {}

SearchScene::~SearchScene() = default;

engine::Point SearchScene::at(float x, float y) const { return game::designPoint(scaleFactorx, scaleFactory, x, y); }

engine::Sprite* SearchScene::addSprite(const char* picture, engine::Point position, int z) {
    return game::addScaledSprite(this, picture, position, scaleFactorx, scaleFactory, z);
}

engine::Label* SearchScene::addLabel(const char* text, float fontSize, engine::Point position, int z,
                                     engine::Color3B colour) {
    auto label = engine::Label::createWithTTF(text, kFont, fontSize);
    label->setPosition(position);
    game::stretch(label.get(), scaleFactorx, scaleFactory);
    label->setColor(colour);
    return addChild(std::move(label), z);
}

bool SearchScene::init() {
    if (!engine::Layer::init()) return false;
    const game::WindowSpace space = game::readWindowSpace(true);
    winSize = space.size;
    scaleFactorx = space.scaleFactorx;
    scaleFactory = space.scaleFactory;
    setStartValues();
    buildPictureAndHud();
    buildObjects();
    // Registered now, counting from when the scene starts running.
    schedule(&SearchScene::timethod, 1.0f);
    if (HINTS > kPlaqueHints) putUpHintPlaque();
    hintCountLabel->setString(engine::formatText("%d", hintCount));
    applyMusicState();
    return true;
}

void SearchScene::setStartValues() {
    secondsLeft = 60;
    minutesLeft = 1;
    hudTouched = 0;
    Score1 = 0;
    foundCount = 0;
    hintCount = HINTS;
    objectFound.fill(0);
}

void SearchScene::buildPictureAndHud() {
    bgSprite = addSprite(level_.levelPicture, game::windowCentre(winSize));
    panelSprite = addSprite("panal.png", at(515, 70), 1);
    hintButton = addSprite("hint_symbol.png", at(520, 77), 1);
    hintSticker = addSprite("hint_stiker.png", at(522, 77), 2);
    hintCountLabel = addLabel(" ", 25, at(522, 45), 2);
    timeIcon = addSprite("level_time.png", at(79, 140));
    timeLabel = addLabel("01:60", 25, at(79, 140));
    scoreIcon = addSprite("level_score.png", at(930, 140));
    scoreLabel = addLabel("0", 35, at(930, 140));
    pauseButton = addSprite("level_pause.png", at(645, 141));
    musicButton = addSprite("level_music.png", at(390, 141));
}

void SearchScene::buildObjects() {
    for (std::size_t k = 0; k < kObjectsPerLevel; ++k)
        objectIcon[k] = addSprite(level_.iconPictures[k].c_str(), at(kIconRow[k].x, kIconRow[k].y), 2);
    // Added last at z 0: over the level picture, under the bar and its icons.
    for (std::size_t k = 0; k < kObjectsPerLevel; ++k) {
        const engine::Point p = level_.objectPoints[k];
        hiddenObject[k] = addSprite(level_.objectPictures[k].c_str(), at(p.x, p.y));
    }
}

void SearchScene::putUpHintPlaque() {
    hintStarSprite = addSprite("star_lbl.png", at(522, 77), 5);
    // Hidden, not gone: a touch there still spends a hint.
    hintButton->setVisible(false);
    hintCountLabel->setVisible(false);
}

void SearchScene::applyMusicState() {
    if (MUSIC == 1) {
        services().audio().setBackgroundMusicVolume(1.0f);
        musicButton->setTexture("level_music.png");
    } else {
        services().audio().setBackgroundMusicVolume(0.0f);
        musicButton->setTexture("level_mute.png");
    }
}

void SearchScene::onEnter() {
    engine::Layer::onEnter();
    touchListener = game::registerTouchListener(this);
}

// --- Touches -----------------------------------------------------------------

bool SearchScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = touch->getLocation();
    markHudTouch();
    if (hintTouched()) {
        game::popEffect(hintButton, scaleFactorx, scaleFactory);
        game::popEffect(hintCountLabel, scaleFactorx, scaleFactory);
        hintmethod();
    }
    if (game::isHit(musicButton, touchPoint)) musicmethod();
    if (game::isHit(pauseButton, touchPoint)) openPauseBoard();
    if (!findObjectAtTouch()) minuslabelmethod();
    // Asked again on every later touch; the pending call keeps its first deadline.
    if (foundCount == static_cast<int>(kObjectsPerLevel)) scheduleOnce(&SearchScene::level_complit, 0.5f);
    return true;
}

void SearchScene::onTouchMoved(engine::Touch*, engine::Event*) {}

void SearchScene::onTouchEnded(engine::Touch*, engine::Event*) {}

void SearchScene::markHudTouch() {
    // The hint and music buttons are not HUD: touching them can still cost.
    const engine::Node* const hud[] = {panelSprite, timeIcon, scoreIcon, pauseButton};
    for (const engine::Node* node : hud)
        if (game::isHit(node, touchPoint)) hudTouched = 1;
}

bool SearchScene::hintTouched() const {
    return game::isHit(hintButton, touchPoint) || game::isHit(hintCountLabel, touchPoint);
}

void SearchScene::openPauseBoard() {
    game::popEffect(pauseButton, scaleFactorx, scaleFactory);
    game::removeAllListeners();
    pauseBg = addSprite("pause_stiker11.png", game::windowCentre(winSize));
    pauseSticker = addSprite("pause_stiker22.png", at(510, 500), 4);
    const auto play = game::addOneItemMenu(this, "pause_play.png", [this] { playmethod(); }, at(250, 360),
                                           scaleFactorx, scaleFactory, 4);
    pausePlayItem = play.item;
    pausePlayMenu = play.menu;
    const auto reset = game::addOneItemMenu(this, "pause_reset.png", [this] { resetmethod(); }, at(760, 360),
                                            scaleFactorx, scaleFactory, 4);
    pauseResetItem = reset.item;
    pauseResetMenu = reset.menu;
    const auto home = game::addOneItemMenu(this, "pause_home.png", [this] { homethod(); }, at(500, 300),
                                           scaleFactorx, scaleFactory, 4);
    pauseHomeItem = home.item;
    pauseHomeMenu = home.menu;
    // Only the clock stops: actions, effects and a pending hand-over go on.
    unschedule(&SearchScene::timethod);
}

bool SearchScene::findObjectAtTouch() {
    for (std::size_t k = 0; k < kObjectsPerLevel; ++k) {
        if (objectFound[k] == 1) continue;
        if (!game::isHit(hiddenObject[k], touchPoint)) continue;
        find(k);
        return true;
    }
    return false;
}

void SearchScene::find(std::size_t k) {
    game::playSoundEffect("Right.mp3");
    findParticle = addChild(engine::ParticleSystem::create("color_star1.plist"), 0);
    findParticle->setPosition(hiddenObject[k]->getPosition());
    hiddenObject[k]->setScale(0);
    objectIcon[k]->setOpacity(kFoundIconOpacity);
    foundCount += 1;
    isScore();
    objectFound[k] = 1;
}

// --- Score, hints, music -----------------------------------------------------

void SearchScene::flyFromTouch(engine::Label* label) {
    // The rise is in window pixels, whatever the window's size.
    const engine::Point top{touchPoint.x, touchPoint.y + 723 + winSize.height / 768};
    label->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, top), engine::FadeOut::create(0)));
}

void SearchScene::isScore() {
    Score1 += 10;
    engine::log("score1is %d", Score1);
    plusLabel = addLabel("+10", 30, touchPoint, 0);
    flyFromTouch(plusLabel);
    scoreLabel->setString(engine::formatText("%d", Score1));
    engine::log("%d", Score1);
}

void SearchScene::minuslabelmethod() {
    if (hudTouched == 1) {
        hudTouched = 0;
        return;
    }
    game::playSoundEffect("Wrong.mp3");
    minusLabel = addLabel("-5", 30, touchPoint, 1, kRed);
    flyFromTouch(minusLabel);
    engine::log("faluse no objects found");
    Score1 -= 5;
    engine::log("score1 is %d", Score1);
    scoreLabel->setString(engine::formatText("%d", Score1));
}

void SearchScene::hintmethod() {
    if (HINTS <= 0) return;
    HINTS -= 1;
    // Stored at once, so a spent hint stays spent whatever happens next.
    engine::KeyValueStore& store = services().store();
    store.setIntegerForKey(kHintsKey, HINTS);
    store.flush();
    show_hint();
}

void SearchScene::show_hint() {
    hintCountLabel->setString(engine::formatText("%d", HINTS));
    for (std::size_t k = 0; k < kObjectsPerLevel; ++k) {
        if (objectFound[k] != 0) continue;
        game::playSoundEffect("Hints.mp3");
        hintParticle = addChild(engine::ParticleSystem::create("color_star.plist"), 0);
        hintParticle->setPosition(hiddenObject[k]->getPosition());
        return;
    }
}

void SearchScene::musicmethod() {
    engine::log("clicked sound button");
    engine::AudioEngine& audio = services().audio();
    if (MUSIC == 1) {
        musicButton->setTexture("level_mute.png");
        audio.setBackgroundMusicVolume(0);
        audio.setEffectsVolume(0);
        MUSIC = 0;
    } else {
        musicButton->setTexture("level_MUSIC.png");
        audio.setBackgroundMusicVolume(1.0f);
        audio.setEffectsVolume(1.0f);
        MUSIC = 1;
    }
}

// --- Clock, boards and ways out ----------------------------------------------

void SearchScene::showClock() { timeLabel->setString(engine::formatText("%02d:%02d", minutesLeft, secondsShown)); }

void SearchScene::timethod(float) {
    if (secondsLeft > 0) {
        secondsLeft -= 1;
        secondsShown = secondsLeft % 60;
        showClock();
        // A minute goes at 0 seconds; the read-out shows 00:00 for that second.
        if (secondsLeft == 0 && minutesLeft > 0) {
            secondsLeft = 60;
            minutesLeft -= 1;
            showClock();
        }
    }
    if (minutesLeft == 0 && secondsLeft == 0) gameovermethod();
}

void SearchScene::gameovermethod() {
    unschedule(&SearchScene::timethod);
    game::removeAllListeners();
    gameOverBg = addSprite("game_over_bg.png", game::windowCentre(winSize));
    gameOverSticker = addSprite("game_over_stiker.png", at(485, 400));
    const auto home = game::addOneItemMenu(this, "gameover_home.png", [this] { homethod(); }, at(250, 365),
                                           scaleFactorx, scaleFactory);
    gameOverHomeItem = home.item;
    gameOverHomeMenu = home.menu;
    const auto restart = game::addOneItemMenu(this, "gameover_restart.png", [this] { resetmethod(); },
                                              at(725, 365), scaleFactorx, scaleFactory);
    gameOverRestartItem = restart.item;
    gameOverRestartMenu = restart.menu;
}

void SearchScene::playmethod() {
    game::playSoundEffect(kBoardClick);
    onEnter();
    // The board stays in the scene, shrunk to nothing; its menus then take no touch.
    engine::Node* const board[] = {pauseSticker, pauseBg, pausePlayItem, pauseResetItem, pauseHomeItem};
    for (engine::Node* node : board) node->setScale(0);
    // A fresh timer: the part of a second before the pause is not counted.
    schedule(&SearchScene::timethod, 1.0f);
}

void SearchScene::homethod() {
    game::playSoundEffect(kBoardClick);
    leaveBoard();
    game::changeScene(select_Screen::createScene(), 1.0f);
}

void SearchScene::resetmethod() {
    game::playSoundEffect(kBoardClick);
    leaveBoard();
    game::changeScene(level_.restart(), 0);
}

void SearchScene::leaveBoard() {
    // The change comes at the next frame; until then another finger could still
    // press the pause board's play, bring back this scene's listener and score
    // here after a fresh level has already set Score1 to 0. So once a way out
    // is taken, no button of this scene reacts again. Done before the next
    // scene is made, whose set-up may attach its own listener.
    game::removeAllListeners();
}

void SearchScene::level_complit(float) {
    unschedule(&SearchScene::timethod);
    game::changeScene(level_.evidence(), 1.0f);
}
