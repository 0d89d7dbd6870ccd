// The arrest scene of every level: the arrest animation, the results board
// with its stars, and the board's three ways on. Each scene runs straight
// from its createScene in a headless game with the real pictures; the frame
// that enters the scene is its first 1/60 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Menu.h"
#include "engine/core/MenuItemImage.h"
#include "engine/core/Sprite.h"
#include "engine/core/TouchListener.h"
#include "game/app/Globals.h"
#include "game/arrest/ArrestLevels.h"
#include "game/search/SearchLevels.h"
#include "LevelCases.h"
#include "SceneHarness.h"

namespace evidence_arrest_test {
namespace {

using engine::Point;

// Entering the scene already runs frame 1, so tests go on for kBoardFrame - 1 = 179 frames to
// reach the board.
constexpr long kBoardFrame = 180;  // 3.0 s

// Each test body runs once for each entry of kArrestCases, and what differs between levels is read
// from GetParam() rather than written into the test.
class ArrestSceneTest : public ::testing::TestWithParam<ArrestCase> {
protected:
    void SetUp() override { enterFresh(); }

    // Also called in the middle of a test to start over, after which pointers taken from the
    // former scene must not be used. When it fails during SetUp, the test body does not run.
    void enterFresh() {
        harness.enter(GetParam().scene);
        scene = harness.session().runningLayerAs<ArrestScene>();
        ASSERT_NE(scene, nullptr) << GetParam().sceneName << " is not an arrest scene";
    }

    // From the frame that entered the scene up to the board's frame.
    void runUntilBoard() { harness.session().frames(kBoardFrame - 1); }

    // Counts whole trace lines that match exactly, so a different file or another kind of audio
    // line is not included.
    size_t effectCount(const std::string& file) {
        const std::vector<std::string> audio = harness.since("audio");
        return static_cast<size_t>(std::count(audio.begin(), audio.end(), "effect " + file));
    }

    // For positions reached by running actions, where interpolation in floats may miss the target
    // by a tiny amount.
    void expectNear(Point actual, Point expected) const {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
    }

    // Compared exactly: the nodes take the window's factors as they are, without further
    // arithmetic.
    void expectStretched(const engine::Node* node) const {
        EXPECT_EQ(node->getScaleX(), harness.scaleX());
        EXPECT_EQ(node->getScaleY(), harness.scaleY());
    }

    // Counts across the whole dispatcher and not just this scene, which is what reveals a listener
    // left over from elsewhere.
    size_t listeners() { return harness.session().engine().eventDispatcher().listenerCount(); }

    SceneHarness harness;
    // Borrowed from the running scene and not owned here; it is usable only while that scene
    // exists.
    ArrestScene* scene = nullptr;
};

// The criminal moves along x to 541 in 60 frames, while the bars move down along y to 384 and need
// 120. Checking one frame before and exactly at each arrival pins down the duration and not just
// the destination.
TEST_P(ArrestSceneTest, TheCriminalSlidesInByOneSecondAndTheBarsComeDownByTwo) {
    const auto& children = scene->getChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].get(), scene->bgSprite);
    EXPECT_EQ(children[1].get(), scene->criminalSprite);
    EXPECT_EQ(children[2].get(), scene->jailSprite) << "the bars are drawn over the criminal";
    EXPECT_EQ(scene->bgSprite->getTexture(), "Jail_Bg.png");
    EXPECT_EQ(scene->bgSprite->getPosition(), (Point{512, 384}));
    EXPECT_EQ(scene->criminalSprite->getTexture(), GetParam().criminalPicture);
    EXPECT_EQ(scene->jailSprite->getTexture(), "Jail.png");
    for (const auto& child : children) expectStretched(child.get());
    EXPECT_EQ(listeners(), 0u) << "the scene takes no touches of its own";
    EXPECT_TRUE(harness.since("log").empty());

    // One frame in: on the way, each along one axis only.
    EXPECT_GT(scene->criminalSprite->getPosition().x, -1000.0f);
    EXPECT_LT(scene->criminalSprite->getPosition().x, 541.0f);
    EXPECT_EQ(scene->criminalSprite->getPosition().y, 299.0f);
    EXPECT_LT(scene->jailSprite->getPosition().y, 1920.0f);
    EXPECT_EQ(scene->jailSprite->getPosition().x, 512.0f);

    // Frame 1 has already run, so this leads to frame 59, and the single frame after it is number
    // 60, at 1.0 s.
    harness.session().frames(58);
    EXPECT_LT(scene->criminalSprite->getPosition().x, 541.0f) << "not there before 1.0 s";
    harness.session().frame();
    expectNear(scene->criminalSprite->getPosition(), {541, 299});
    EXPECT_GT(scene->jailSprite->getPosition().y, 384.0f) << "the bars are still on their way";

