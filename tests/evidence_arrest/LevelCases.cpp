/*
 * Supplies the two tables of expected values that describe, level by level, an evidence scene and
 * the arrest scene it leads to. The sceneName of each arrest row equals the arrestName of the
 * evidence row with the same level.
 */
#include "LevelCases.h"

#include "game/arrest/ArrestLevels.h"
#include "game/evidence/EvidenceLevels.h"

namespace evidence_arrest_test {

// N is pasted into class and method names and turned into text, so 7 gives Level7_1::createScene
// and "Level7_1". The lambdas capture nothing and so convert to plain function pointers. Their
// static_cast is unchecked: pass only a scene of that row's own level.
#define EVIDENCE_CASE(N, picture, fade)                                                                       \
    EvidenceCase {                                                                                            \
        N, &Level##N##_1::createScene, "Level" #N "_1", picture, "Level" #N "_2", fade,                       \
            [](EvidenceScene* s) {                                                                            \
                return static_cast<Level##N##_1*>(s)->isScheduled(&Level##N##_1::Level##N##_1_Next_action);    \
            },                                                                                                \
            [](EvidenceScene* s) { static_cast<Level##N##_1*>(s)->Level##N##_1_Megnify_action(); },            \
            [](EvidenceScene* s) { static_cast<Level##N##_1*>(s)->Level##N##_1_Next_action(0.0f); }            \
    }

// The fade of 0.5f becomes 30 frames through framesOf, and 0.0f becomes none.
const EvidenceCase kEvidenceCases[10] = {
    EVIDENCE_CASE(1, "Cup_evidance.png", 0.5f), EVIDENCE_CASE(2, "Ring.png", 0.5f),
    EVIDENCE_CASE(3, "Key.png", 0.5f),          EVIDENCE_CASE(4, "Helmet.png", 0.5f),
    EVIDENCE_CASE(5, "Cap.png", 0.5f),          EVIDENCE_CASE(6, "Chess.png", 0.5f),
    EVIDENCE_CASE(7, "Twiester.png", 0.0f),     EVIDENCE_CASE(8, "Ashtray.png", 0.0f),
    EVIDENCE_CASE(9, "Old-Paper.png", 0.0f),    EVIDENCE_CASE(10, "Bottle.png", 0.0f),
};

// Fields are filled by position: the restart name and fade come before the next level's. Row 8
// restarts Level8 directly but fades to Level9 over 60 frames.
const ArrestCase kArrestCases[10] = {
    {1, &Level1_2::createScene, "Level1_2", "Criminal-1.png", true, "Level1", 1.0f, "Level2", 1.0f},
    {2, &Level2_2::createScene, "Level2_2", "Criminal-2.png", true, "Level2", 1.0f, "Level3", 1.0f},
    {3, &Level3_2::createScene, "Level3_2", "Criminal-3.png", true, "Level3", 1.0f, "Level4", 1.0f},
    {4, &Level4_2::createScene, "Level4_2", "Criminal-2.png", true, "Level4", 1.0f, "Level5", 1.0f},
    {5, &Level5_2::createScene, "Level5_2", "Criminal-1.png", true, "Level5", 1.0f, "Level6", 1.0f},
    {6, &Level6_2::createScene, "Level6_2", "Criminal-2.png", true, "Level6", 1.0f, "Level7", 1.0f},
    {7, &Level7_2::createScene, "Level7_2", "Criminal-3.png", false, "Level7", 1.0f, "Level8", 1.0f},
    {8, &Level8_2::createScene, "Level8_2", "Criminal-2.png", true, "Level8", 0.0f, "Level9", 1.0f},
    {9, &Level9_2::createScene, "Level9_2", "Criminal-2.png", true, "Level9", 0.0f, "Level10", 1.0f},
    {10, &Level10_2::createScene, "Level10_2", "Criminal-1.png", true, "Level10", 0.0f, "HelloWorld", 1.0f},
};

}  // namespace evidence_arrest_test
