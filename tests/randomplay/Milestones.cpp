/*
 * Turns the running layer's fields into running totals, one look per call of observe. A board
 * stays up for many looks, so it is counted by its address, once per layer, while hints are
 * counted by the fall in HINTS between two looks.
 */
#include "tests/randomplay/Milestones.h"

#include <cstdio>

#include "game/app/Globals.h"
#include "game/arrest/ArrestScene.h"
#include "game/evidence/EvidenceScene.h"
#include "game/search/SearchScene.h"

namespace randomplay {

void MilestoneCounts::add(const MilestoneCounts& o) {
    pauseBoards += o.pauseBoards;
    gameOverBoards += o.gameOverBoards;
    hintsSpent += o.hintsSpent;
    evidenceReached += o.evidenceReached;
    resultsBoards += o.resultsBoards;
    backgrounds += o.backgrounds;
}

std::string MilestoneCounts::table() const {
    char text[512];
    std::snprintf(text, sizeof text,
                  "  pause boards     %ld\n  game-over boards %ld\n  hints spent      %ld\n"
                  "  evidence reached %ld\n  results boards   %ld\n  backgrounds      %ld\n",
                  pauseBoards, gameOverBoards, hintsSpent, evidenceReached, resultsBoards, backgrounds);
    return text;
}

void Milestones::observe(host::GameSession& session) {
    // The first look only sets the baseline, as hints_ starts at -1. After that, 5 to 3 adds 2 and
    // a rise adds nothing.
    if (hints_ >= 0 && HINTS < hints_) counts_.hintsSpent += hints_ - HINTS;
    hints_ = HINTS;
    engine::Layer* layer = session.runningLayer();
    // An address identifies a board only within one layer; a later layer's board could reuse it
    // and would go uncounted if the set were kept.
    if (layer != layer_) {
        layer_ = layer;
        counted_.clear();
    }
    const auto countOnce = [this](const void* board, long& count) {
        if (board && counted_.insert(board).second) ++count;
    };
    if (auto* search = dynamic_cast<SearchScene*>(layer)) {
        countOnce(search->pausePlayMenu, counts_.pauseBoards);
        countOnce(search->gameOverHomeMenu, counts_.gameOverBoards);
    } else if (auto* evidence = dynamic_cast<EvidenceScene*>(layer)) {
        // Null until the evidence is found, and countOnce skips null.
        countOnce(evidence->evidenceFound ? evidence->targetMarker : nullptr, counts_.evidenceReached);
    } else if (auto* arrest = dynamic_cast<ArrestScene*>(layer)) {
        countOnce(arrest->completeHomeMenu, counts_.resultsBoards);
    }
}

}  // namespace randomplay
