// The title scene: what it builds, how it grows in, its music switch and its
// play button's way on to level select.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "MenusTestSupport.h"
#include "engine/core/Engine.h"
#include "game/app/Globals.h"
#include "game/common/SceneChange.h"
#include "game/menus/HelloWorld.h"

namespace {

using menus_test::count;
using menus_test::framesOf;
using menus_test::tapOn;
using menus_test::textsOn;

// The tests turn seconds into frames with this, so they hold at 60 steps a second.
constexpr long kFramesPerSecond = 60;
// 1.7 s after the play button's touch, at 60 frames a second.
constexpr long kPlayDelayFrames = 102;

// Starts a session of its own for each test and hands over the running title. The window has a
// default so that the framework can create the fixture without arguments; a derived fixture passes
// another size.
class TitleScene : public ::testing::Test {
protected:
    explicit TitleScene(engine::Size window = {1024, 768}) : session(menus_test::optionsFor(window)) {}

    void SetUp() override {
        session.start();
        // This first frame puts the title on the stage and already counts towards its animations,
        // so tests that measure from the entry begin at 1 and not at 0.
        session.frame();
        title = session.runningLayerAs<HelloWorld>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(title, nullptr);
    }

    // Lets the play button grow in fully, so its box is the picture's.
    void waitForGrowIn() { session.frames(kFramesPerSecond); }

    host::GameSession session;
    // Not owned, and good only while this title is the running scene. Tests that change the scene
    // stop reading through it.
    HelloWorld* title = nullptr;
};

// The two factors differ here, 1.25 across and 0.9375 up, so a mix-up of the axes would show. On
// the default window both are 1.
class WideTitleScene : public TitleScene {
protected:
    WideTitleScene() : TitleScene({1280, 720}) {}
};

TEST_F(WideTitleScene, BuildsSixSpritesInItsOrderWithTheirZ) {
    const struct Expected {
        // A pointer to member lets the table name a field without an object; it is joined to the
        // running title in the loop below.
        engine::Sprite* HelloWorld::*field;
        const char* picture;
        engine::Point design;
        int z;
    } expected[] = {
        {&HelloWorld::bgSprite, "mainscreen_bg.png", {512, 384}, 0},
        {&HelloWorld::playButton, "play.png", {509, 231}, 5},
        {&HelloWorld::characterSprite, "Character.png", {805, 203}, 5},
        {&HelloWorld::musicButton, "level_music.png", {492, 80}, 1},
        {&HelloWorld::titleSprite, "title.png", {524, 435}, 1},
        {&HelloWorld::typeSprite, "Type.png", {510, 618}, 1},
    };
    EXPECT_EQ(title->scaleFactorx, 1.25f);
    EXPECT_EQ(title->scaleFactory, 0.9375f);
    // Fatal, because the draw-order check further down indexes the children by position and casts
    // each one to a sprite.
    ASSERT_EQ(title->getChildren().size(), std::size(expected));
    for (const Expected& e : expected) {
        const engine::Sprite* sprite = title->*e.field;
        SCOPED_TRACE(e.picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), title);
        EXPECT_EQ(sprite->getTexture(), e.picture);
        EXPECT_EQ(sprite->getLocalZOrder(), e.z);
        EXPECT_EQ(sprite->getPosition(), (engine::Point{e.design.x * 1.25f, e.design.y * 0.9375f}));
    }
    // Drawn by z, and in the order added within one z.
    const std::vector<std::string> drawOrder = {"mainscreen_bg.png", "level_music.png", "title.png",
                                                "Type.png", "play.png", "Character.png"};
    // The child list is expected in drawing order, not in table order: play.png is second in the
    // table but fifth here, because its z of 5 puts it after the three pictures with z 1.
    for (size_t i = 0; i < drawOrder.size(); ++i)
        EXPECT_EQ(static_cast<const engine::Sprite*>(title->getChildren()[i].get())->getTexture(), drawOrder[i]);
}

