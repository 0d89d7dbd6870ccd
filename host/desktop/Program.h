#pragma once
// The detective program as a function: the words after the program name and
// the three standard streams in, the exit status out. main() hands over the
// real ones; tests call it in-process with string streams. Options and the
// whole script are checked before anything runs (status 2 and a message on
// `err` when either is bad); then the game plays headless or in a window.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "host/desktop/ExitStatus.h"

namespace host {

ExitStatus runProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err);

}  // namespace host
