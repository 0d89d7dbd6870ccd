// The application's launch, background and foreground, seen from the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "MenusTestSupport.h"
#include "engine/core/SceneManager.h"
#include "game/app/Globals.h"
#include "game/menus/HelloWorld.h"

namespace {

using menus_test::count;
using menus_test::tapOn;
using menus_test::textsOn;

// Removing any file left by an earlier run makes the "no_file" case start without one; remove()
// accepts a file that is not there.
std::string freshStorePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "menus_launch";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".store");
    std::filesystem::remove(file);
    return file.string();
}

// The expected values all differ from the initial 15, so a launch that left HINTS alone would fail
// every case. A missing file and a missing key both give 0, not 15.
TEST(Launch, HintsComeFromTheStoreAndAreLogged) {
    const struct Case {
        const char* name;
        std::optional<std::string> storeText;  // nullopt: no file at all
        int hints;
    } cases[] = {
        {"no_file", std::nullopt, 0},
        {"key_absent", "other=3\n", 0},
        {"stored_seven", "get_Hints=7\n", 7},
        {"stored_zero", "get_Hints=0\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = freshStorePath(c.name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the session is built.
        if (c.storeText) std::ofstream(path) << *c.storeText;

        host::GameSession session(menus_test::optionsFor({1024, 768}, path));
        // HINTS is global and the previous case has changed it, so this also requires that
        // building a new session puts it back to 15. A failed ASSERT ends the whole test, and the
        // remaining cases do not run.
        ASSERT_EQ(HINTS, 15) << "the process starts with its initial value";
        session.start();

        EXPECT_EQ(HINTS, c.hints);
        // count() compares the whole text, so a logged "70" would not pass for "7".
        EXPECT_EQ(count(session, "log", std::to_string(c.hints)), 1);
        EXPECT_EQ(count(session, "store", "flush"), 0) << "launch only reads";
    }
}

TEST(Launch, SetsUpTheViewTheLoopAndTheMusicThenRunsTheTitle) {
    host::GameSession session;
    session.start();
    engine::SceneManager& manager = session.engine().sceneManager();

    EXPECT_FALSE(manager.isDisplayStats());
    EXPECT_EQ(manager.getAnimationInterval(), 1.0 / 60.0);
    // front() checks the first audio line of the session, so nothing may sound before the title
    // music.
    EXPECT_EQ(textsOn(session, "audio").front(), "music-play Mainscreen.mp3 loop");
    EXPECT_EQ(session.sceneName(), "") << "the title runs from the next frame";
    session.frame();
    EXPECT_EQ(session.sceneName(), "HelloWorld");
    EXPECT_NE(session.runningLayerAs<HelloWorld>(), nullptr);
}

TEST(Launch, MakesAViewOnlyWhenTheEngineHasNone) {
    const struct Case {
        const char* name;
        bool hostMadeView;
        long myGameViews;
        const char* title;
    } cases[] = {
        {"no view yet", false, 1, "My Game"},
        {"host made one", true, 0, "host view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::GameSession session;
        engine::SceneManager& manager = session.engine().sceneManager();
        // The view must be installed before start(), because launch decides there whether to make
        // its own. The differing titles then show which view was kept.
        if (c.hostMadeView) manager.setOpenGLView(std::make_unique<engine::View>("host view", engine::Size{1024, 768}));
        session.start();

        EXPECT_EQ(count(session, "app", "view My Game"), c.myGameViews);
        ASSERT_NE(manager.getOpenGLView(), nullptr);
        EXPECT_EQ(manager.getOpenGLView()->getTitle(), c.title);
    }
}

// The switch is checked through the volume: music that is off still pauses and resumes like any
// other, but at volume 0.
TEST(Launch, BackgroundAndForegroundKeepTheMusicSwitch) {
    const struct Case {
        const char* name;
        bool switchMusicOff;
        float volumeAfterResume;
    } cases[] = {
        {"music on resumes audibly", false, 1.0f},
        {"music off resumes silent", true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::GameSession session;
        session.start();
        session.wait(1.0);  // the play button has grown in
        auto* title = session.runningLayerAs<HelloWorld>();
        ASSERT_NE(title, nullptr);
        if (c.switchMusicOff) tapOn(session, title->musicButton);
        const engine::AudioEngine& audio = session.engine().audio();
        // This baseline is taken after the optional tap, so volume lines from launch or from the
        // switch itself are not blamed on the background and foreground handlers.
        const long volumeLines = count(session, "audio", "music-volume 0") + count(session, "audio", "music-volume 1");

        session.background();
        EXPECT_TRUE(audio.isBackgroundMusicPaused());
        EXPECT_FALSE(session.engine().sceneManager().isAnimating());
        // Half a second's worth of frames is requested while in the background, so the resume is
        // tested after a stay and not at once.
        session.frames(30);
        session.foreground();
        session.frame();

        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        EXPECT_TRUE(session.engine().sceneManager().isAnimating());
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.volumeAfterResume);
        EXPECT_EQ(audio.backgroundMusic(), "Mainscreen.mp3") << "the one track plays on";
        EXPECT_EQ(count(session, "audio", "music-volume 0") + count(session, "audio", "music-volume 1"), volumeLines)
            << "neither handler touches a volume";
        const auto audioLines = textsOn(session, "audio");
        // The size check must come first: size() is unsigned, and subtracting 2 from a shorter
        // list would wrap to a huge index.
        ASSERT_GE(audioLines.size(), 2u);
        // Pause then resume as the last two audio lines proves their order and that no other audio
        // line came between or after them.
        EXPECT_EQ(audioLines[audioLines.size() - 2], "music-pause");
        EXPECT_EQ(audioLines.back(), "music-resume");
    }
}

}  // namespace
