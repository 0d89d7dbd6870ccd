#pragma once
// Where the search scenes put their hidden objects and the bar's icons, in
// the game's 1024x768 design space (origin bottom-left, y up), and the
// picture sizes chosen to suit them. The generator draws to these sizes and
// the pack's test holds the pictures to the same places.
//
// Size of the hidden objects: a tap on one object's centre must never land in
// another's box, and boxes count their edges. The tightest pair is level 8's
// first and seventh objects, 24 and 28 points apart, so a square side must
// stay under 56; level 10's fifth object, 35 above the bar's top at 140,
// allows under 70.

#include <array>
#include <string>

namespace assetpack::layout {

struct DesignPoint {
    int x;
    int y;
};

inline constexpr int levelCount = 10;
inline constexpr int objectsPerLevel = 10;
inline constexpr int designWidth = 1024;
inline constexpr int designHeight = 768;

inline constexpr int objectSide = 50;
inline constexpr int iconSide = 44;
// The search bar is drawn centred at (515, 70); objects stay above barTop.
inline constexpr int barTop = 140;
inline constexpr int barCentreY = 70;
inline constexpr int barWidth = 1024;
inline constexpr int barHeight = 140;

inline constexpr std::array<int, objectsPerLevel> iconX{81, 170, 251, 324, 411, 625, 703, 795, 870, 956};
inline constexpr int iconY = 46;

using LevelPoints = std::array<DesignPoint, objectsPerLevel>;

inline constexpr LevelPoints level2Points{{{662, 335}, {507, 224}, {807, 254}, {582, 363}, {177, 290},
                                           {318, 281}, {142, 435}, {899, 420}, {384, 421}, {447, 263}}};
inline constexpr LevelPoints level6Points{{{773, 340}, {772, 520}, {260, 300}, {470, 440}, {900, 400},
                                           {111, 370}, {393, 375}, {190, 580}, {560, 380}, {860, 253}}};

inline constexpr std::array<LevelPoints, levelCount> objectPoints{{
    {{{927, 233}, {643, 401}, {544, 377}, {721, 443}, {480, 237}, {67, 292}, {345, 221}, {610, 260}, {549, 190}, {291, 330}}},
    level2Points,
    {{{840, 240}, {59, 422}, {596, 473}, {192, 600}, {243, 460}, {81, 594}, {613, 507}, {830, 390}, {600, 285}, {360, 372}}},
    {{{624, 560}, {195, 442}, {470, 333}, {821, 422}, {616, 525}, {690, 263}, {375, 420}, {768, 300}, {600, 285}, {596, 460}}},
    {{{183, 577}, {819, 592}, {260, 300}, {830, 380}, {112, 400}, {650, 422}, {600, 311}, {261, 424}, {416, 270}, {500, 330}}},
    level6Points,
    level2Points,
    {{{666, 232}, {314, 377}, {73, 382}, {890, 350}, {499, 635}, {470, 277}, {690, 260}, {170, 290}, {380, 260}, {260, 208}}},
    level6Points,
    {{{700, 340}, {195, 502}, {800, 425}, {875, 410}, {750, 175}, {550, 380}, {350, 332}, {973, 375}, {591, 600}, {280, 285}}},
}};

inline DesignPoint objectPoint(int level, int object) { return objectPoints[level - 1][object - 1]; }

// The picture a level uses for an object: level 6 shows level 4's fourth
// object in its fourth place, so it has no "objlv64" of its own.
inline std::string objectPictureKey(int level, int object) {
    if (level == 6 && object == 4) return "44";
    return std::to_string(level) + std::to_string(object);
}
inline std::string objectPicture(int level, int object) { return "objlv" + objectPictureKey(level, object) + ".png"; }
inline std::string iconPicture(int level, int object) { return "smlobjlv" + objectPictureKey(level, object) + ".png"; }

}  // namespace assetpack::layout