TEST_F(WideTitleScene, PlayButtonAndTypeGrowInFromNothing) {
    // A title made now has not entered: its grow-ins have not begun.
    auto fresh = HelloWorld::create();
    ASSERT_NE(fresh, nullptr);
    for (const engine::Sprite* sprite : {fresh->playButton, fresh->typeSprite}) {
        EXPECT_EQ(sprite->getScaleX(), 0.0f);
        EXPECT_EQ(sprite->getScaleY(), 0.0f);
    }
    // The character has no grow-in and carries its full stretch from the start, so a scale of zero
    // belongs to the two sprites above and is not the state of a title that has not entered.
    EXPECT_EQ(fresh->characterSprite->getScaleX(), 1.25f);
    EXPECT_EQ(fresh->characterSprite->getScaleY(), 0.9375f);

    // Seconds since the running title entered: the play button takes 1 s,
    // "Type.png" 2 s, each axis to its own factor.
    const struct Case {
        long frames;
        float play;
        float type;
    } cases[] = {
        {30, 0.5f, 0.25f},
        {60, 1.0f, 0.5f},
        {90, 1.0f, 0.75f},
        {120, 1.0f, 1.0f},
        {240, 1.0f, 1.0f},
    };
    long entered = 1;  // the fixture's first frame
    for (const Case& c : cases) {
        // Runs just the difference to the next total: 29 frames for the first row, then 30, 30, 30
        // and 120.
        session.frames(c.frames - entered);
        entered = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_FLOAT_EQ(title->playButton->getScaleX(), c.play * 1.25f);
        EXPECT_FLOAT_EQ(title->playButton->getScaleY(), c.play * 0.9375f);
        EXPECT_FLOAT_EQ(title->typeSprite->getScaleX(), c.type * 1.25f);
        EXPECT_FLOAT_EQ(title->typeSprite->getScaleY(), c.type * 0.9375f);
    }
    // Within the loop a few units of rounding are allowed; at rest the scale has to equal the
    // factor exactly.
    EXPECT_EQ(title->playButton->getScaleX(), 1.25f) << "the grow-in ends exactly on the stretch";
    EXPECT_EQ(title->typeSprite->getScaleY(), 0.9375f);
}

TEST_F(WideTitleScene, TitlePulsesForEverBetweenNinetySixPercentAndItsStretch) {
    // 0.96 times the factor in double, then narrowed: 1.2f, not 0.96f * 1.25f.
    const float shrunkX = 1.2f, shrunkY = 0.9f;
    // As floats the two ways differ in the last digit: 0.96f * 1.25f falls just below 1.2f. If
    // they were equal, the exact checks below could not tell which of them the scene uses.
    ASSERT_NE(shrunkX, 0.96f * 1.25f) << "the case must tell the two roundings apart";
    // One pulse is 60 frames down and 60 back up. 600 is the end of the fifth pulse and 660 the
    // low point of the sixth, so exact equality there shows that no error builds up over the
    // repeats.
    const struct Case {
        long frames;
        float x, y;
    } cases[] = {
        {60, shrunkX, shrunkY}, {120, 1.25f, 0.9375f}, {180, shrunkX, shrunkY},
        {600, 1.25f, 0.9375f}, {660, shrunkX, shrunkY},
    };
    long entered = 1;
    for (const Case& c : cases) {
        session.frames(c.frames - entered);
        entered = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(title->titleSprite->getScaleX(), c.x);
        EXPECT_EQ(title->titleSprite->getScaleY(), c.y);
    }
}

TEST_F(TitleScene, AsksForABannerEachTimeItIsBuilt) {
    EXPECT_EQ(textsOn(session, "ad"), std::vector<std::string>{"banner 1"});
    // The new scene is built while this call's arguments are worked out, so the second request is
    // there before a frame has run. Entering the scene must not add a third.
    game::changeScene(HelloWorld::createScene(), 0);
    EXPECT_EQ(count(session, "ad", "banner 1"), 2) << "asked during the set-up, before it runs";
    session.frame();
    EXPECT_EQ(count(session, "ad", "banner 1"), 2);
    EXPECT_EQ(count(session, "ad", "fullscreen"), 0);
}

