#pragma once
// The game played in a desktop window: SDL with video and audio, the sound
// through SDL_mixer, a window titled by the view the game makes at launch and
// of the size asked for (not resizable), a renderer that draws and presents
// every frame, the mouse as touch 1, minimise/restore as background and
// foreground, frames paced to the scene manager's interval with the real time
// passed in (clamped to 0.1 s).
//
// An empty options.storeFile means the user's data folder (StoreLocation),
// made when missing; when there is none, progress lives in memory and `err`
// says so. It is opened only once a display has been found, so a run that
// cannot show a window leaves nothing behind.
//
// The trace goes to `out` when printTrace is set; otherwise only its error
// lines are shown, on `err`. Both streams must outlive the object. Members
// are torn down renderer first, session last (SDL goes with the session).

#include <SDL.h>

#include <memory>
#include <optional>
#include <ostream>

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"
#include "host/desktop/ExitStatus.h"
#include "host/desktop/TraceWriter.h"
#include "host/desktop/WindowEvents.h"
#include "host/session/GameSession.h"

namespace host {

class WindowGame {
    struct Token {
        explicit Token() = default;
    };

public:
    // Launches the game in a new window; null, with the reason on `err`, when
    // there is no display or no window can be made.
    static std::unique_ptr<WindowGame> open(const SessionOptions& options, bool printTrace, std::ostream& out,
                                            std::ostream& err);
    // Made only through open().
    WindowGame(Token, const SessionOptions& options, bool printTrace, std::ostream& out, std::ostream& err);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Plays until the window is closed (or a quit event arrives).
    ExitStatus play();

    GameSession& session() { return session_; }
    SDL_Window* sdlWindow() const { return window_.get(); }

private:
    bool hasDisplay() const;
    void openStore(std::ostream& err);
    void startSound();
    bool openWindow(std::ostream& err);
    // False when the event ends the game.
    bool apply(const HostEvent& event);

    std::string storeFile_;  // as asked for; empty: the user's data folder
    GameSession session_;
    TraceWriter trace_;
    std::unique_ptr<engine::SdlAudio> audio_;
    engine::SdlPtr<SDL_Window> window_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::optional<WindowEvents> events_;
};

}  // namespace host
