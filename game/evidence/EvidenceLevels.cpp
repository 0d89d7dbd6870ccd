/*
 * Ties each evidence scene class to its own table row, handed to EvidenceScene as a reference: the
 * index is the level number less one, so Level10_1 takes row 9.
 */
#include "game/evidence/EvidenceLevels.h"

using game::evidenceLevels;

Level1_1::Level1_1() : SceneClass(evidenceLevels[0]) {}
Level2_1::Level2_1() : SceneClass(evidenceLevels[1]) {}
Level3_1::Level3_1() : SceneClass(evidenceLevels[2]) {}
Level4_1::Level4_1() : SceneClass(evidenceLevels[3]) {}
Level5_1::Level5_1() : SceneClass(evidenceLevels[4]) {}
Level6_1::Level6_1() : SceneClass(evidenceLevels[5]) {}
Level7_1::Level7_1() : SceneClass(evidenceLevels[6]) {}
Level8_1::Level8_1() : SceneClass(evidenceLevels[7]) {}
Level9_1::Level9_1() : SceneClass(evidenceLevels[8]) {}
Level10_1::Level10_1() : SceneClass(evidenceLevels[9]) {}