TEST_F(TitleScene, MusicButtonSwitchesOnlyTheMusic) {
    waitForGrowIn();
    engine::AudioEngine& audio = session.engine().audio();
    // Starting from silent effects makes a stray change visible: if switching the music on also
    // raised the effects volume, it would no longer be 0.
    audio.setEffectsVolume(0.0f);  // as a search scene's switch leaves it
    // The presses alternate from music on: off, on, off again. The third row shows that the switch
    // works more than once.
    const struct Press {
        int music;
        float volume;
        const char* picture;
    } presses[] = {
        {0, 0.0f, "level_mute.png"},
        {1, 1.0f, "level_music.png"},
        {0, 0.0f, "level_mute.png"},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.picture);
        tapOn(session, title->musicButton);
        EXPECT_EQ(MUSIC, p.music);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), p.volume);
        EXPECT_EQ(title->musicButton->getTexture(), p.picture);
        EXPECT_EQ(audio.getEffectsVolume(), 0.0f) << "the effects keep their volume";
        session.frame();
    }
    // Setting the volume to 0 again would not change its value, so the log is counted as well to
    // catch such a call.
    EXPECT_EQ(count(session, "audio", "effects-volume 0"), 1) << "only the test set it";
    EXPECT_EQ(audio.effectsPlayed(), 0u) << "the switch makes no click";
    EXPECT_TRUE(textsOn(session, "store").empty()) << "the switch stores nothing";
    EXPECT_FALSE(title->isScheduled(&HelloWorld::replace_screen));
    // Three seconds is longer than the play button's 1.7, so a scene change set off by the music
    // button would have happened by now.
    session.frames(3 * kFramesPerSecond);
    EXPECT_EQ(session.sceneName(), "HelloWorld");
}

TEST_F(TitleScene, BuiltWhileTheMusicIsOffShowsMuteAndSetsNoVolume) {
    // Set by hand and not through the button, so the engine's volume is left as it was. Any new
    // volume line would then have to come from building the scene.
    MUSIC = 0;
    const long volumeLines = count(session, "audio", "music-volume 0") + count(session, "audio", "music-volume 1");
    game::changeScene(HelloWorld::createScene(), 0);
    session.frame();
    auto* muted = session.runningLayerAs<HelloWorld>();
    ASSERT_NE(muted, nullptr);
    // The old title is still running while the new one is built, so the two cannot share an
    // address. This proves that the layer checked below is the new one.
    ASSERT_NE(muted, title);
    EXPECT_EQ(muted->musicButton->getTexture(), "level_mute.png");
    EXPECT_EQ(count(session, "audio", "music-volume 0") + count(session, "audio", "music-volume 1"), volumeLines);

    session.frames(kFramesPerSecond);
    // The first press on a title built muted has to switch the music on, so the button follows
    // MUSIC and not a state of its own that starts at on.
    tapOn(session, muted->musicButton);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(muted->musicButton->getTexture(), "level_music.png");
    EXPECT_EQ(session.engine().audio().getBackgroundMusicVolume(), 1.0f);
}