    // From frame 60 to 119, one short of the bars' arrival at 2.0 s.
    harness.session().frames(59);
    EXPECT_GT(scene->jailSprite->getPosition().y, 384.0f) << "not there before 2.0 s";
    harness.session().frame();
    expectNear(scene->jailSprite->getPosition(), {512, 384});
    // Frame 150, still before the board: neither sprite overshoots or drifts after arriving.
    harness.session().frames(30);
    expectNear(scene->jailSprite->getPosition(), {512, 384});
    expectNear(scene->criminalSprite->getPosition(), {541, 299});
}

TEST_P(ArrestSceneTest, TouchesBeforeTheBoardDoNothingAndTheBoardComesAtThreeSeconds) {
    harness.mark();
    const Point everywhere[] = {{210, 340}, {370, 300}, {570, 300}, {512, 384}, {541, 299}, {20, 20}};
    // Runs 178 frames, which with the entering frame makes 179. The six points are tapped on
    // frames 20, 40 and so on to 160, and include the places where the board's three buttons will
    // stand.
    for (long frame = 1; frame < kBoardFrame - 1; ++frame) {
        if (frame % 20 == 0)
            for (Point p : everywhere) harness.tap(p);
        harness.session().frame();
    }
    EXPECT_EQ(scene->getChildren().size(), 3u) << "no board before 3.0 s";
    EXPECT_TRUE(harness.since("audio").empty());
    EXPECT_EQ(harness.session().sceneName(), GetParam().sceneName);
    harness.session().frame();
    EXPECT_NE(scene->completeBg, nullptr) << "the board at 3.0 s";
}

TEST_P(ArrestSceneTest, TheBoardAsksForAnAdvertisementPlaysItsSoundAndLaysOutItsButtons) {
    // The score is a global that an earlier test may have left at another value, and it decides
    // how many stars join the children counted below.
    Score1 = 0;
    // A listener left over from anywhere does not survive the board.
    harness.session().engine().eventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::TouchListener::create(), scene);
    // Confirms that the stray listener is registered; otherwise the later count of three would not
    // show that the board removed it.
    ASSERT_EQ(listeners(), 1u);
    harness.mark();
    runUntilBoard();
    const std::vector<std::string> ads = harness.since("ad");
    // Whether the board asks for an advertisement depends on the level, so the expected list is
    // either one request or empty.
    EXPECT_EQ(ads, GetParam().fullscreenAd ? std::vector<std::string>{"fullscreen"} : std::vector<std::string>{});
    EXPECT_EQ(effectCount("Level complete.mp3"), 1u);

    struct Button {
        engine::MenuItemImage* item;
        engine::Menu* menu;
        const char* picture;
        Point at;
    };
    const Button buttons[] = {
        {scene->completeHomeItem, scene->completeHomeMenu, "comltlvl_home.png", {210, 340}},
        {scene->completeResetItem, scene->completeResetMenu, "comltlvl_reset.png", {370, 300}},
        {scene->completeNextItem, scene->completeNextMenu, "comltlvl_next.png", {570, 300}},
    };
    // A reference to the live list, so the size checked again at the end is the current one and
    // not a copy from this moment.
    const auto& children = scene->getChildren();
    ASSERT_EQ(children.size(), 8u) << "a score of 0 earns no star";
    EXPECT_EQ(children[3].get(), scene->completeBg);
    EXPECT_EQ(scene->completeBg->getTexture(), "comltlvl_bg1.png");
    EXPECT_EQ(scene->completeBg->getPosition(), (Point{512, 384}));
    expectStretched(scene->completeBg);
    EXPECT_EQ(children[4].get(), scene->completeSticker);
    EXPECT_EQ(scene->completeSticker->getTexture(), "comltlvl_stiker.png");
    EXPECT_EQ(scene->completeSticker->getPosition(), (Point{485, 600}));
    expectStretched(scene->completeSticker);
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const Button& b = buttons[i];
        SCOPED_TRACE(b.picture);
        ASSERT_NE(b.menu, nullptr);
        // Indices 0 to 2 belong to the animation, 3 and 4 to the board and its sticker, and the
        // menus follow as 5, 6 and 7.
        EXPECT_EQ(children[5 + i].get(), b.menu);
        EXPECT_EQ(b.menu->getPosition(), b.at);
        EXPECT_EQ(b.menu->getScaleX(), 1.0f) << "menus are placed, not stretched";
        ASSERT_EQ(b.menu->getChildren().size(), 1u);
        EXPECT_EQ(b.menu->getChildren()[0].get(), b.item);
        EXPECT_EQ(b.item->getNormalPicture(), b.picture);
        // The item sits at its menu's origin, so the menu's position alone decides where the
        // button appears.
        EXPECT_EQ(b.item->getPosition(), (Point{0, 0}));
        expectStretched(b.item);
    }
    EXPECT_EQ(listeners(), 3u) << "the board's three menus are the only input, every other listener is gone";

    // Built once: nothing more comes however long the board stays.
    harness.session().wait(10.0);
    EXPECT_EQ(children.size(), 8u);
    EXPECT_EQ(effectCount("Level complete.mp3"), 1u);
    EXPECT_EQ(harness.since("ad").size(), ads.size());
}

