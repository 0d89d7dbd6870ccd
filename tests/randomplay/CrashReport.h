#pragma once
// What random play leaves behind when the game dies under it (a crash, an
// abort, a sanitizer's report): the seed, the session and the session's
// script so far, on standard error and in a file, so the run that died can
// be replayed headless. The texts are kept up to date by the runner while it
// plays; the report itself only writes bytes already made (it runs in a
// signal handler or a sanitizer's death callback).

#include <string>

namespace randomplay {

class CrashReport {
public:
    // Installs the handlers once; `file` is where the script goes.
    static void arm(const std::string& file);
    // The header (seed, session, replay command) and the script so far. Both
    // are borrowed until the next call or disarm().
    static void watch(const std::string* header, const std::string* script);
    static void disarm();
};

}  // namespace randomplay
