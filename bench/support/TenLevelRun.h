#pragma once
// The whole game played headless: from the title scene through all ten
// levels (search, evidence, arrest) and back to the title scene, as touches
// and waits in the headless script language. The script is the shared
// scenario tests/scripts/tenlevels.script when it exists, and otherwise one
// made here from the game's tables (the tap on play, level 1's button, every
// object's design point, the magnifier drag, the next buttons).
//
// A replay drives a started GameSession the way the headless program does,
// with the trace streamed to a writer instead of kept (the program writes it
// to standard output), except that it draws nothing: screenshot commands are
// skipped.

#include <string>
#include <vector>

#include "host/desktop/Script.h"
#include "host/session/GameSession.h"

namespace bench {

struct TenLevelScript {
    std::vector<host::ScriptCommand> commands;
    std::string source;  // the file read, or "built in"
    std::string error;   // set when the script could not be read or parsed
};

TenLevelScript loadTenLevelScript();
std::string builtInTenLevelScript();

struct ReplayResult {
    long frames = 0;                     // frames the commands ran
    std::vector<std::string> entered;    // scenes in the order they entered
    std::string finalScene;
};

// Installs its own trace writer for the length of the replay.
ReplayResult replay(host::GameSession& session, const std::vector<host::ScriptCommand>& commands);

// True when the scenes entered hold the whole road, title to title: every
// level's search, evidence and arrest scene in order, and the run ends on the
// title scene. Otherwise false, naming the first scene missing.
bool playedAllTenLevels(const ReplayResult& result, std::string* why);

}  // namespace bench