// During a fade the session reports both scenes as "from>to", and the target's name alone once the
// fade is over. A fade of zero frames never shows the double name: the target runs after the first
// frame.
TEST_P(ArrestSceneTest, TheBoardsButtonsLeadHomeToThisLevelAgainAndToTheNextLevel) {
    struct Way {
        Point button;
        std::string target;
        float fade;
    };
    const Way ways[] = {
        {{210, 340}, "select_Screen", 1.0f},
        {{370, 300}, GetParam().restartName, GetParam().restartFade},
        {{570, 300}, GetParam().nextLevelName, GetParam().nextLevelFade},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.target);
        // The previous button led away from the level, so each way needs its own scene and board.
        enterFresh();
        runUntilBoard();
        harness.mark();
        harness.tap(way.button);
        EXPECT_EQ(effectCount("Button_press.mp3"), 1u);
        harness.session().frame();
        const long fadeFrames = framesOf(way.fade);
        const std::string during = std::string(GetParam().sceneName) + ">" + way.target;
        if (fadeFrames > 0) {
            EXPECT_EQ(harness.session().sceneName(), during);
            // One frame has passed since the tap and one more follows. For a fade of 60 frames
            // that is 1 + 58 + 1, with the old scene still involved at frame 59 and gone at 60.
            harness.session().frames(fadeFrames - 2);
            EXPECT_EQ(harness.session().sceneName(), during) << "a fade of " << way.fade << " s";
            harness.session().frame();
        }
        EXPECT_EQ(harness.session().sceneName(), way.target);
    }
}

TEST_P(ArrestSceneTest, TouchesOnTheBoardOutsideItsButtonsDoNothing) {
    runUntilBoard();
    harness.mark();
    // The first point lies near the sticker and the last is the first star's place, so pictures of
    // the board are covered as well as empty ground.
    for (Point p : {Point{512, 600}, Point{20, 20}, Point{1000, 700}, Point{323, 450}}) harness.tap(p);
    harness.session().frames(5);
    EXPECT_TRUE(harness.since("audio").empty());
    EXPECT_EQ(harness.session().sceneName(), GetParam().sceneName);
}

// The scene's name becomes part of the test's name, so it must be unique among the cases and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllLevels, ArrestSceneTest, ::testing::ValuesIn(kArrestCases),
                         [](const ::testing::TestParamInfo<ArrestCase>& info) {
                             return std::string(info.param.sceneName);
                         });

// The stars rate the score of the search just played, with inclusive bands.
struct StarCase {
    int score;
    int stars;
};

class ResultsBoardStarsTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(ResultsBoardStarsTest, TheBoardShowsTheStarsOfTheScoreBand) {
    SceneHarness harness;
    // Set before the scene is entered, so the value is in place whenever the board reads it.
    Score1 = GetParam().score;
    harness.enter(&Level1_2::createScene);
    auto* scene = harness.session().runningLayerAs<ArrestScene>();
    ASSERT_NE(scene, nullptr);
    harness.session().frames(kBoardFrame - 1);
    ASSERT_NE(scene->completeNextMenu, nullptr);

    engine::Sprite* const stars[] = {scene->completeStar1, scene->completeStar2, scene->completeStar3};
    const Point points[] = {{323, 450}, {523, 450}, {717, 450}};
    const auto& children = scene->getChildren();
    const size_t shown = static_cast<size_t>(GetParam().stars);
    // Eight children make up the board without stars; each earned star adds one.
    ASSERT_EQ(children.size(), 8u + shown);
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        // Stars are earned from the left, and an unearned one is not created at all, so its field
        // stays null and is not merely hidden.
        if (k >= shown) {
            EXPECT_EQ(stars[k], nullptr);
            continue;
        }
        ASSERT_NE(stars[k], nullptr);
        EXPECT_EQ(children[8 + k].get(), stars[k]) << "stars are drawn last, in order";
        EXPECT_EQ(stars[k]->getTexture(), "comltlvl_star1.png");
        EXPECT_EQ(stars[k]->getPosition(), points[k]);
        // In a window of the design size both factors are 1. The wide-window test below shows that
        // stars do follow the stretch.
        EXPECT_EQ(stars[k]->getScaleX(), 1.0f);
    }
    EXPECT_EQ(Score1, GetParam().score) << "read, never written";
}

