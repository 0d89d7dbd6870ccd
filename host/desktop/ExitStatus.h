#pragma once
// The detective program's exit statuses, part of its contract with scripts
// and tests.

namespace host {

enum ExitStatus : int {
    exitOk = 0,      // the script ran to its end; the window was closed
    exitFailed = 1,  // anything else: a screenshot or the trace could not be written, no window
    exitUsage = 2,   // bad options or a bad script: nothing was run
};

}  // namespace host
