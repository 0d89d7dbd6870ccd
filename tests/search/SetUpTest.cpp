// A fresh search scene: what every level shows before the first touch.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Engine.h"
#include "game/app/Globals.h"
#include "tests/search/SearchSession.h"

namespace searchtest {
namespace {

using engine::Point;

// HINTS carries over into the level and Score1 does not: the scene takes 7 into its label and
// counter, but 35 becomes 0. Both globals are written before the open, because the scene reads
// them while it is set up.
TEST_P(EveryLevel, OpensWithAFreshClockScoreAndHintCount) {
    HINTS = 7;
    Score1 = 35;  // left over from an earlier level
    // The mark comes after the launch, so the log compared at the end holds only the lines of this
    // open, not those of the title scene.
    const size_t before = run.mark();
    SearchScene* s = run.open(level());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(run.session().sceneName(), "Level" + std::to_string(level()));

    // The clock begins as one minute and sixty seconds, not as 02:00: minutesLeft is 1 and
    // secondsLeft 60, and the first second turns the label into 01:59.
    EXPECT_EQ(s->timeLabel->getString(), "01:60");
    EXPECT_EQ(s->scoreLabel->getString(), "0");
    EXPECT_EQ(s->hintCountLabel->getString(), "7");
    EXPECT_EQ(s->hintCount, 7);
    EXPECT_EQ(Score1, 0);
    EXPECT_EQ(s->secondsLeft, 60);
    EXPECT_EQ(s->minutesLeft, 1);
    EXPECT_EQ(s->secondsShown, 0);
    EXPECT_EQ(s->foundCount, 0);
    EXPECT_EQ(s->hudTouched, 0);
    for (int found : s->objectFound) EXPECT_EQ(found, 0);
    EXPECT_EQ(s->hintStarSprite, nullptr);
    EXPECT_EQ(s->pauseBg, nullptr);
    EXPECT_EQ(s->gameOverBg, nullptr);
    EXPECT_TRUE(s->isScheduled(&SearchScene::timethod));
    EXPECT_TRUE(run.engine().eventDispatcher().isAttached(s->touchListener));

    // The whole vector is compared, so one line more, one line fewer or another order fails. Both
    // factors are 1 because the default window is 1024 x 768, the design size.
    const Lines log = run.since(before, "log");
    const Lines opening{"Width=1024.000000", "Height=768.000000", "scaleFactorx==1.000000", "scaleFactory==1.000000"};
    EXPECT_EQ(log, opening);
}

TEST_P(EveryLevel, PutsItsOwnPicturesAtItsOwnPoints) {
    SearchScene* s = run.open(level());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bgSprite->getTexture(), "level " + std::to_string(level()) + ".png");
    EXPECT_EQ(s->bgSprite->getPosition(), (Point{512, 384}));
    // The icons stand in two groups of five in the bar; the wide gap from 411 to 625 leaves room
    // for the hint button at x 520.
    const float iconX[] = {81, 170, 251, 324, 411, 625, 703, 795, 870, 956};
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("object " + std::to_string(k));
        const engine::Sprite* object = s->hiddenObject[k - 1];
        const engine::Sprite* icon = s->objectIcon[k - 1];
        EXPECT_EQ(object->getTexture(), objectPictureFor(level(), k));
        EXPECT_EQ(object->getPosition(), kArtworkPoints[level() - 1][k - 1]);
        // Objects lie at z 0 and icons at 2, so the bar at z 1 covers whatever reaches under it
        // while its icons stay on top.
        EXPECT_EQ(object->getLocalZOrder(), 0);
        EXPECT_EQ(icon->getTexture(), iconPictureFor(level(), k));
        EXPECT_EQ(icon->getPosition(), (Point{iconX[k - 1], 46}));
        EXPECT_EQ(icon->getLocalZOrder(), 2);
        EXPECT_EQ(icon->getOpacity(), 255);
        EXPECT_EQ(object->getScaleX(), 1.0f);
        EXPECT_EQ(object->getScaleY(), 1.0f);
    }
}

TEST_P(EveryLevel, OpensFromItsButtonOnLevelSelect) {
    // Page 1 holds levels 1 to 5; the next-page button slides in 6 to 10.
    const Point page1[] = {{170, 460}, {512, 460}, {855, 460}, {320, 170}, {712, 170}};
    const Point page2[] = {{180, 460}, {515, 460}, {845, 460}, {340, 170}, {700, 170}};
    // This route goes through the real menus instead of run.open(), so each tap must wait until
    // the scene before it has finished its transition.
    run.tap({509, 231});  // the title's play button
    run.frames(120);
    ASSERT_EQ(run.session().sceneName(), "select_Screen");
    // The slot is the button's place on its page: level 7 gives (7 - 1) % 5 = 1, so the tap goes
    // to page2[1] at 515, 460.
    const int slot = (level() - 1) % 5;
    if (level() > 5) {
        run.tap({930, 160});
        run.frames(60);
    }
    run.tap(level() > 5 ? page2[slot] : page1[slot]);
    const std::string name = "Level" + std::to_string(level());
    run.frames(1);
    // A name with > in it means a running fade, from the scene on the left to the one on the
    // right.
    EXPECT_EQ(run.session().sceneName(), "select_Screen>" + name);
    run.frames(60);
    ASSERT_EQ(run.session().sceneName(), name);
    SearchScene* s = run.scene();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bgSprite->getTexture(), "level " + std::to_string(level()) + ".png");
    // The clock started with the fade: one second has gone.
    EXPECT_EQ(s->timeLabel->getString(), "01:59");
    run.tap(kArtworkPoints[level() - 1][0]);
    EXPECT_EQ(s->objectFound[0], 1);
}

