#pragma once
// The rules the game must keep under any sequence of touches and application
// events, checked after every frame and every other command of random play:
//
// - scenes: after the first frame exactly one scene runs, or two while a fade
//   runs, and the trace's enter and exit lines agree; touches are shut off
//   exactly while a fade runs;
// - touches: once a fade has ended the running scene takes touches (a listener
//   of one of its nodes is attached) until it asks for the next scene, except
//   an arrest scene before its board,
//   which by design has none; that board comes exactly 3 s of play after the
//   scene entered;
// - hints: HINTS is never below 0, changes only in a touch and only by one
//   spent hint, and the store holds the new value at once;
// - score: Score1 is 0 when a search scene is made and when it starts, moves
//   only by +10 or -5 in a touch that reaches a running search scene, and
//   never otherwise;
// - ownership: every timer, action, touch listener and particle effect
//   belongs to a node of a scene that is running, fading in, or waiting to
//   come (its set-up has run): nothing outlives its scene;
// - no error trace line (the asset pack is whole);
// - the frame counter moves by exactly one a frame.
//
// The checker only reads the session (public fields and the engine's read-only
// accessors); it never changes the game. Scene entries are counted into the
// coverage as they come.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "host/desktop/Script.h"
#include "host/session/GameSession.h"
#include "tests/randomplay/SceneCoverage.h"

namespace randomplay {

class InvariantChecker {
public:
    InvariantChecker(host::GameSession& session, SceneCoverage& coverage);

    // Right after the session's start(): the launch as the baseline.
    void begin();
    // After one frame; animating: the game was not in the background, so the
    // frame ran; countedTime: it also moved time (it was not the first frame
    // back from the background).
    std::optional<std::string> afterFrame(bool animating, bool countedTime);
    // After any other command.
    std::optional<std::string> afterCommand(const host::ScriptCommand& command);

    static constexpr long kArrestBoardFrames = 180;

private:
    struct Seen {
        const engine::Scene* running = nullptr;
        const engine::Scene* incoming = nullptr;
        const engine::Scene* pending = nullptr;
        const engine::Scene* waiting = nullptr;
    };
    Seen look() const;
    std::optional<std::string> readTrace();
    std::optional<std::string> checkScenes(const Seen& now) const;
    std::optional<std::string> checkOwnership(const Seen& now) const;
    std::optional<std::string> checkTouchesTaken(const Seen& now) const;
    std::optional<std::string> checkArrestBoards(const Seen& now, bool frame, bool countedTime);
    std::optional<std::string> checkHints(bool mayChange);
    std::optional<std::string> checkScore(const Seen& before, const Seen& now, bool frame, bool began);

    host::GameSession& session_;
    SceneCoverage& coverage_;
    size_t traceRead_ = 0;
    long liveScenes_ = 0;
    long frame_ = 0;
    bool started_ = false;  // the first frame has run
    int hints_ = 0;
    int score_ = 0;
    Seen seen_;
    std::string enteredSearch_;  // a search class that entered in this frame
    // Frames of play each arrest scene has counted since it entered.
    std::map<const engine::Scene*, long> arrestFrames_;
};

}  // namespace randomplay
