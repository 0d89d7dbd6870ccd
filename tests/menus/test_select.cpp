// The level-select scene: what it builds, where it puts things on windows of
// other sizes, its page slides and its way into the levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "MenusTestSupport.h"
#include "engine/core/Engine.h"
#include "game/common/DesignSpace.h"
#include "game/common/SceneChange.h"
#include "game/menus/select_Screen.h"

namespace {

using menus_test::count;
using menus_test::framesOf;
using menus_test::openLevelSelect;
using menus_test::tapOn;
using menus_test::textsOn;

// Frame counts rest on 60 frames a second. Some tests stop halfway by running half of this number,
// so it has to stay even.
constexpr long kSlideFrames = 30;  // 0.5 s
// The frame that brings the new scene in counts as the first of the 60, so the old scene leaves on
// the frame numbered 59 after it.
constexpr long kFadeFrames = 60;   // 1 s

// Where the level buttons stand, in design units, as the game's design gives them.
struct ButtonPlaces {
    // The return layout is not the set-up one for levels 1 to 5: level 1 is built at x 170 but
    // comes back to 180. A test that expects the set-up places after a page change would fail.
    // Levels 6 to 10 have the same place in both.
    engine::Point setUp, page2, returnLayout;
};
// Indexed by level number minus one. With a design 1024 wide, x of -1024 parks a button beyond the
// left edge and 2024 beyond the right. Each button keeps its y in all three layouts, so a slide
// runs level unless a test has moved the button first.
constexpr ButtonPlaces kPlaces[select_Screen::kLevelCount] = {
    {{170, 460}, {-1024, 460}, {180, 460}}, {{512, 460}, {-1024, 460}, {515, 460}},
    {{855, 460}, {-1024, 460}, {845, 460}}, {{320, 170}, {-1024, 170}, {340, 170}},
    {{712, 170}, {-1024, 170}, {700, 170}}, {{2024, 460}, {180, 460}, {2024, 460}},
    {{2024, 460}, {515, 460}, {2024, 460}}, {{2024, 460}, {845, 460}, {2024, 460}},
    {{2024, 170}, {340, 170}, {2024, 170}}, {{2024, 170}, {700, 170}, {2024, 170}},
};
enum class Layout { SetUp, Page2, Return };

engine::Point designFor(int index, Layout layout) {
    const ButtonPlaces& p = kPlaces[index];
    return layout == Layout::SetUp ? p.setUp : layout == Layout::Page2 ? p.page2 : p.returnLayout;
}

class SelectScene {
public:
    // The factors are worked out here from the window and not read from the scene, so the expected
    // places do not depend on the values under test. For 1280 x 720 they are 1.25 and 0.9375. The
    // pointer may come back null, which is why the set-up tests assert on it first.
    explicit SelectScene(engine::Size window = {1024, 768}) : session(menus_test::optionsFor(window)) {
        select = openLevelSelect(session);
        fx = window.width / 1024.0f;
        fy = window.height / 768.0f;
    }

    engine::Point placed(engine::Point design) const { return {fx * design.x, fy * design.y}; }

    // Compares with EXPECT_FLOAT_EQ, which allows a few units in the last place, because a place
    // reached by a slide may round differently from the product computed here.
    void expectLayout(Layout layout) const {
        for (int i = 0; i < select_Screen::kLevelCount; ++i) {
            SCOPED_TRACE("level button " + std::to_string(i + 1));
            const engine::Point want = placed(designFor(i, layout));
            EXPECT_FLOAT_EQ(select->levelButton[i]->getPosition().x, want.x);
            EXPECT_FLOAT_EQ(select->levelButton[i]->getPosition().y, want.y);
        }
    }

    // Returns copies, so a snapshot taken before a tap can be compared later with where the
    // buttons have moved to.
    std::array<engine::Point, select_Screen::kLevelCount> positions() const {
        std::array<engine::Point, select_Screen::kLevelCount> at;
        for (int i = 0; i < select_Screen::kLevelCount; ++i) at[i] = select->levelButton[i]->getPosition();
        return at;
    }