// The cases sit on both sides of each limit: 10 to 39 gives one star, 40 to 79 two and 80 to 100
// three. Scores outside these bands, above 100 as well as below 10, give none.
INSTANTIATE_TEST_SUITE_P(ScoreBands, ResultsBoardStarsTest,
                         ::testing::Values(StarCase{9, 0}, StarCase{10, 1}, StarCase{39, 1}, StarCase{40, 2},
                                           StarCase{79, 2}, StarCase{80, 3}, StarCase{100, 3}, StarCase{101, 0},
                                           StarCase{0, 0}, StarCase{-5, 0}),
                         [](const ::testing::TestParamInfo<StarCase>& info) {
                             return "Score" + std::string(info.param.score < 0 ? "Minus" : "") +
                                    std::to_string(std::abs(info.param.score));
                         });

// The factors are 1280 / 1024 = 1.25 and 720 / 768 = 0.9375, so the criminal's design point (541,
// 299) belongs at (676.25, 280.3125). Unequal factors also expose a mix-up of the two axes, which
// a window of the design's proportions would hide.
TEST(ArrestWindowTest, OnAWideWindowEveryNodeStandsAtItsShareOfTheWindowStretchedByTwoFactors) {
    SceneHarness harness({1280, 720});
    // A score of 100 earns three stars, without which the star entries of the table would be null.
    Score1 = 100;
    harness.enter(&Level4_2::createScene);
    auto* scene = harness.session().runningLayerAs<ArrestScene>();
    ASSERT_NE(scene, nullptr);
    // At this frame the slide and the fall are long finished, so the criminal and the bars can be
    // checked at their resting places.
    harness.session().frames(kBoardFrame - 1);
    struct Placed {
        const engine::Node* node;
        Point at;
    };
    const Placed placed[] = {
        {scene->bgSprite, {640, 360}},
        {scene->criminalSprite, harness.design(541, 299)},
        {scene->jailSprite, harness.design(512, 384)},
        {scene->completeBg, {640, 360}},
        {scene->completeSticker, harness.design(485, 600)},
        {scene->completeHomeMenu, harness.design(210, 340)},
        {scene->completeResetMenu, harness.design(370, 300)},
        {scene->completeNextMenu, harness.design(570, 300)},
        {scene->completeStar1, harness.design(323, 450)},
        {scene->completeStar2, harness.design(523, 450)},
        {scene->completeStar3, harness.design(717, 450)},
    };
    for (const Placed& p : placed) {
        ASSERT_NE(p.node, nullptr);
        EXPECT_NEAR(p.node->getPosition().x, p.at.x, 1e-3);
        EXPECT_NEAR(p.node->getPosition().y, p.at.y, 1e-3);
    }
    // The casts give the list one element type, since sprites and menu items meet only in a base
    // class.
    for (const engine::Node* stretched :
         {static_cast<const engine::Node*>(scene->bgSprite), static_cast<const engine::Node*>(scene->criminalSprite),
          static_cast<const engine::Node*>(scene->completeStar3),
          static_cast<const engine::Node*>(scene->completeNextItem)}) {
        // Both factors have an exact float value, so equality without a tolerance is sound.
        EXPECT_EQ(stretched->getScaleX(), 1.25f);
        EXPECT_EQ(stretched->getScaleY(), 0.9375f);
    }
}

TEST(ArrestSoundsTest, EffectsStillPlayAtVolumeZeroAfterTheSearchSceneTurnedTheMusicOff) {
    SceneHarness harness;
    harness.enter(&Level1::createScene);
    harness.tap({390, 141});  // the search scene's music button
    ASSERT_EQ(MUSIC, 0) << "the search scene's music switch";
    // The switch silences the effects as well as the music, and the next scene runs in the same
    // session and inherits that volume.
    ASSERT_EQ(harness.session().engine().audio().getEffectsVolume(), 0.0f);

    harness.enter(&Level1_2::createScene);
    harness.session().frames(kBoardFrame - 1);
    harness.tap({210, 340});
    const std::vector<std::string> audio = harness.since("audio");
    // The whole list is compared, so a volume or music line from the arrest scene would fail the
    // test just as a missing effect would.
    EXPECT_EQ(audio, (std::vector<std::string>{"effect Level complete.mp3", "effect Button_press.mp3"}));
    EXPECT_EQ(harness.session().engine().audio().getEffectsVolume(), 0.0f) << "the arrest scene sets no volume";
}

}  // namespace
}  // namespace evidence_arrest_test
