/*
 * Plays a script against a game session and turns the outcome into an exit status. runHeadless
 * sets up the session and the trace writer, launches the game and feeds the commands one by one to
 * perform, which turns each into a session call. The first failure ends the loop, but the trace is
 * still finished.
 */
#include "host/desktop/HeadlessRun.h"

#include "host/desktop/TraceWriter.h"

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

// Carries out one command; false when it failed and the run must stop.
bool perform(GameSession& session, const ScriptCommand& command, std::ostream& err) {
    switch (command.kind) {
        case Kind::Frames: session.frames(command.frames); break;
        case Kind::Tap: session.tap(command.x, command.y); break;
        case Kind::Down: session.touch(engine::TouchPhase::Began, command.touchId, command.x, command.y); break;
        case Kind::Move: session.touch(engine::TouchPhase::Moved, command.touchId, command.x, command.y); break;
        case Kind::Up: session.touch(engine::TouchPhase::Ended, command.touchId, command.x, command.y); break;
        case Kind::Cancel:
            session.touch(engine::TouchPhase::Cancelled, command.touchId, command.x, command.y);
            break;
        case Kind::Background: session.background(); break;
        case Kind::Foreground: session.foreground(); break;
        case Kind::State: session.engine().trace().emit("state", session.stateLine()); break;
        case Kind::Screenshot:
            if (!session.screenshot(command.file)) {
                err << "script:" << command.line << ": screenshot " << command.file
                    << " could not be written (the trace's error line says why)\n";
                return false;
            }
            break;
    }
    // Only a screenshot can report failure; after the other commands the run goes on.
    return true;
}

}  // namespace

ExitStatus runHeadless(const SessionOptions& options, const std::vector<ScriptCommand>& commands,
                       std::ostream& out, std::ostream& err) {
    // A copy, so the caller's options stay as they were while video and audio go off whatever they
    // said.
    SessionOptions headless = options;
    headless.video = false;
    headless.audio = false;
    GameSession session(headless);
    // Built before start, to be in place for the launch; declared after the session, so it is
    // destroyed first, while the trace still exists.
    TraceWriter writer(session.engine().trace(), out);

    session.start();
    bool ranToEnd = true;
    for (const ScriptCommand& command : commands) {
        if (!perform(session, command, err)) {
            ranToEnd = false;
            break;
        }
        // A run that dies later (a fault in the game) still leaves the trace
        // up to its last command: what a bug report needs.
        out.flush();
    }
    // Reached after a failed command too; a trace that cannot be written fails even a run that got
    // to its end.
    if (!writer.finish()) {
        err << "detective: the trace could not be written to standard output\n";
        return exitFailed;
    }
    return ranToEnd ? exitOk : exitFailed;
}

}  // namespace host
