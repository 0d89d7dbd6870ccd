/*
 * Gets a script that plays the whole game, runs it on a session and checks the scenes it went
 * through. loadTenLevelScript reads the shared file or falls back on text built here, and both go
 * through the same parser. replay carries out the commands and picks the scene names out of the
 * trace as it is written; playedAllTenLevels then compares those names with the expected road.
 */
#include "bench/support/TenLevelRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/search/SearchTable.h"

#ifndef DETECTIVE_SOURCE_DIR
// Without a folder from the build, the shared script is looked for under the current working
// folder.
#define DETECTIVE_SOURCE_DIR "."
#endif

namespace bench {
namespace {

using Kind = host::ScriptCommand::Kind;

// Window points of the buttons on the road (design points: the window is
// 1024 x 768). The magnifier's handle rests beside it; dropping the handle on
// the marker over the evidence starts the sweep, and the next button shows
// 8 s after that.
constexpr engine::Point kPlayButton{509, 231};
constexpr engine::Point kLevel1Button{170, 460};
constexpr engine::Point kMagnifierHandle{759, 164};
constexpr engine::Point kEvidenceMarker{549, 421};
constexpr engine::Point kEvidenceNext{927, 97};
constexpr engine::Point kBoardNext{570, 300};

void line(std::ostringstream& out, const char* command, engine::Point p) {
    out << command << ' ' << p.x << ' ' << p.y << '\n';
}

// The 1 is the touch id; down, move and up share it, which makes them one finger's drag.
void touchLine(std::ostringstream& out, const char* command, engine::Point p) {
    out << command << " 1 " << p.x << ' ' << p.y << '\n';
}

}  // namespace

std::string builtInTenLevelScript() {
    std::ostringstream out;
    out << "# The whole game, title to title, made from the game's tables.\n";
    out << "frames 1\nwait 1\n";
    line(out, "tap", kPlayButton);
    out << "wait 2\n";  // 1.6 s to level select
    line(out, "tap", kLevel1Button);
    // Level 1 alone is chosen by its button; later levels are reached by the board's next button
    // at the end of the round before. The waits add up to 15.4 s a level, so ten levels and the
    // 4.5 s around them come to 158.5 s of game time.
    for (std::size_t level = 0; level < kSearchLevelCount; ++level) {
        out << "# level " << level + 1 << "\n";
        out << "wait 1.5\n";  // the fade into the search scene
        for (const engine::Point& object : searchLevels[level].objectPoints) {
            line(out, "tap", object);
            out << "frames 2\n";
        }
        out << "wait 2\n";  // 0.5 s, then the fade into the evidence scene
        touchLine(out, "down", kMagnifierHandle);
        // About halfway between the handle and the marker, so the drag passes through a point in
        // between instead of jumping.
        touchLine(out, "move", {654, 292});
        touchLine(out, "move", kEvidenceMarker);
        touchLine(out, "up", kEvidenceMarker);
        // The 8 s until the button shows, and 0.2 s to spare.
        out << "wait 8.2\n";
        line(out, "tap", kEvidenceNext);
        out << "wait 3.7\n";  // the arrest runs 3 s before its board
        line(out, "tap", kBoardNext);
    }
    out << "wait 1.5\n";  // the fade back to the title scene
    return out.str();
}

TenLevelScript loadTenLevelScript() {
    TenLevelScript script;
    const std::filesystem::path shared = std::filesystem::path(DETECTIVE_SOURCE_DIR) / "tests/scripts/tenlevels.script";
    std::string text;
    // Opening the file decides: one that opens but does not parse gives an error, not the built-in
    // script.
    if (std::ifstream file(shared); file) {
        std::ostringstream all;
        all << file.rdbuf();
        text = all.str();
        script.source = shared.string();
    } else {
        text = builtInTenLevelScript();
        script.source = "built in";
    }
    host::ParsedScript parsed = host::parseScript(text);
    if (parsed.error) {
        // Reads like "built in:12: reason"; commands stays empty.
        script.error = script.source + ":" + std::to_string(parsed.error->line) + ": " + parsed.error->what;
        return script;
    }
    script.commands = std::move(parsed.commands);
    return script;
}

// The session must already be started. Trace recording is switched off and not switched on again
// afterwards.
ReplayResult replay(host::GameSession& session, const std::vector<host::ScriptCommand>& commands) {
    ReplayResult result;
    engine::Trace& trace = session.engine().trace();
    trace.setRecording(false);
    trace.setWriter([&result](const std::string& text) {
        // "FRAME scene enter NAME"
        const std::string_view line = text;
        const std::size_t at = line.find(" scene enter ");
        // 13 is the length of " scene enter ": in "120 scene enter Level1" it is found at 3, and
        // the name starts at 16.
        if (at != std::string_view::npos) result.entered.emplace_back(line.substr(at + 13));
    });
    const long first = session.frameCount();
    for (const host::ScriptCommand& c : commands) {
        switch (c.kind) {
            case Kind::Frames: session.frames(c.frames); break;
            case Kind::Tap: session.tap(c.x, c.y); break;
            case Kind::Down: session.touch(engine::TouchPhase::Began, c.touchId, c.x, c.y); break;
            case Kind::Move: session.touch(engine::TouchPhase::Moved, c.touchId, c.x, c.y); break;
            case Kind::Up: session.touch(engine::TouchPhase::Ended, c.touchId, c.x, c.y); break;
            case Kind::Cancel: session.touch(engine::TouchPhase::Cancelled, c.touchId, c.x, c.y); break;
            case Kind::Background: session.background(); break;
            case Kind::Foreground: session.foreground(); break;
            case Kind::State: trace.emit("state", session.stateLine()); break;
            case Kind::Screenshot: break;  // no drawing here
        }
    }
    // Leaves out frames the session ran before the replay.
    result.frames = session.frameCount() - first;
    result.finalScene = session.sceneName();
    // The writer holds a reference to result, a local, so it must be removed before returning.
    trace.setWriter(nullptr);
    return result;
}

// Needs the road's 33 scenes (2, then 3 for each of ten levels, then the title) in order, but lets
// other scenes come in between. The first title entry must fall within the replay, as only scenes
// entered then are listed.
bool playedAllTenLevels(const ReplayResult& result, std::string* why) {
    std::vector<std::string> road = {"HelloWorld", "select_Screen"};
    for (int level = 1; level <= static_cast<int>(kSearchLevelCount); ++level) {
        const std::string n = std::to_string(level);
        road.insert(road.end(), {"Level" + n, "Level" + n + "_1", "Level" + n + "_2"});
    }
    road.push_back("HelloWorld");
    std::size_t next = 0;
    for (const std::string& scene : result.entered)
        if (next < road.size() && scene == road[next]) ++next;
    // next stops at the first scene not found: with Level3_1 missing it stays at 9, whatever
    // follows, and that name is reported.
    if (next < road.size()) {
        if (why) *why = "the run never reached " + road[next] + " (in order)";
        return false;
    }
    // Reaching the title is not enough, as the run could have gone on to another scene after it.
    if (result.finalScene != "HelloWorld") {
        if (why) *why = "the run ended on " + result.finalScene + ", not the title scene";
        return false;
    }
    return true;
}

}  // namespace bench
