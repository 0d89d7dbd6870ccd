#pragma once
// What each level's evidence and arrest scenes must do, as the game's design
// gives it, written out here on its own so the tests do not read the game's
// tables back. The per-level callback names are bound by a macro, as the
// game does, so a level whose names were missing would not compile.

#include <ostream>
#include <string>

#include "game/common/SceneChange.h"

class EvidenceScene;

namespace evidence_arrest_test {

struct EvidenceCase {
    int level;
    game::SceneFactory scene;
    const char* sceneName;
    const char* evidencePicture;
    const char* arrestName;
    float fadeToArrest;  // 0: direct
    // The level's own LevelN_1_Next_action is the timer that is pending.
    bool (*nextActionPending)(EvidenceScene* scene);
    // Call the level's own LevelN_1_Megnify_action / LevelN_1_Next_action.
    void (*megnifyAction)(EvidenceScene* scene);
    void (*nextAction)(EvidenceScene* scene);
};

struct ArrestCase {
    int level;
    game::SceneFactory scene;
    const char* sceneName;
    const char* criminalPicture;
    bool fullscreenAd;
    const char* restartName;
    float restartFade;
    const char* nextLevelName;
    float nextLevelFade;
};

extern const EvidenceCase kEvidenceCases[10];
extern const ArrestCase kArrestCases[10];

inline void PrintTo(const EvidenceCase& c, std::ostream* os) { *os << c.sceneName; }
inline void PrintTo(const ArrestCase& c, std::ostream* os) { *os << c.sceneName; }

// Frames of 1/60 s in a fade (or none for a direct change).
inline long framesOf(float seconds) { return static_cast<long>(seconds * 60.0f + 0.5f); }

}  // namespace evidence_arrest_test