// Range leaves out its end, so 1 to 11 runs levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Search, EveryLevel, ::testing::Range(1, 11), levelName);

// The HUD is the same in every level: one table of what each node is.
TEST_F(SearchTest, BuildsTheHudFromItsPicturesAtTheirPointsAndDepths) {
    // HINTS and MUSIC are left as the session starts them; the 0 in the hint label and the
    // level_music.png picture below depend on that.
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    struct Expected {
        const engine::Sprite* sprite;
        const char* picture;
        Point at;
        int z;
    };
    const Expected sprites[] = {
        {s->panelSprite, "panal.png", {515, 70}, 1},      {s->hintButton, "hint_symbol.png", {520, 77}, 1},
        {s->hintSticker, "hint_stiker.png", {522, 77}, 2}, {s->timeIcon, "level_time.png", {79, 140}, 0},
        {s->scoreIcon, "level_score.png", {930, 140}, 0},  {s->pauseButton, "level_pause.png", {645, 141}, 0},
        {s->musicButton, "level_music.png", {390, 141}, 0},
    };
    for (const Expected& e : sprites) {
        SCOPED_TRACE(e.picture);
        EXPECT_EQ(e.sprite->getTexture(), e.picture);
        EXPECT_EQ(e.sprite->getPosition(), e.at);
        EXPECT_EQ(e.sprite->getLocalZOrder(), e.z);
        EXPECT_TRUE(e.sprite->isVisible());
    }
    struct ExpectedLabel {
        const engine::Label* label;
        const char* text;
        float size;
        Point at;
        int z;
    };
    const ExpectedLabel labels[] = {
        {s->hintCountLabel, "0", 25, {522, 45}, 2},
        {s->timeLabel, "01:60", 25, {79, 140}, 0},
        {s->scoreLabel, "0", 35, {930, 140}, 0},
    };
    for (const ExpectedLabel& e : labels) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.label->getString(), e.text);
        EXPECT_EQ(e.label->getFontFile(), "fonts/Marker Felt.ttf");
        EXPECT_EQ(e.label->getFontSize(), e.size);
        EXPECT_EQ(e.label->getPosition(), e.at);
        EXPECT_EQ(e.label->getLocalZOrder(), e.z);
        EXPECT_EQ(e.label->getColor(), (engine::Color3B{255, 255, 255}));
    }
    // Each label is drawn over the icon it shares its point with, and the
    // hidden objects over the level picture and every other z-0 node.
    const auto& children = s->getChildren();
    // Among nodes of equal z the place in children decides which is drawn later and so on top. A
    // node that is not a child gets children.size(), one past the last index.
    const auto indexOf = [&](const engine::Node* n) {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == n) return i;
        return children.size();
    };
    EXPECT_LT(indexOf(s->timeIcon), indexOf(s->timeLabel));
    EXPECT_LT(indexOf(s->scoreIcon), indexOf(s->scoreLabel));
    EXPECT_LT(indexOf(s->musicButton), indexOf(s->hiddenObject[0]));
    EXPECT_EQ(indexOf(s->bgSprite), 0u);
}

TEST_F(SearchTest, StretchesEveryNodeByTheWindowInALargerWindow) {
    // The window size goes in with the constructor, so the test builds a second session and must
    // start it itself; SetUp started only run.
    host::SessionOptions options;
    options.window = {2048, 1536};
    SearchSession big(options);
    big.start();
    const size_t before = big.mark();
    SearchScene* s = big.open(1);
    ASSERT_NE(s, nullptr);
    // Twice the design values: 2048 / 1024 and 1536 / 768 are both 2, so the first object's 927,
    // 233 becomes 1854, 466 and the tenth icon's 956, 46 becomes 1912, 92.
    EXPECT_EQ(s->hiddenObject[0]->getPosition(), (Point{1854, 466}));
    EXPECT_EQ(s->hiddenObject[0]->getScaleX(), 2.0f);
    EXPECT_EQ(s->hiddenObject[0]->getScaleY(), 2.0f);
    EXPECT_EQ(s->bgSprite->getPosition(), (Point{1024, 768}));
    EXPECT_EQ(s->objectIcon[9]->getPosition(), (Point{1912, 92}));
    EXPECT_EQ(s->scoreLabel->getScaleX(), 2.0f);
    const Lines opening{"Width=2048.000000", "Height=1536.000000", "scaleFactorx==2.000000", "scaleFactory==2.000000"};
    EXPECT_EQ(big.since(before, "log"), opening);
}

