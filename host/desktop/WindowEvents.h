#pragma once
// Turns the window's SDL events into what the game understands: the mouse as
// touch 1 (left button down: Began; motion while it is held: Moved; up:
// Ended), minimising as going to the background, restoring as coming back,
// closing as quitting. SDL types stop here; the game sees engine events only.
//
// Mouse positions arrive in the window's own coordinates (top-left origin, y
// down), which may differ in scale from the game's window points when the
// window system or a high-DPI display had its way; they are mapped onto the
// game's size with the origin at the bottom-left and y up.

#include <SDL.h>

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Touch.h"

namespace host {

struct HostEvent {
    enum class Kind { Touch, Background, Foreground, Quit };
    Kind kind = Kind::Quit;
    engine::TouchPhase phase = engine::TouchPhase::Began;  // Touch: always touch 1
    engine::Point point;

    friend bool operator==(const HostEvent&, const HostEvent&) = default;
};

class WindowEvents {
public:
    // gameSize: the window size in points the game lays itself out in, which
    // is also the window's size until told otherwise.
    explicit WindowEvents(engine::Size gameSize);

    // The window's size in its own coordinates (SDL_GetWindowSize).
    void setWindowSize(int width, int height);
    engine::Point toWindowPoint(int x, int y) const;

    // What the event means for the game; most events mean nothing.
    std::vector<HostEvent> translate(const SDL_Event& event);

    bool inBackground() const { return background_; }

private:
    std::vector<HostEvent> windowEvent(const SDL_WindowEvent& event);
    std::vector<HostEvent> goBackground();
    std::vector<HostEvent> comeBack();

    engine::Size game_;
    engine::Size window_;
    bool pressed_ = false;
    bool background_ = false;
    engine::Point last_;
};

}  // namespace host
