/*
 * Runs the game in an SDL window, from making the session to the frame loop. Opening goes in a
 * fixed order: check for a display, read the store, attach sound, start the session, then make the
 * window and renderer from the size and title the scene manager reports. After that, play() feeds
 * translated events to the session and steps the scenes until a quit. The engine borrows the
 * renderer and the audio backend from this object, which detaches them when it is destroyed.
 */
#include "host/desktop/WindowGame.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/core/SceneManager.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/StoreLocation.h"

namespace host {
namespace {

// The store is opened once there is a window to play in (openStore).
SessionOptions withWindowAndSound(SessionOptions options) {
    options.video = true;
    options.audio = true;
    options.storeFile.clear();
    return options;
}

}  // namespace

std::unique_ptr<WindowGame> WindowGame::open(const SessionOptions& options, bool printTrace, std::ostream& out,
                                             std::ostream& err) {
    auto game = std::make_unique<WindowGame>(Token{}, options, printTrace, out, err);
    if (!game->hasDisplay()) {
        // SdlSystem has said why on standard error.
        err << "detective: there is no display to open a window on; to run without one:\n"
               "  detective --headless --script FILE\n";
        return nullptr;
    }
    game->openStore(err);
    game->startSound();
    game->session_.start();
    // On failure the unique_ptr destroys the half-opened game, and the destructor detaches
    // whatever was attached so far.
    if (!game->openWindow(err)) return nullptr;
    return game;
}

// The trace writer needs the session's engine, so session_ must be declared before trace_ in the
// class; members are then destroyed in reverse, and the writer leaves the trace while it still
// exists. With printTrace every line goes to `out`, otherwise only the "error" channel goes to
// `err`.
WindowGame::WindowGame(Token, const SessionOptions& options, bool printTrace, std::ostream& out, std::ostream& err)
    : storeFile_(options.storeFile),
      session_(withWindowAndSound(options)),
      trace_(session_.engine().trace(), printTrace ? out : err, printTrace ? "" : "error") {}

WindowGame::~WindowGame() {
    // The engine outlives what it borrows from here: detach them first.
    session_.engine().setRenderer(nullptr);
    session_.engine().audio().setBackend(nullptr);
}

bool WindowGame::hasDisplay() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // With no display SDL falls back to drivers whose windows nobody sees; a
    // user who names one in SDL_VIDEODRIVER (a test, a recording) gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The name is searched for within the variable, so a list such as "x11,dummy" also counts as
    // asking for "dummy".
    return asked && std::string_view(asked).find(name) != std::string_view::npos;
}

void WindowGame::openStore(std::ostream& err) {
    std::string file = storeFile_;
    if (file.empty()) {
        const std::optional<std::filesystem::path> place =
            defaultStoreFile(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        // This text stands only when there is no default place; if the folder cannot be made,
        // makeStoreFolder replaces it with its own reason.
        std::string why = "neither XDG_DATA_HOME nor HOME is set";
        if (!place || !makeStoreFolder(*place, why)) {
            err << "detective: progress will not be saved: " << why << " (pass --store FILE)\n";
            // The game still runs, on the store in memory.
            return;
        }
        file = place->string();
    }
    // The session was made with a store in memory; the file is read now,
    // before the launch reads HINTS from it.
    session_.engine().store().open(file);
}

void WindowGame::startSound() {
    // Without an audio device the game plays on silently (SDL said why).
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    audio_ = std::make_unique<engine::SdlAudio>(session_.options().assets);
    session_.engine().audio().setBackend(audio_.get());
}

bool WindowGame::openWindow(std::ostream& err) {
    engine::SceneManager& scenes = session_.engine().sceneManager();
    const engine::View* view = scenes.getOpenGLView();
    const std::string title = view ? view->getTitle() : "detective";
    // The size is in the game's points and serves three times: for the window asked for, for the
    // message if that fails, and as the space mouse positions are mapped onto.
    const engine::Size size = scenes.getWinSize();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        err << "detective: cannot open a " << size.width << "x" << size.height << " window: " << SDL_GetError()
            << "\n";
        return false;
    }
    renderer_ = engine::SdlRenderer::forWindow(window_.get(), session_.metrics());
    if (!renderer_) {
        err << "detective: cannot draw into the window: " << SDL_GetError() << "\n";
        return false;
    }
    session_.engine().setRenderer(renderer_.get());
    events_.emplace(size);
    int width = 0;
    int height = 0;
    // The window system may grant another size than the one asked for, so the real one is read
    // back before any mouse event is translated.
    SDL_GetWindowSize(window_.get(), &width, &height);
    events_->setWindowSize(width, height);
    return true;
}

// False means stop playing; only Quit gives it.
bool WindowGame::apply(const HostEvent& event) {
    switch (event.kind) {
        case HostEvent::Kind::Quit: return false;
        case HostEvent::Kind::Touch: session_.touch(event.phase, 1, event.point.x, event.point.y); break;
        case HostEvent::Kind::Background: session_.background(); break;
        case HostEvent::Kind::Foreground: session_.foreground(); break;
    }
    return true;
}

// Needs a successful openWindow(), which fills events_. Each turn handles all waiting events,
// steps the scenes once and sleeps until the next frame is due, so input is seen by the frame that
// follows it.
ExitStatus WindowGame::play() {
    engine::SceneManager& scenes = session_.engine().sceneManager();
    FramePacer pacer;
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event)) {
            // One SDL event can mean two things, such as a cancelled touch and then Background,
            // and they are applied in that order.
            for (const HostEvent& meant : events_->translate(event))
                if (!apply(meant)) return exitOk;
        }
        // Read again on every turn, so a change of interval takes hold at the next frame; zero or
        // less falls back to 60 frames a second.
        const double interval = scenes.getAnimationInterval() > 0 ? scenes.getAnimationInterval() : 1.0 / 60.0;
        scenes.step(pacer.beginFrame(FramePacer::Clock::now(), interval));
        std::this_thread::sleep_until(pacer.nextFrameDue());
    }
}

}  // namespace host