// The factors are 1280 / 1024 = 1.25 and 720 / 768 = 0.9375, so the panel's 515, 70 lands at
// 643.75, 65.625. All of these are exact as floats, which lets EXPECT_EQ compare them without a
// tolerance.
TEST_F(SearchTest, StretchesEachAxisByItsOwnFactor) {
    host::SessionOptions options;
    options.window = {1280, 720};
    SearchSession wide(options);
    wide.start();
    SearchScene* s = wide.open(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->panelSprite->getPosition(), (Point{643.75f, 65.625f}));
    EXPECT_EQ(s->panelSprite->getScaleX(), 1.25f);
    EXPECT_EQ(s->panelSprite->getScaleY(), 0.9375f);
    for (const engine::Sprite* icon : s->objectIcon) {
        EXPECT_EQ(icon->getScaleX(), 1.25f);
        EXPECT_EQ(icon->getScaleY(), 0.9375f);
    }
}

struct PlaqueCase {
    int hints;
    bool plaque;
};
// gtest finds PrintTo through the argument's namespace and uses it for the parameter in failure
// messages, so it has to stay beside the type.
void PrintTo(const PlaqueCase& c, std::ostream* os) { *os << c.hints << " hints"; }

class HintPlaque : public SearchTest, public ::testing::WithParamInterface<PlaqueCase> {};

TEST_P(HintPlaque, StandsInForTheCountOnlyAboveTenThousand) {
    HINTS = GetParam().hints;
    SearchScene* s = run.open(3);
    ASSERT_NE(s, nullptr);
    const std::string count = std::to_string(GetParam().hints);
    EXPECT_EQ(s->hintCountLabel->getString(), count);
    EXPECT_TRUE(s->hintSticker->isVisible());
    if (GetParam().plaque) {
        ASSERT_NE(s->hintStarSprite, nullptr);
        EXPECT_EQ(s->hintStarSprite->getTexture(), "star_lbl.png");
        EXPECT_EQ(s->hintStarSprite->getLocalZOrder(), 5);
        EXPECT_EQ(s->hintStarSprite->getPosition(), (Point{522, 77}));
        EXPECT_FALSE(s->hintButton->isVisible());
        EXPECT_FALSE(s->hintCountLabel->isVisible());
    } else {
        EXPECT_EQ(s->hintStarSprite, nullptr);
        EXPECT_TRUE(s->hintButton->isVisible());
        EXPECT_TRUE(s->hintCountLabel->isVisible());
    }
}

// 10000 and 10001 pin the comparison as strictly greater than; 0 shows that an empty stock still
// displays its count.
INSTANTIATE_TEST_SUITE_P(Search, HintPlaque,
                         ::testing::Values(PlaqueCase{10000, false}, PlaqueCase{10001, true}, PlaqueCase{0, false}));

struct MusicCase {
    int music;
    float effectsBefore;
    float musicVolume;
    const char* picture;
};
void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << "MUSIC " << c.music << ", effects volume " << c.effectsBefore << " before";
}

class MusicAtSetUp : public SearchTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicAtSetUp, SetsTheMusicVolumeAndPictureAndLeavesEffectsAlone) {
    const MusicCase c = GetParam();
    engine::AudioEngine& audio = run.engine().audio();
    audio.setEffectsVolume(c.effectsBefore);
    // Start from the opposite volume, 1 for an expected 0 and 0 for an expected 1, so the check
    // passes only if the scene sets it.
    audio.setBackgroundMusicVolume(1.0f - c.musicVolume);
    MUSIC = c.music;
    SearchScene* s = run.open(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), c.musicVolume);
    EXPECT_EQ(s->musicButton->getTexture(), c.picture);
    EXPECT_EQ(audio.getEffectsVolume(), c.effectsBefore);
    EXPECT_EQ(MUSIC, c.music);
}

// Each MUSIC value runs with effects both off and on, which shows that the effects volume is
// neither switched along with the music nor reset.
INSTANTIATE_TEST_SUITE_P(Search, MusicAtSetUp,
                         ::testing::Values(MusicCase{0, 1.0f, 0.0f, "level_mute.png"},
                                           MusicCase{0, 0.0f, 0.0f, "level_mute.png"},
                                           MusicCase{1, 0.0f, 1.0f, "level_music.png"},
                                           MusicCase{1, 1.0f, 1.0f, "level_music.png"}));

TEST_F(SearchTest, OpeningALevelAgainStartsFromScratch) {
    SearchScene* first = run.open(5);
    ASSERT_NE(first, nullptr);
    run.findObjects(5, 3);
    // Two seconds at 60 frames each, so the clock has moved as well and a leftover would show in
    // the label.
    run.frames(120);
    ASSERT_EQ(first->foundCount, 3);
    // From here on first is not read again, since the second open replaces the scene it points to.
    SearchScene* second = run.open(5);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->foundCount, 0);
    EXPECT_EQ(second->timeLabel->getString(), "01:60");
    EXPECT_EQ(second->scoreLabel->getString(), "0");
    EXPECT_EQ(Score1, 0);
    for (const engine::Sprite* object : second->hiddenObject) EXPECT_EQ(object->getScaleX(), 1.0f);
}

}  // namespace
}  // namespace searchtest