    host::GameSession session;
    // Points at the layer that was running when the scene was opened and does not own it. After a
    // scene change it has to be fetched from the session again before use.
    select_Screen* select = nullptr;
    float fx = 1, fy = 1;
};

TEST(LevelSelectSetUp, AsksForAnAdvertisementThenLogsItsSize) {
    // The last window has a factor that is not exact in binary: 800 / 768 is held as
    // 1.0416666269302368 and logged with six decimals as 1.041667. The other factors are exact.
    const struct Case {
        engine::Size window;
        float fx, fy;
        std::vector<std::string> lines;
    } cases[] = {
        {{1024, 768}, 1.0f, 1.0f,
         {"Width=1024.000000", "Height=768.000000", "scaleFactorx==1.000000", "scaleFactory==1.000000"}},
        {{1280, 720}, 1.25f, 0.9375f,
         {"Width=1280.000000", "Height=720.000000", "scaleFactorx==1.250000", "scaleFactory==0.937500"}},
        {{2048, 1536}, 2.0f, 2.0f,
         {"Width=2048.000000", "Height=1536.000000", "scaleFactorx==2.000000", "scaleFactory==2.000000"}},
        {{1024, 800}, 1.0f, 1.0416666269302368f,
         {"Width=1024.000000", "Height=800.000000", "scaleFactorx==1.000000", "scaleFactory==1.041667"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0] + " " + c.lines[1]);
        SelectScene scene(c.window);
        ASSERT_NE(scene.select, nullptr);
        EXPECT_EQ(scene.select->winSize, c.window);
        EXPECT_EQ(scene.select->scaleFactorx, c.fx);
        EXPECT_EQ(scene.select->scaleFactory, c.fy);

        // The advertisement first, then the four lines, all while being built.
        std::vector<std::string> sequence;
        // Log lines are collected from the advertisement onwards. If a scale line were logged
        // before it, the sequence would come out short, and an extra log line after it would make
        // it too long, so one comparison checks both order and content.
        bool seenAd = false;
        for (const menus_test::TraceLine& line : menus_test::traceLines(scene.session)) {
            if (line.channel == "ad" && line.text == "fullscreen") seenAd = true;
            if (seenAd && line.channel == "log") sequence.push_back(line.text);
        }
        EXPECT_EQ(sequence, c.lines);
        EXPECT_EQ(count(scene.session, "ad", "fullscreen"), 1);
    }
}

TEST(LevelSelectSetUp, BuildsFourteenStretchedSpritesInDrawingOrder) {
    SelectScene scene({1280, 720});
    select_Screen* s = scene.select;
    ASSERT_NE(s, nullptr);
    struct Expected {
        const engine::Sprite* sprite;
        std::string picture;
        engine::Point position;
    };
    // Listed in the order the children are expected: background, sticker, ten level buttons, next,
    // previous. That adds up to the 14 asserted below.
    std::vector<Expected> expected = {
        {s->bgSprite, "select_bg.png", {640, 360}},
        {s->selectSticker, "select_stiker.png", scene.placed({507, 635})},
    };
    for (int i = 0; i < select_Screen::kLevelCount; ++i)
        expected.push_back({s->levelButton[i], "Level" + std::to_string(i + 1) + ".png", scene.placed(kPlaces[i].setUp)});
    expected.push_back({s->nextPageButton, "next.png", scene.placed({930, 160})});
    expected.push_back({s->previousPageButton, "previous.png", scene.placed({100, 160})});

    // A fatal check, because the loop below indexes the children by the length of the expected
    // list.
    ASSERT_EQ(s->getChildren().size(), 14u);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].picture);
        // Comparing addresses ties each child to its named field. Matching pictures alone would
        // not show that the field points at the sprite that is in the scene.
        ASSERT_EQ(s->getChildren()[i].get(), expected[i].sprite) << "added in this order, all at z 0";
        EXPECT_EQ(expected[i].sprite->getTexture(), expected[i].picture);
        EXPECT_EQ(expected[i].sprite->getLocalZOrder(), 0);
        EXPECT_EQ(expected[i].sprite->getPosition(), expected[i].position);
        EXPECT_EQ(expected[i].sprite->getScaleX(), 1.25f);
        EXPECT_EQ(expected[i].sprite->getScaleY(), 0.9375f);
        // The scene opens on page one, so the previous-page button starts at opacity 50 and the
        // rest at 255.
        const bool dimmed = expected[i].sprite == s->previousPageButton;
        EXPECT_EQ(expected[i].sprite->getOpacity(), dimmed ? 50 : 255);
    }
}

