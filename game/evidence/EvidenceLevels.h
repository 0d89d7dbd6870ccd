#pragma once
// The ten evidence scenes, Level1_1 to Level10_1: the one design of
// EvidenceScene with their level's row of the evidence table (the row each
// constructor picks is in EvidenceLevels.cpp). The only code a level has is
// the pair of level-numbered names its sweep and next-button timer go by,
// made alike for all ten by EVIDENCE_LEVEL_CALLBACKS.

#include "game/common/SceneClass.h"
#include "game/evidence/EvidenceScene.h"

// LevelN_1_Megnify_action() sweeps the magnifier and sets the timer;
// LevelN_1_Next_action(float) is that timer's callback (its time is unused).
// Both forward to the design.
#define EVIDENCE_LEVEL_CALLBACKS(Class)                                                  \
    void Class##_Megnify_action() { sweepMagnifier(&Class::Class##_Next_action); }       \
    void Class##_Next_action(float) { showNextButton(); }                                \
                                                                                         \
private:                                                                                 \
    void startMegnifyAction() override { Class##_Megnify_action(); }

class Level1_1 final : public game::SceneClass<Level1_1, EvidenceScene> { public: Level1_1(); EVIDENCE_LEVEL_CALLBACKS(Level1_1) };
class Level2_1 final : public game::SceneClass<Level2_1, EvidenceScene> { public: Level2_1(); EVIDENCE_LEVEL_CALLBACKS(Level2_1) };
class Level3_1 final : public game::SceneClass<Level3_1, EvidenceScene> { public: Level3_1(); EVIDENCE_LEVEL_CALLBACKS(Level3_1) };
class Level4_1 final : public game::SceneClass<Level4_1, EvidenceScene> { public: Level4_1(); EVIDENCE_LEVEL_CALLBACKS(Level4_1) };
class Level5_1 final : public game::SceneClass<Level5_1, EvidenceScene> { public: Level5_1(); EVIDENCE_LEVEL_CALLBACKS(Level5_1) };
class Level6_1 final : public game::SceneClass<Level6_1, EvidenceScene> { public: Level6_1(); EVIDENCE_LEVEL_CALLBACKS(Level6_1) };
class Level7_1 final : public game::SceneClass<Level7_1, EvidenceScene> { public: Level7_1(); EVIDENCE_LEVEL_CALLBACKS(Level7_1) };
class Level8_1 final : public game::SceneClass<Level8_1, EvidenceScene> { public: Level8_1(); EVIDENCE_LEVEL_CALLBACKS(Level8_1) };
class Level9_1 final : public game::SceneClass<Level9_1, EvidenceScene> { public: Level9_1(); EVIDENCE_LEVEL_CALLBACKS(Level9_1) };
class Level10_1 final : public game::SceneClass<Level10_1, EvidenceScene> { public: Level10_1(); EVIDENCE_LEVEL_CALLBACKS(Level10_1) };
