/*
 * Translates SDL events into the game's touch, background, foreground and quit events. Two flags,
 * for a held button and for being in the background, decide which events count, so touches come as
 * a Began, any Moved and one Ended or Cancelled. The last mapped point is kept so that a cancelled
 * touch has a position to report.
 */
#include "host/desktop/WindowEvents.h"

namespace host {
namespace {

HostEvent touch(engine::TouchPhase phase, engine::Point point) {
    return {HostEvent::Kind::Touch, phase, point};
}

HostEvent simple(HostEvent::Kind kind) { return {kind, engine::TouchPhase::Began, {}}; }

}  // namespace

WindowEvents::WindowEvents(engine::Size gameSize) : game_(gameSize), window_(gameSize) {}

void WindowEvents::setWindowSize(int width, int height) {
    // A zero side is ignored because toWindowPoint divides by the window's size.
    if (width > 0 && height > 0) window_ = {static_cast<float>(width), static_cast<float>(height)};
}

engine::Point WindowEvents::toWindowPoint(int x, int y) const {
    const float scaleX = game_.width / window_.width;
    const float scaleY = game_.height / window_.height;
    // With a 1024x768 game in a 2048x1536 window, the mouse at (512, 384) is scaled by 0.5 to
    // (256, 192), and flipping y gives (256, 576).
    return {static_cast<float>(x) * scaleX, game_.height - static_cast<float>(y) * scaleY};
}

std::vector<HostEvent> WindowEvents::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return {simple(HostEvent::Kind::Quit)};
        case SDL_APP_WILLENTERBACKGROUND:
            return goBackground();
        case SDL_APP_DIDENTERFOREGROUND:
            return comeBack();
        case SDL_WINDOWEVENT:
            return windowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
            // A second press while one is held is dropped, so Began is not sent twice for the same
            // touch.
            if (event.button.button != SDL_BUTTON_LEFT || pressed_ || background_) return {};
            pressed_ = true;
            last_ = toWindowPoint(event.button.x, event.button.y);
            return {touch(engine::TouchPhase::Began, last_)};
        case SDL_MOUSEMOTION:
            if (!pressed_) return {};
            last_ = toWindowPoint(event.motion.x, event.motion.y);
            return {touch(engine::TouchPhase::Moved, last_)};
        case SDL_MOUSEBUTTONUP:
            // A release with no press on record sends nothing, which covers a button let go after
            // goBackground() has already cancelled its touch.
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return {};
            pressed_ = false;
            last_ = toWindowPoint(event.button.x, event.button.y);
            return {touch(engine::TouchPhase::Ended, last_)};
        default:
            return {};
    }
}

std::vector<HostEvent> WindowEvents::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return {simple(HostEvent::Kind::Quit)};
        // Not hidden and shown: window systems send those on their own
        // (while a window is made, on a change of workspace).
        case SDL_WINDOWEVENT_MINIMIZED:
            return goBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximizing a window that was not minimized also arrives here, and comeBack() then
            // returns nothing.
            return comeBack();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(event.data1, event.data2);
            return {};
        default:
            return {};
    }
}

std::vector<HostEvent> WindowEvents::goBackground() {
    // Repeated notices, say from both the application and the window, give one Background event.
    if (background_) return {};
    background_ = true;
    std::vector<HostEvent> events;
    // A finger still down when the window goes away will never lift there.
    if (pressed_) events.push_back(touch(engine::TouchPhase::Cancelled, last_));
    pressed_ = false;
    // Background follows the cancel, so the game finishes with the touch before it is told to
    // pause.
    events.push_back(simple(HostEvent::Kind::Background));
    return events;
}

std::vector<HostEvent> WindowEvents::comeBack() {
    if (!background_) return {};
    background_ = false;
    return {simple(HostEvent::Kind::Foreground)};
}

}  // namespace host