TEST(LevelSelectPlacement, DesignPointsLandWhereTheRuleSays) {
    const struct Case {
        engine::Size window;
        engine::Point design;
        double x, y;
    } cases[] = {
        {{1280, 720}, {515, 70}, 643.75, 65.625},
        {{2048, 1536}, {515, 70}, 1030.0, 140.0},
        // The factor is rounded first, then the product: not 5.208333492279053.
        {{1024, 800}, {0, 5}, 0.0, 5.2083330154418945},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const game::WindowSpace space{c.window, c.window.width / game::kDesignWidth,
                                      c.window.height / game::kDesignHeight};
        const engine::Point p = game::designPoint(space.scaleFactorx, space.scaleFactory, c.design.x, c.design.y);
        // Widening a float to double is exact, so these compare the very float produced. The long
        // literals in the table are such float values written out, and a tolerance would hide the
        // rounding that the third case looks for.
        EXPECT_EQ(static_cast<double>(p.x), c.x);
        EXPECT_EQ(static_cast<double>(p.y), c.y);
    }
    EXPECT_EQ(game::windowCentre({1280, 720}), (engine::Point{640, 360}));

    // The scene itself: level 2's return place (515, 460) on a 1280 x 720 window.
    SelectScene scene({1280, 720});
    // Pressing previous on a fresh scene is enough to reach the return layout. Level 2 then stands
    // at 515 * 1.25 = 643.75 across and 460 * 0.9375 = 431.25 up; its set-up x would be 640, so
    // the check tells the two layouts apart.
    tapOn(scene.session, scene.select->previousPageButton);
    scene.session.frames(kSlideFrames);
    EXPECT_FLOAT_EQ(scene.select->levelButton[1]->getPosition().x, 643.75f);
    EXPECT_FLOAT_EQ(scene.select->levelButton[1]->getPosition().y, 431.25f);
}

TEST(LevelSelectButtons, PopGrowsToTheMeanFactorTimesOnePointTwoAndSettlesOnTheMean) {
    // The pop uses one factor for both axes, the mean of the two. For 1280 x 720 that is (1.25 +
    // 0.9375) / 2 = 1.09375, and the peak is 1.2 times this, 1.3125. The tails in
    // 2.4000000953674316 and 1.2000000476837158 come from 1.2 held as a float.
    const struct Case {
        engine::Size window;
        double s1, s2;
    } cases[] = {
        {{1280, 720}, 1.3125, 1.09375},
        {{2048, 1536}, 2.4000000953674316, 2.0},
        {{1024, 768}, 1.2000000476837158, 1.0},
    };
    for (const Case& c : cases) {
        for (const bool next : {true, false}) {
            SCOPED_TRACE(std::to_string(c.s1) + (next ? " next" : " previous"));
            SelectScene scene(c.window);
            engine::Sprite* button = next ? scene.select->nextPageButton : scene.select->previousPageButton;
            tapOn(scene.session, button);
            double largestX = 0, largestY = 0;
            // The scale is sampled after each frame because the peak is passed on the way. The
            // exact comparison needs one frame to land on the peak itself, and the pop has to be
            // over within these 20 frames for the settled values to hold.
            for (int frame = 0; frame < 20; ++frame) {
                scene.session.frame();
                largestX = std::max(largestX, static_cast<double>(button->getScaleX()));
                largestY = std::max(largestY, static_cast<double>(button->getScaleY()));
            }
            EXPECT_EQ(largestX, c.s1);
            EXPECT_EQ(largestY, c.s1);
            EXPECT_EQ(static_cast<double>(button->getScaleX()), c.s2);
            EXPECT_EQ(static_cast<double>(button->getScaleY()), c.s2) << "its separate stretch is gone";
        }
    }
}

enum class Press { Next, Previous };

