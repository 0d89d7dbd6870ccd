#pragma once
// Random play's events are the detective program's script commands, so a
// session written out with these functions runs headless as it ran here:
// `detective --headless --script FILE`. Coordinates are written in the
// shortest form that reads back as the same float.

#include <string>
#include <vector>

#include "host/desktop/Script.h"

namespace randomplay {

// One script line, without its line end: "tap 509 231", "frames 60".
std::string scriptLine(const host::ScriptCommand& command);

// The commands one a line after the given comment lines (each gets "# ").
std::string scriptText(const std::vector<host::ScriptCommand>& commands,
                       const std::vector<std::string>& comments = {});

}  // namespace randomplay
