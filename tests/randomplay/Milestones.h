#pragma once
// How far random play got inside the scenes, beyond entering them: the pause
// and game-over boards put up, hints spent, evidence reached by the drag,
// results boards shown, trips to the background. Read from the running
// layer's public fields after every command, for the run's report.

#include <set>
#include <string>

#include "host/session/GameSession.h"

namespace randomplay {

struct MilestoneCounts {
    long pauseBoards = 0;
    long gameOverBoards = 0;
    long hintsSpent = 0;
    long evidenceReached = 0;
    long resultsBoards = 0;
    long backgrounds = 0;
    void add(const MilestoneCounts& other);
    std::string table() const;
};

class Milestones {
public:
    explicit Milestones(MilestoneCounts& counts) : counts_(counts) {}
    void observe(host::GameSession& session);
    void wentToBackground() { ++counts_.backgrounds; }

private:
    MilestoneCounts& counts_;
    const void* layer_ = nullptr;   // the running layer last seen
    std::set<const void*> counted_;  // its boards already counted
    int hints_ = -1;
};

}  // namespace randomplay