TEST(LevelSelectPages, EachPageButtonSlidesToItsLayoutFromAnyState) {
    const struct Case {
        const char* name;
        std::vector<Press> presses;
        Layout layout;
        // False where the last press asks for the page already shown. The buttons must then stay
        // put in each frame, while the press still clicks and pops its button.
        bool lastPressSlides;
    } cases[] = {
        {"next from the set-up", {Press::Next}, Layout::Page2, true},
        {"previous on a fresh scene", {Press::Previous}, Layout::Return, true},
        {"next then previous", {Press::Next, Press::Previous}, Layout::Return, true},
        {"next, previous, next", {Press::Next, Press::Previous, Press::Next}, Layout::Page2, true},
        {"next twice", {Press::Next, Press::Next}, Layout::Page2, false},
        {"previous twice", {Press::Previous, Press::Previous}, Layout::Return, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectScene scene({1280, 720});
        select_Screen* s = scene.select;
        for (size_t i = 0; i < c.presses.size(); ++i) {
            const bool last = i + 1 == c.presses.size();
            engine::Sprite* button = c.presses[i] == Press::Next ? s->nextPageButton : s->previousPageButton;
            // Taken before the tap, so a jump made by the touch itself would show as well as one
            // made by a later frame.
            const auto before = scene.positions();
            tapOn(scene.session, button);
            // Each slide is run to its end before the next press. Pressing sooner would start a
            // second slide on top of the first, and the buttons would not come to rest on the
            // layout.
            for (long f = 0; f < kSlideFrames; ++f) {
                scene.session.frame();
                if (last && !c.lastPressSlides) {
                    ASSERT_EQ(scene.positions(), before) << "frame " << f;
                }
            }
            EXPECT_EQ(button->getScaleX(), 1.09375f) << "popped to the mean factor";
        }
        scene.expectLayout(c.layout);
        // The button for the page already shown is the dimmed one: next at 50 on page 2, previous
        // at 50 on page one.
        const bool page2 = c.layout == Layout::Page2;
        EXPECT_EQ(s->previousPageButton->getOpacity(), page2 ? 255 : 50);
        EXPECT_EQ(s->nextPageButton->getOpacity(), page2 ? 50 : 255);
        EXPECT_EQ(count(scene.session, "audio", "effect Button_press.mp3"), static_cast<long>(c.presses.size()))
            << "every press clicks, at opacity 50 too";
        EXPECT_EQ(scene.session.sceneName(), "select_Screen");
    }
}

TEST(LevelSelectPages, SlideTakesHalfASecond) {
    SelectScene scene;
    tapOn(scene.session, scene.select->nextPageButton);
    // After 15 of 30 frames a linear slide is halfway: level 1 is at (170 - 1024) / 2 = -427. The
    // window has factors of 1, so design places are used here without scaling.
    scene.session.frames(kSlideFrames / 2);
    for (int i = 0; i < select_Screen::kLevelCount; ++i) {
        SCOPED_TRACE(i + 1);
        const engine::Point from = kPlaces[i].setUp, to = kPlaces[i].page2;
        EXPECT_NEAR(scene.select->levelButton[i]->getPosition().x, (from.x + to.x) / 2, 1e-3);
    }
    // This stops one frame short, at 29 of 30. Level 6 still has about 1844 / 30 = 61 units to go,
    // so it cannot be at 180 yet; the next frame has to bring it there.
    scene.session.frames(kSlideFrames / 2 - 1);
    EXPECT_NE(scene.select->levelButton[5]->getPosition().x, 180.0f);
    scene.session.frame();
    scene.expectLayout(Layout::Page2);
}

TEST(LevelSelectPages, SlidesStartedMidSlideAddUp) {
    SelectScene scene;
    select_Screen* s = scene.select;
    tapOn(scene.session, s->nextPageButton);
    scene.session.frames(kSlideFrames / 2);
    const auto midway = scene.positions();
    tapOn(scene.session, s->previousPageButton);
    // Twice the slide time, so the second slide has finished as well as what was left of the
    // first.
    scene.session.frames(2 * kSlideFrames);

    for (int i = 0; i < select_Screen::kLevelCount; ++i) {
        SCOPED_TRACE(i + 1);
        const engine::Point next = scene.placed(kPlaces[i].page2), previous = scene.placed(kPlaces[i].returnLayout);
        // The tolerance is one frame of the first slide, as the second may take its starting place
        // a frame away from the snapshot. For level 1 that is 1194 / 30, about 40 units.
        const float frameOfTravel = std::fabs(next.x - scene.placed(kPlaces[i].setUp).x) / kSlideFrames;
        const float rest = s->levelButton[i]->getPosition().x;
        // Start plus both movements: the second slide began from about midway.
        EXPECT_NEAR(rest, next.x + previous.x - midway[i].x, frameOfTravel + 0.01f);
        // These two keep the check honest: the rest place has to be clear of both layouts, or a
        // slide that replaced the other could pass as the sum.
        EXPECT_GT(std::fabs(rest - next.x), 1.0f);
        EXPECT_GT(std::fabs(rest - previous.x), 1.0f);
    }

    // A page change after the slides have ended brings them to its places.
    tapOn(scene.session, s->nextPageButton);
    scene.session.frames(kSlideFrames);
    scene.expectLayout(Layout::Page2);
}

TEST(LevelSelectPages, EveryNewSceneOpensOnPageOneAsSetUp) {
    SelectScene scene;
    tapOn(scene.session, scene.select->nextPageButton);
    scene.session.frames(kSlideFrames);
    // The frame after the request is what makes the new scene the running one, and the pointer is
    // fetched again after it. Without that the checks would read the scene that was left on page
    // 2.
    game::changeScene(select_Screen::createScene(), 0);
    scene.session.frame();
    scene.select = scene.session.runningLayerAs<select_Screen>();
    ASSERT_NE(scene.select, nullptr);
    scene.expectLayout(Layout::SetUp);
    EXPECT_EQ(scene.select->previousPageButton->getOpacity(), 50);
    EXPECT_EQ(scene.select->nextPageButton->getOpacity(), 255);
    EXPECT_EQ(count(scene.session, "ad", "fullscreen"), 2) << "one advertisement a build";
}

// Taps level button k (from page 2 for levels 6 to 10) and follows the fade.
TEST(LevelSelectLevels, EachLevelButtonFadesToItsSearchSceneInOneSecond) {
    // A new session for each level keeps click counts and scene events from adding up between
    // rounds.
    for (int level = 1; level <= select_Screen::kLevelCount; ++level) {
        const std::string name = "Level" + std::to_string(level);
        SCOPED_TRACE(name);
        SelectScene scene;
        select_Screen* s = scene.select;
        // Levels 6 to 10 are built at x 2024, outside the window, so page 2 has to be opened
        // first, and that press makes a click of its own.
        const long clicksBefore = level > 5 ? 1 : 0;
        if (level > 5) {
            tapOn(scene.session, s->nextPageButton);
            scene.session.frames(kSlideFrames);
        }
        engine::Sprite* button = s->levelButton[level - 1];
        tapOn(scene.session, button);
        EXPECT_EQ(count(scene.session, "audio", "effect Button_press.mp3"), clicksBefore + 1);
        EXPECT_EQ(scene.session.sceneName(), "select_Screen") << "the change waits for the next frame";

        // Read before the frame is run, the count is the number of the frame about to run, so the
        // new scene's entry is expected under exactly this number.
        const long fadeStart = scene.session.frameCount();
        scene.session.frame();
        // While a fade runs the session names both scenes, the old one before the > and the new
        // one after it.
        EXPECT_EQ(scene.session.sceneName(), "select_Screen>" + name);
        // Searching backwards from position 0 matches only at the start of the line. The space
        // after the name stops Level1 from matching Level10.
        EXPECT_EQ(scene.session.stateLine().rfind("scene=select_Screen>" + name + " ", 0), 0u)
            << scene.session.stateLine();
        EXPECT_EQ(framesOf(scene.session, "scene", "enter " + name), std::vector<long>{fadeStart});

        double largest = 0;
        // One fade frame has already run, and this loop runs 58 more, so 59 are done when it ends
        // and the old scene is still there. The next frame is the sixtieth. The button is not read
        // after that, since its scene has gone.
        for (long f = 1; f < kFadeFrames - 1; ++f) {
            scene.session.frame();
            largest = std::max(largest, static_cast<double>(button->getScaleX()));
        }
        EXPECT_EQ(largest, 1.2000000476837158) << "the button pops while the fade runs";
        EXPECT_EQ(scene.session.sceneName(), "select_Screen>" + name);
        scene.session.frame();
        EXPECT_EQ(scene.session.sceneName(), name);
        EXPECT_EQ(framesOf(scene.session, "scene", "exit select_Screen"), std::vector<long>{fadeStart + kFadeFrames - 1});
        // Another second passes to show that the level is entered once and not again.
        scene.session.frames(kFadeFrames);
        EXPECT_EQ(count(scene.session, "scene", "enter " + name), 1);
    }
}

TEST(LevelSelectLevels, ButtonMovingInIsHitWhereItIsAtThatMoment) {
    SelectScene scene;
    select_Screen* s = scene.select;
    tapOn(scene.session, s->nextPageButton);
    // At this moment level 6 is near x 1102, halfway between 2024 and 180. That the tap opens the
    // level shows that the hit test follows the moving sprite and not its start or end place.
    scene.session.frames(kSlideFrames / 2);
    tapOn(scene.session, s->levelButton[5]);
    scene.session.frame();
    EXPECT_EQ(scene.session.sceneName(), "select_Screen>Level6");
}

TEST(LevelSelectLevels, OneTouchActsOnEveryButtonItHits) {
    {
        SCOPED_TRACE("a level button over the next-page button");
        SelectScene scene;
        select_Screen* s = scene.select;
        // Stacks the two buttons so that one touch hits both. The page button's effect shows in
        // the opacities and the level button's in the fade, with one click for each.
        s->levelButton[0]->setPosition(s->nextPageButton->getPosition());
        tapOn(scene.session, s->nextPageButton);
        EXPECT_EQ(count(scene.session, "audio", "effect Button_press.mp3"), 2);
        EXPECT_EQ(s->nextPageButton->getOpacity(), 50);
        EXPECT_EQ(s->previousPageButton->getOpacity(), 255);
        scene.session.frame();
        EXPECT_EQ(scene.session.sceneName(), "select_Screen>Level1");
        scene.session.frames(kSlideFrames);
        // Level 1 was moved by hand beforehand and still arrives at its page 2 place, so the slide
        // aims at a fixed target and does not add a fixed distance. Only 31 frames have passed, so
        // the 60-frame fade has not yet removed the scene being read.
        scene.expectLayout(Layout::Page2);  // the old scene ran on through the fade
    }
    {
        SCOPED_TRACE("both page buttons on one spot");
        SelectScene scene;
        select_Screen* s = scene.select;
        s->previousPageButton->setPosition(s->nextPageButton->getPosition());
        tapOn(scene.session, s->nextPageButton);
        EXPECT_EQ(count(scene.session, "audio", "effect Button_press.mp3"), 2);
        EXPECT_EQ(s->previousPageButton->getOpacity(), 50) << "the previous page is asked for last";
        EXPECT_EQ(s->nextPageButton->getOpacity(), 255);
        // The opacities show only the last request, so the action count is needed to see that the
        // first slide was started too and was not replaced.
        EXPECT_EQ(s->levelButton[0]->numberOfRunningActions(), 2u) << "both slides run";
    }
    {
        SCOPED_TRACE("two level buttons on one spot");
        SelectScene scene;
        select_Screen* s = scene.select;
        s->levelButton[3]->setPosition(s->levelButton[1]->getPosition());
        tapOn(scene.session, s->levelButton[1]);
        EXPECT_EQ(count(scene.session, "audio", "effect Button_press.mp3"), 2);
        // Both requests are made within one touch, before a frame runs. Level 2 is therefore never
        // entered, not even for the first frame of a fade.
        scene.session.frames(kFadeFrames + 1);
        EXPECT_EQ(scene.session.sceneName(), "Level4") << "the later request wins";
        EXPECT_EQ(count(scene.session, "scene", "enter Level2"), 0);
    }
}

TEST(LevelSelectLevels, TouchOffEveryButtonIsClaimedAndDoesNothing) {
    SelectScene scene;
    select_Screen* s = scene.select;
    const engine::Point off[] = {{1, 767}, {1023, 1}, {512, 767}};
    for (const engine::Point at : off) {
        engine::Touch touch(1, at, at);
        engine::Event event(engine::TouchPhase::Began);
        // Called directly to see the return value and the recorded point; the tap below then sends
        // the same place through the session.
        EXPECT_TRUE(s->onTouchBegan(&touch, &event));
        EXPECT_EQ(s->touchPoint, at);
        scene.session.tap(at.x, at.y);
    }
    // A full second is longer than a slide and as long as a fade, so a page change or level change
    // started by mistake would show in the checks below.
    scene.session.frames(kFadeFrames);
    EXPECT_EQ(scene.session.engine().audio().effectsPlayed(), 0u);
    EXPECT_EQ(scene.session.sceneName(), "select_Screen");
    scene.expectLayout(Layout::SetUp);
    EXPECT_EQ(s->previousPageButton->getOpacity(), 50);
}

TEST(LevelSelectLevels, FingerMovesAreLogged) {
    SelectScene scene;
    scene.session.touch(engine::TouchPhase::Began, 1, 600, 700);
    scene.session.touch(engine::TouchPhase::Moved, 1, 7.6f, 123.2f);
    scene.session.touch(engine::TouchPhase::Ended, 1, 7.6f, 123.2f);
    // Coordinates are rounded to whole numbers and padded to three places: 7.6 becomes "  8" and
    // 123.2 becomes "123". Taking the last log line also shows that lifting the finger logs
    // nothing after it.
    EXPECT_EQ(textsOn(scene.session, "log").back(), "Point(SCALE_RATIO_X*  8,SCALE_RATIO_Y*123)");
}

}  // namespace
