#pragma once
// A headless run: a fresh session with no window and no audio device, the game
// launched at frame 0, then the script's commands in order at exactly 1/60 s a
// frame. Every trace line goes to `out` as it is emitted, and `out` is flushed
// after each command; what went wrong goes to `err`. The script has been checked already (parseScript). A screenshot
// that cannot be written stops the run there (status 1), since what follows
// was meant to be compared with it.

#include <ostream>
#include <vector>

#include "host/desktop/ExitStatus.h"
#include "host/desktop/Script.h"
#include "host/session/GameSession.h"

namespace host {

ExitStatus runHeadless(const SessionOptions& session, const std::vector<ScriptCommand>& commands,
                       std::ostream& out, std::ostream& err);

}  // namespace host
