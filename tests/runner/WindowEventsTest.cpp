/*
 * Checks the translation of SDL mouse, window and quit events into the touches and notices a game
 * receives. Small builders make the SDL events and the expected host events. feed() runs a
 * sequence through one translator, and a table of cases compares the result. Separate tests check
 * the mapping from window coordinates, with y growing downwards, to game points, with y growing
 * upwards.
 */
#include "host/desktop/WindowEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::HostEvent;
using Kind = HostEvent::Kind;
using engine::TouchPhase;

// The event is zeroed first, so fields a test does not set have a known value. Coordinates are the
// window's own, before any scaling or flipping.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event down(int x, int y, Uint8 button = SDL_BUTTON_LEFT) { return mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button); }
SDL_Event up(int x, int y, Uint8 button = SDL_BUTTON_LEFT) { return mouseButton(SDL_MOUSEBUTTONUP, x, y, button); }
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}
SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// The point is in game coordinates, already flipped: a press at window y 700 in a 768 high game is
// expected here as 68.
HostEvent touch(TouchPhase phase, float x, float y) { return {Kind::Touch, phase, {x, y}}; }
// Began and the zero point only fill the fields; these kinds carry no touch.
HostEvent simple(Kind kind) { return {kind, TouchPhase::Began, {}}; }

// One translator takes the whole sequence in order, so a held button, the minimised state and a
// new window size carry over to later events. An SDL event may give no host event or several:
// minimising while held is expected to give Cancelled, then Background.
std::vector<HostEvent> feed(host::WindowEvents& events, const std::vector<SDL_Event>& sdl) {
    std::vector<HostEvent> out;
    for (const SDL_Event& e : sdl)
        for (const HostEvent& h : events.translate(e)) out.push_back(h);
    return out;
}

// The name becomes part of the test's name, so it must be unique in the table and made of
// characters googletest accepts there, such as letters and digits.
struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<HostEvent> expected;
};

// A 1024x768 window: y flips about the height, x stays.
const Case cases[] = {
    {"ClickIsBeganThenEnded", {down(100, 700), up(100, 700)},
     {touch(TouchPhase::Began, 100, 68), touch(TouchPhase::Ended, 100, 68)}},
    {"DragMovesWhileHeld", {motion(5, 5), down(0, 0), motion(10, 20), motion(11, 21), up(12, 22), motion(13, 23)},
     {touch(TouchPhase::Began, 0, 768), touch(TouchPhase::Moved, 10, 748), touch(TouchPhase::Moved, 11, 747),
      touch(TouchPhase::Ended, 12, 746)}},
    {"OtherButtonsAreNotTheFinger", {down(1, 1, SDL_BUTTON_RIGHT), motion(2, 2), up(1, 1, SDL_BUTTON_RIGHT)}, {}},
    {"SecondPressWhileHeldIsIgnored", {down(1, 767), down(2, 766), up(3, 765), up(4, 764)},
     {touch(TouchPhase::Began, 1, 1), touch(TouchPhase::Ended, 3, 3)}},
    {"MinimiseAndRestore", {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
     {simple(Kind::Background), simple(Kind::Foreground)}},
    {"RepeatsDoNotRepeatTheHandlers",
     {window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED),
      window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MAXIMIZED)},
     {simple(Kind::Background), simple(Kind::Foreground)}},
    {"RestoredIntoAMaximisedWindow", {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MAXIMIZED)},
     {simple(Kind::Background), simple(Kind::Foreground)}},
    // Made windows are hidden and shown by SDL itself: that is not the
    // player leaving.
    {"HiddenAndShownAreNotMinimising", {window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN)}, {}},
    {"MinimisingWhileHeldCancelsTheTouch", {down(10, 10), window(SDL_WINDOWEVENT_MINIMIZED), up(10, 10)},
     {touch(TouchPhase::Began, 10, 758), touch(TouchPhase::Cancelled, 10, 758), simple(Kind::Background)}},
    {"NoTouchStartsInTheBackground", {window(SDL_WINDOWEVENT_MINIMIZED), down(1, 1), up(1, 1)},
     {simple(Kind::Background)}},
    {"CloseAndQuitBothQuit", {window(SDL_WINDOWEVENT_CLOSE), quit()}, {simple(Kind::Quit), simple(Kind::Quit)}},
    // The window system made the window twice the size: positions scale back.
    {"ResizedWindowMapsOntoTheGame", {window(SDL_WINDOWEVENT_SIZE_CHANGED, 2048, 1536), down(200, 1336)},
     {touch(TouchPhase::Began, 100, 100)}},
};

class WindowEventsTable : public ::testing::TestWithParam<Case> {};

TEST_P(WindowEventsTable, TranslateToWhatTheGameUnderstands) {
    // Each case gets a fresh translator of 1024x768, with nothing held and not minimised. In the
    // resize case the window becomes 2048x1536, so (200, 1336) halves to (100, 668) and y flips to
    // 768 - 668 = 100.
    host::WindowEvents events({1024, 768});
    EXPECT_EQ(feed(events, GetParam().events), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WindowEvents, WindowEventsTable, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowEvents, HighDpiWindowCoordinatesScaleToGamePoints) {
    // A window reported at half the game's size (points where the game
    // counts pixels): the far corner is still the game's far corner.
    host::WindowEvents events({1280, 720});
    events.setWindowSize(640, 360);
    // Both axes double from 640x360 to 1280x720, and y flips after scaling: (320, 90) becomes
    // (640, 180), then 720 - 180 = 540.
    EXPECT_EQ(events.toWindowPoint(0, 0), (engine::Point{0, 720}));
    EXPECT_EQ(events.toWindowPoint(640, 360), (engine::Point{1280, 0}));
    EXPECT_EQ(events.toWindowPoint(320, 90), (engine::Point{640, 540}));
}

TEST(WindowEvents, IgnoresANonsenseWindowSize) {
    host::WindowEvents events({800, 600});
    // A width of zero gives no ratio to scale by. The expected point is that of the unchanged
    // 800x600 window: x stays 400 and y is 600 - 100 = 500.
    events.setWindowSize(0, -1);
    EXPECT_EQ(events.toWindowPoint(400, 100), (engine::Point{400, 500}));
}

}  // namespace
