/*
 * Ties each level class to its table row by an index one below the level number: Level10_2 takes
 * arrestLevels[9]. The table's order therefore decides which level a scene plays.
 */
#include "game/arrest/ArrestLevels.h"

using game::arrestLevels;

Level1_2::Level1_2() : SceneClass(arrestLevels[0]) {}
Level2_2::Level2_2() : SceneClass(arrestLevels[1]) {}
Level3_2::Level3_2() : SceneClass(arrestLevels[2]) {}
Level4_2::Level4_2() : SceneClass(arrestLevels[3]) {}
Level5_2::Level5_2() : SceneClass(arrestLevels[4]) {}
Level6_2::Level6_2() : SceneClass(arrestLevels[5]) {}
Level7_2::Level7_2() : SceneClass(arrestLevels[6]) {}
Level8_2::Level8_2() : SceneClass(arrestLevels[7]) {}
Level9_2::Level9_2() : SceneClass(arrestLevels[8]) {}
Level10_2::Level10_2() : SceneClass(arrestLevels[9]) {}