// The play button leads on 1.7 s after its first touch, once, however often
// it is touched meanwhile; each touch turns it and clicks while MUSIC is 1.
TEST(TitlePlayButton, LeadsToLevelSelectOnceAtTheFirstDeadline) {
    const struct Case {
        const char* name;
        int music;
        // Counted from the first touch, not from the one before, and in rising order, because the
        // loop runs the difference between them. {60, 101} runs 60 frames, then 41, then 1 more to
        // reach 102.
        std::vector<long> laterTouches;  // frames after the first touch
        long clicks;
    } cases[] = {
        {"one touch", 1, {}, 1},
        {"touched again mid-turn", 1, {30}, 2},
        {"touched again after the turn", 1, {90}, 2},
        {"touched again just before the change", 1, {60, 101}, 3},
        {"music off: silent", 0, {}, 0},
        {"music off, touched twice", 0, {45}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::GameSession s;
        s.start();
        s.frames(kFramesPerSecond);
        // Set after the start and the grow-in and before the first touch, so it decides whether
        // that touch clicks.
        MUSIC = c.music;
        auto* layer = s.runningLayerAs<HelloWorld>();
        ASSERT_NE(layer, nullptr);
        // The number of the next frame to run. The change is due 102 frames later, so level select
        // is expected to enter at this number plus 102, whatever touches follow.
        const long firstTouch = s.frameCount();
        tapOn(s, layer->playButton);

        long now = 0;
        for (long later : c.laterTouches) {
            s.frames(later - now);
            now = later;
            ASSERT_EQ(s.sceneName(), "HelloWorld");
            tapOn(s, layer->playButton);
        }
        s.frames(kPlayDelayFrames - now);
        ASSERT_EQ(s.sceneName(), "HelloWorld") << "the change is asked for 1.7 s after the touch";
        // The advertisement is asked for while level select is being built. Seeing it here, with
        // the title still running, separates the building at 102 frames from the entry on the next
        // one.
        EXPECT_EQ(count(s, "ad", "fullscreen"), 1) << "level select is built at 1.7 s";
        s.frames(1);
        EXPECT_EQ(s.sceneName(), "select_Screen");
        // If a later touch started a delay of its own, the last one would end at 101 + 102 = 203
        // frames. Running on to 283 gives a second change time to show.
        s.frames(3 * kFramesPerSecond);
        EXPECT_EQ(s.sceneName(), "select_Screen");

        EXPECT_EQ(framesOf(s, "scene", "enter select_Screen"), std::vector<long>{firstTouch + kPlayDelayFrames});
        EXPECT_EQ(count(s, "scene", "exit HelloWorld"), 1);
        EXPECT_EQ(count(s, "audio", "effect Button.mp3"), c.clicks);
        EXPECT_EQ(count(s, "audio", "effect Button_press.mp3"), 0);
    }
}

TEST_F(TitleScene, PlayButtonTurnsOnceAPress) {
    waitForGrowIn();
    tapOn(session, title->playButton);
    session.frames(kFramesPerSecond / 2);
    // One press turns the button by 360 degrees in a second at an even rate, so half a second
    // gives 180.
    EXPECT_FLOAT_EQ(title->playButton->getRotation(), 180.0f);
    session.frames(kFramesPerSecond / 2);
    EXPECT_FLOAT_EQ(title->playButton->getRotation(), 360.0f);
    EXPECT_EQ(title->playButton->numberOfRunningActions(), 0u);

    tapOn(session, title->playButton);
    session.frames(kFramesPerSecond / 2);
    EXPECT_EQ(title->playButton->numberOfRunningActions(), 1u) << "a second touch turns it again";
    // The angle is not brought back to 0 after a turn: the second press goes on from 360, and half
    // a turn later it reads 540.
    EXPECT_FLOAT_EQ(title->playButton->getRotation(), 540.0f);
}

TEST_F(TitleScene, PlayWinsWhereBothButtonsAreHit) {
    waitForGrowIn();
    // With both buttons on one spot the play button takes the touch alone. Level select differs
    // here, as it acts on each button that a touch hits.
    title->musicButton->setPosition(title->playButton->getPosition());
    tapOn(session, title->playButton);

    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(title->musicButton->getTexture(), "level_music.png");
    EXPECT_EQ(session.engine().audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(count(session, "audio", "effect Button.mp3"), 1);
    EXPECT_TRUE(title->isScheduled(&HelloWorld::replace_screen));
}

TEST_F(TitleScene, MusicStillSwitchesWhileTheChangeIsPending) {
    waitForGrowIn();
    tapOn(session, title->playButton);
    session.frames(kFramesPerSecond);
    tapOn(session, title->musicButton);
    EXPECT_EQ(MUSIC, 0);
    EXPECT_EQ(session.engine().audio().getBackgroundMusicVolume(), 0.0f);
    // The change is due 102 frames after the play touch, and 60 have passed already, so this runs
    // well beyond it. The music press in between must neither cancel nor delay it.
    session.frames(kPlayDelayFrames);
    EXPECT_EQ(session.sceneName(), "select_Screen");
    EXPECT_EQ(MUSIC, 0) << "the switch outlives the scene";
}

TEST_F(TitleScene, GrowingPlayButtonIsHitOnlyWithinItsBoxOfTheMoment) {
    const engine::Size picture = title->playButton->getContentSize();
    // With a width of 0 the point off centre would be the centre itself, and the test could not
    // tell a small box from a grown one.
    ASSERT_GT(picture.width, 0.0f) << "needs the asset pack's play.png";
    const engine::Point centre = title->playButton->getPosition();
    // A quarter of the grown width off centre: inside once grown, outside at first.
    const float offX = centre.x + picture.width / 4;

    // After one frame the button is at 1/60 of its size, so its box reaches only 1/120 of the
    // picture's width from the centre. A tap a quarter of the width away misses it; once grown,
    // the box reaches half the width.
    session.tap(offX, centre.y);
    EXPECT_FALSE(title->isScheduled(&HelloWorld::replace_screen)) << "at first the box is tiny";
    EXPECT_EQ(count(session, "audio", "effect Button.mp3"), 0);

    tapOn(session, title->playButton);
    EXPECT_TRUE(title->isScheduled(&HelloWorld::replace_screen)) << "its centre hits from the start";
    // Takes back the change that the centre tap started. Otherwise the last check would hold even
    // if the final tap missed.
    title->unschedule(&HelloWorld::replace_screen);

    waitForGrowIn();
    session.tap(offX, centre.y);
    EXPECT_TRUE(title->isScheduled(&HelloWorld::replace_screen));
}

TEST_F(TitleScene, ClaimsEveryTouchWhateverItHits) {
    waitForGrowIn();
    const engine::Point play = title->playButton->getPosition();
    const engine::Point music = title->musicButton->getPosition();
    const struct Case {
        const char* name;
        engine::Point at;
    } cases[] = {
        {"bottom-left corner", {0, 0}},
        {"top-right corner", {1023, 767}},
        {"play button", play},
        {"music button", music},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is called directly because its return value is what is tested. No frame runs
        // between the cases, so the change started by the play button does not take the title away
        // before the music button's turn.
        engine::Touch touch(1, c.at, c.at);
        engine::Event event(engine::TouchPhase::Began);
        EXPECT_TRUE(title->onTouchBegan(&touch, &event));
    }
    EXPECT_EQ(count(session, "audio", "effect Button.mp3"), 1) << "only the play button made a sound";
    EXPECT_EQ(MUSIC, 0) << "the music button switched";
}

TEST_F(TitleScene, TouchesOffTheButtonsChangeNothing) {
    waitForGrowIn();
    for (const engine::Point at : {engine::Point{1, 1}, engine::Point{1020, 760}, engine::Point{1020, 5}}) {
        session.tap(at.x, at.y);
        session.frame();
    }
    // Longer than the 1.7 s delay, so a play touch registered by mistake would have led to level
    // select by now.
    session.frames(3 * kFramesPerSecond);
    EXPECT_EQ(session.sceneName(), "HelloWorld");
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(title->musicButton->getTexture(), "level_music.png");
    EXPECT_EQ(session.engine().audio().effectsPlayed(), 0u);
    EXPECT_EQ(title->playButton->getRotation(), 0.0f);
}

TEST_F(TitleScene, FingerMovesAreLoggedAsWholePoints) {
    // Coordinates are rounded to the nearest whole number and padded to at least three places:
    // 12.4 gives " 12", 300.6 gives "301", and 1000 takes four places without being cut.
    const struct Case {
        engine::Point at;
        const char* line;
    } cases[] = {
        {{12.4f, 300.6f}, "Point(SCALE_RATIO_X* 12,SCALE_RATIO_Y*301)"},
        {{1000.0f, 5.0f}, "Point(SCALE_RATIO_X*1000,SCALE_RATIO_Y*  5)"},
    };
    session.touch(engine::TouchPhase::Began, 1, 700, 700);
    for (const Case& c : cases) session.touch(engine::TouchPhase::Moved, 1, c.at.x, c.at.y);
    session.touch(engine::TouchPhase::Ended, 1, 700, 700);
    std::vector<std::string> moves;
    // Keeps the lines that start with "Point(", so other log text does not upset the count. The
    // first and last touch are at (700, 700), and the exact count shows that neither of them logs
    // a point.
    for (const std::string& text : textsOn(session, "log"))
        if (text.rfind("Point(", 0) == 0) moves.push_back(text);
    ASSERT_EQ(moves.size(), std::size(cases));
    for (size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i], cases[i].line);
}

}  // namespace
