#pragma once
// The ten search scenes. Each is the one search design given its level's row
// of the table (SearchTable.h); no level has code of its own. The scene's
// name in the trace is the class name ("Level3").

#include "game/common/SceneClass.h"
#include "game/search/SearchScene.h"
#include "game/search/SearchTable.h"

class Level1 final : public game::SceneClass<Level1, SearchScene> { public: Level1() : SceneClass(searchLevels[0]) {} };
class Level2 final : public game::SceneClass<Level2, SearchScene> { public: Level2() : SceneClass(searchLevels[1]) {} };
class Level3 final : public game::SceneClass<Level3, SearchScene> { public: Level3() : SceneClass(searchLevels[2]) {} };
class Level4 final : public game::SceneClass<Level4, SearchScene> { public: Level4() : SceneClass(searchLevels[3]) {} };
class Level5 final : public game::SceneClass<Level5, SearchScene> { public: Level5() : SceneClass(searchLevels[4]) {} };
class Level6 final : public game::SceneClass<Level6, SearchScene> { public: Level6() : SceneClass(searchLevels[5]) {} };
class Level7 final : public game::SceneClass<Level7, SearchScene> { public: Level7() : SceneClass(searchLevels[6]) {} };
class Level8 final : public game::SceneClass<Level8, SearchScene> { public: Level8() : SceneClass(searchLevels[7]) {} };
class Level9 final : public game::SceneClass<Level9, SearchScene> { public: Level9() : SceneClass(searchLevels[8]) {} };
class Level10 final : public game::SceneClass<Level10, SearchScene> { public: Level10() : SceneClass(searchLevels[9]) {} };
