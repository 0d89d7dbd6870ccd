#pragma once
// The ten arrest scenes, Level1_2 to Level10_2: the one design of ArrestScene
// with their level's row of the arrest table (the row each constructor picks
// is in ArrestLevels.cpp). No level has code of its own.

#include "game/arrest/ArrestScene.h"
#include "game/common/SceneClass.h"

class Level1_2 final : public game::SceneClass<Level1_2, ArrestScene> { public: Level1_2(); };
class Level2_2 final : public game::SceneClass<Level2_2, ArrestScene> { public: Level2_2(); };
class Level3_2 final : public game::SceneClass<Level3_2, ArrestScene> { public: Level3_2(); };
class Level4_2 final : public game::SceneClass<Level4_2, ArrestScene> { public: Level4_2(); };
class Level5_2 final : public game::SceneClass<Level5_2, ArrestScene> { public: Level5_2(); };
class Level6_2 final : public game::SceneClass<Level6_2, ArrestScene> { public: Level6_2(); };
class Level7_2 final : public game::SceneClass<Level7_2, ArrestScene> { public: Level7_2(); };
class Level8_2 final : public game::SceneClass<Level8_2, ArrestScene> { public: Level8_2(); };
class Level9_2 final : public game::SceneClass<Level9_2, ArrestScene> { public: Level9_2(); };
class Level10_2 final : public game::SceneClass<Level10_2, ArrestScene> { public: Level10_2(); };
