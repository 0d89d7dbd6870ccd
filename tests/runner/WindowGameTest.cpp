// Window mode with SDL's offscreen video driver and dummy audio: a real
// window and renderer that nobody sees, driven by events pushed into SDL's
// queue the way the window system would deliver them.

#include "host/desktop/WindowGame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Pushes a quit event once the stream has been handed a given text: a way
// to end the game at a known point of the trace, not after some time.
class QuitOnText : public std::stringbuf {
public:
    explicit QuitOnText(std::string text) : text_(std::move(text)) {}

protected:
    // The search covers all the text gathered so far, not just this block, so a text that arrives
    // in several writes is found once its last piece is in. The text then stays in the buffer, and
    // pushed_ keeps later writes from queueing a second quit.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::streamsize written = std::stringbuf::xsputn(s, n);
        if (!pushed_ && str().find(text_) != std::string::npos) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // SDL copies the event into its queue, so the local may go out of scope.
            SDL_PushEvent(&quit);
            pushed_ = true;
        }
        return written;
    }

private:
    std::string text_;
    bool pushed_ = false;
};

// Gives each test its own temporary folder, store path and output streams. The game is a local of
// the test body, so it is destroyed before the streams it was given and before the folder is
// removed.
class WindowGameTest : public ::testing::Test {
protected:
    WindowGameTest() {
        std::string pattern = (fs::temp_directory_path() / "window_game_XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, which is why it needs the string's
        // own buffer and why pattern is the real path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
        // SDL looks at these variables when it starts its video and audio, so they have to be set
        // before a test opens the game.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.window = {800, 600};
        options.storeFile = (folder / "store").string();
    }
    ~WindowGameTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static void push(Uint32 type, Uint8 button = 0, int x = 0, int y = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the button fields are filled only for the types that use them.
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    static void pushWindow(Uint8 what, SDL_Window* window) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // SDL window events name their window by ID, so the window must exist first: tests push
        // these after open().
        e.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&e);
    }

    fs::path folder;
    host::SessionOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(WindowGameTest, OpensAWindowTitledByTheGamesViewAtTheAskedSize) {
    // The true asks for the trace on out; opened with false, out is expected to stay empty.
    auto game = host::WindowGame::open(options, true, out, err);
    ASSERT_TRUE(game) << err.str();
    EXPECT_STREQ(SDL_GetWindowTitle(game->sdlWindow()), "My Game");
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(game->sdlWindow(), &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(SDL_GetWindowFlags(game->sdlWindow()) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_NE(out.str().find("0 app view My Game\n"), std::string::npos) << out.str();
}

TEST_F(WindowGameTest, MinimiseAndRestoreSendTheGameAwayAndBackThenCloseQuits) {
    auto game = host::WindowGame::open(options, true, out, err);
    ASSERT_TRUE(game) << err.str();
    // The whole sequence is queued before play() starts, and the close at its end is what lets
    // play() return. The button is still held when the window is minimised.
    push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED, game->sdlWindow());
    pushWindow(SDL_WINDOWEVENT_RESTORED, game->sdlWindow());
    pushWindow(SDL_WINDOWEVENT_CLOSE, game->sdlWindow());
    EXPECT_EQ(game->play(), host::exitOk);
    const std::string trace = out.str();
    const size_t pause = trace.find("0 audio music-pause\n");
    const size_t resume = trace.find("0 audio music-resume\n");
    ASSERT_NE(pause, std::string::npos) << trace;
    ASSERT_NE(resume, std::string::npos) << trace;
    EXPECT_LT(pause, resume);
    // Searching from the resume onwards skips the pause already found and catches one that comes
    // after it.
    EXPECT_EQ(trace.find("music-pause", resume), std::string::npos) << "one pause only:\n" << trace;
}

TEST_F(WindowGameTest, RunsFramesThatDrawIntoTheWindow) {
    // Declared before the game, so the buffer and its stream are destroyed after the game that
    // writes to them.
    QuitOnText quitWhenTitleRuns("scene enter HelloWorld");
    std::ostream trace(&quitWhenTitleRuns);
    auto game = host::WindowGame::open(options, true, trace, err);
    ASSERT_TRUE(game) << err.str();
    EXPECT_EQ(game->play(), host::exitOk);
    // The text appears while the first frame runs, so that frame is completed and counted, and no
    // second one may start.
    EXPECT_EQ(game->session().frameCount(), 1) << "the quit pushed during the first frame ends the game";
    EXPECT_EQ(quitWhenTitleRuns.str().find(" error "), std::string::npos) << quitWhenTitleRuns.str();
}

TEST_F(WindowGameTest, ReadsTheStoreFileAtLaunch) {
    // The temporary stream closes at the end of this statement, so the line is on disk before
    // open() reads the file.
    std::ofstream(options.storeFile) << "get_Hints=4\n";
    auto game = host::WindowGame::open(options, true, out, err);
    ASSERT_TRUE(game) << err.str();
    EXPECT_NE(out.str().find("0 log 4\n"), std::string::npos) << out.str();
}

TEST_F(WindowGameTest, WithoutAStoreFileUsesTheUsersDataFolder) {
    // With no store file named, the game picks its place under the data folder. Pointing
    // XDG_DATA_HOME at the temporary folder keeps the test away from the real user's data.
    options.storeFile.clear();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    auto game = host::WindowGame::open(options, false, out, err);
    // Cleared before the assertion, because a failed ASSERT returns at once and would leave the
    // variable set for later tests.
    unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(game) << err.str();
    EXPECT_TRUE(fs::is_directory(folder / "detective")) << err.str();
    EXPECT_EQ(game->session().engine().store().path(), (folder / "detective" / "store").string());
}

TEST_F(WindowGameTest, WithoutTraceOnlyErrorLinesAreShownOnStandardError) {
    // A line that is not a store entry makes loading report an error, which gives the test an
    // error line to look for while the trace is off.
    std::ofstream(options.storeFile) << "not a store\n";
    auto game = host::WindowGame::open(options, false, out, err);
    ASSERT_TRUE(game) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("0 error store " + options.storeFile), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find(" app view "), std::string::npos) << err.str();
}

TEST_F(WindowGameTest, NoDisplayIsRefusedWithAHintAndLeavesNoStoreFolder) {
    // The X11 driver with no DISPLAY cannot start: as on a machine with no
    // screen at all.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    options.storeFile.clear();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    auto game = host::WindowGame::open(options, false, out, err);
    unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(game);
    EXPECT_NE(err.str().find("no display"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("--headless --script FILE"), std::string::npos) << err.str();
    // Had the store folder been made before the display was tried, it would be here, since the
    // data folder points into the temporary one.
    EXPECT_FALSE(fs::exists(folder / "detective"));
}

}  // namespace
