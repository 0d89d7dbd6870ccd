#pragma once
// One session of random play: the game launched afresh headless (as
// `detective --headless` launches it) with its window size and a store file
// holding the hints it starts with, then commands carried out one by one
// exactly as the detective program carries out a script, with the invariants
// checked after every frame and every other command.
//
// The session owns the game session and the checker; the coverage and the
// milestone counts are borrowed and must outlive it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "host/desktop/Script.h"
#include "host/session/GameSession.h"
#include "tests/randomplay/InvariantChecker.h"
#include "tests/randomplay/Milestones.h"
#include "tests/randomplay/SceneCoverage.h"

namespace randomplay {

struct SessionSetup {
    engine::Size window{1024, 768};
    // The store file's text at launch ("get_Hints=3\n", or empty).
    std::string storeText;
    std::filesystem::path storeFile;

    // The detective command line that replays a script of this session, the
    // store file's text first written to storeCopy.
    std::string replayCommand(const std::string& scriptFile, const std::string& storeCopy) const;
};

class SessionRun {
public:
    // The milestones, if given, are counted as play goes.
    SessionRun(const SessionSetup& setup, SceneCoverage& coverage, MilestoneCounts* milestones = nullptr);
    ~SessionRun();

    // Carries out one command; the first broken rule, if any.
    std::optional<std::string> perform(const host::ScriptCommand& command);

    host::GameSession& game() { return *game_; }
    long framesRun() const { return framesRun_; }

private:
    std::optional<std::string> frames(long count);
    std::optional<std::string> touch(engine::TouchPhase phase, host::ScriptCommand::Kind as,
                                     const host::ScriptCommand& command);

    std::unique_ptr<host::GameSession> game_;
    std::unique_ptr<InvariantChecker> checker_;
    MilestoneCounts ignored_;
    Milestones milestones_;
    // The first frame back from the background counts no time.
    bool skipNextTime_ = false;
    long framesRun_ = 0;
};

}  // namespace randomplay
