/*
 * Runs one game session from a prepared store file and carries out script commands on it. perform
 * sends frames and touches through their own helpers and handles the other kinds itself, and each
 * path consults the checker and returns the first fault as text. Milestones are observed after
 * each frame and touch that passes through the helpers. The frame helper and the foreground
 * command share skipNextTime_, which marks the frame whose time must not count.
 */
#include "tests/randomplay/SessionRun.h"

#include <fstream>

#include "engine/core/Log.h"

namespace randomplay {
namespace {

using Kind = host::ScriptCommand::Kind;

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

std::string SessionSetup::replayCommand(const std::string& scriptFile, const std::string& storeCopy) const {
    std::string printable;
    // A line end becomes the two characters \n, which printf turns back, so "get_Hints=3" with its
    // line end stays on one shell line.
    for (char c : storeText) printable += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "printf '" + printable + "' > " + storeCopy + " && detective --headless --script " + scriptFile +
           " --window " + std::to_string(static_cast<int>(window.width)) + "x" +
           std::to_string(static_cast<int>(window.height)) + " --store " + storeCopy;
}

// The store file is written, and closed on return, before the game is made with its path. The
// checker is made before start() and begins after it. ignored_ must stay declared ahead of
// milestones_, which may be built on it.
SessionRun::SessionRun(const SessionSetup& setup, SceneCoverage& coverage, MilestoneCounts* milestones)
    : milestones_(milestones ? *milestones : ignored_) {
    writeFile(setup.storeFile, setup.storeText);
    host::SessionOptions options;
    options.window = setup.window;
    options.storeFile = setup.storeFile.string();
    game_ = std::make_unique<host::GameSession>(options);
    checker_ = std::make_unique<InvariantChecker>(*game_, coverage);
    game_->start();
    checker_->begin();
}

SessionRun::~SessionRun() {
    // The checker was built on the game, so it goes first.
    checker_.reset();
    game_.reset();
}

std::optional<std::string> SessionRun::frames(long count) {
    engine::SceneManager& scenes = game_->engine().sceneManager();
    for (long i = 0; i < count; ++i) {
        // Read before the frame runs, as the frame itself may change it. The skip mark is used up
        // only by an animating frame, so frames run while in the background leave it set for the
        // first one after the return.
        const bool animating = scenes.isAnimating();
        const bool counted = animating && !skipNextTime_;
        if (animating) skipNextTime_ = false;
        game_->frame();
        ++framesRun_;
        if (auto fault = checker_->afterFrame(animating, counted))
            return engine::formatText("frame %ld of %ld: %s", i + 1, count, fault->c_str());
        milestones_.observe(*game_);
    }
    return std::nullopt;
}

// The checker sees the command under the kind given in as: a tap reaches it as a down and then an
// up, the same as two separate commands would.
std::optional<std::string> SessionRun::touch(engine::TouchPhase phase, Kind as, const host::ScriptCommand& c) {
    game_->touch(phase, c.touchId, c.x, c.y);
    host::ScriptCommand seen = c;
    seen.kind = as;
    auto fault = checker_->afterCommand(seen);
    milestones_.observe(*game_);
    return fault;
}

std::optional<std::string> SessionRun::perform(const host::ScriptCommand& c) {
    switch (c.kind) {
        case Kind::Frames: return frames(c.frames);
        case Kind::Tap: {
            host::ScriptCommand one = c;
            one.touchId = 1;
            if (auto fault = touch(engine::TouchPhase::Began, Kind::Down, one)) return "the tap's begin: " + *fault;
            if (auto fault = touch(engine::TouchPhase::Ended, Kind::Up, one)) return "the tap's end: " + *fault;
            return std::nullopt;
        }
        case Kind::Down: return touch(engine::TouchPhase::Began, c.kind, c);
        case Kind::Move: return touch(engine::TouchPhase::Moved, c.kind, c);
        case Kind::Up: return touch(engine::TouchPhase::Ended, c.kind, c);
        case Kind::Cancel: return touch(engine::TouchPhase::Cancelled, c.kind, c);
        case Kind::Background:
            // Asked before background() is called, so a second background command in a row is not
            // counted if the first stopped the animation.
            if (game_->engine().sceneManager().isAnimating()) milestones_.wentToBackground();
            game_->background();
            break;
        case Kind::Foreground:
            // Set only when the game was not animating; a foreground command during normal play
            // must not drop a frame's time.
            if (!game_->engine().sceneManager().isAnimating()) skipNextTime_ = true;
            game_->foreground();
            break;
        case Kind::State: game_->engine().trace().emit("state", game_->stateLine()); break;
        case Kind::Screenshot:
            if (!game_->screenshot(c.file)) return "the screenshot " + c.file + " could not be written";
            break;
    }
    // Frames and touches have returned by now, having been checked in their helpers.
    return checker_->afterCommand(c);
}

}  // namespace randomplay
