#include "game/search/SearchTable.h"

#include <iterator>
#include <string_view>

#include "game/evidence/EvidenceLevels.h"
#include "game/search/SearchLevels.h"

namespace {

using Points = std::array<engine::Point, kObjectsPerLevel>;

// The artwork names every object picture "objlv" + level + object + ".png" and
// its icon "smlobjlv" + level + object + ".png", both numbers in plain decimal
// run together ("objlv110.png" is level 1's tenth, "objlv101.png" level 10's
// first).
constexpr void append(PictureName& name, std::size_t& length, std::string_view part) {
    for (char c : part) name.text.at(length++) = c;
}

constexpr void appendNumber(PictureName& name, std::size_t& length, int number) {
    char digits[8]{};
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0) name.text.at(length++) = digits[--count];
}

constexpr PictureName pictureName(std::string_view prefix, int level, int object) {
    PictureName name;
    std::size_t length = 0;
    append(name, length, prefix);
    appendNumber(name, length, level);
    appendNumber(name, length, object);
    append(name, length, ".png");
    name.text.at(length) = '\0';
    return name;
}

// One place where a level reuses another level's object artwork.
struct BorrowedPicture {
    int object = 0;  // 1-based; 0: the level borrows nothing
    int fromLevel = 0;
    int fromObject = 0;
};

constexpr SearchLevelRow row(int level, const char* levelPicture, const Points& points,
                             game::SceneFactory restart, game::SceneFactory evidence,
                             BorrowedPicture borrowed = {}) {
    SearchLevelRow made;
    made.levelPicture = levelPicture;
    for (int k = 1; k <= static_cast<int>(kObjectsPerLevel); ++k) {
        const bool shared = borrowed.object == k;
        const int pictureLevel = shared ? borrowed.fromLevel : level;
        const int pictureObject = shared ? borrowed.fromObject : k;
        made.objectPictures.at(k - 1) = pictureName("objlv", pictureLevel, pictureObject);
        made.iconPictures.at(k - 1) = pictureName("smlobjlv", pictureLevel, pictureObject);
    }
    made.objectPoints = points;
    made.restart = restart;
    made.evidence = evidence;
    return made;
}

// Design points of objects 1 to 10, in the order they are tested. Levels 2 and
// 7 hide their objects at the same places, and so do levels 6 and 9.
constexpr SearchLevelRow kRows[] = {
    //   N  level picture    1           2           3           4           5           6           7           8           9           10          restart               evidence
    row( 1, "level 1.png",  {{{927, 233}, {643, 401}, {544, 377}, {721, 443}, {480, 237}, {67, 292},  {345, 221}, {610, 260}, {549, 190}, {291, 330}}}, &Level1::createScene,  &Level1_1::createScene),   // Level1
    row( 2, "level 2.png",  {{{662, 335}, {507, 224}, {807, 254}, {582, 363}, {177, 290}, {318, 281}, {142, 435}, {899, 420}, {384, 421}, {447, 263}}}, &Level2::createScene,  &Level2_1::createScene),   // Level2
    row( 3, "level 3.png",  {{{840, 240}, {59, 422},  {596, 473}, {192, 600}, {243, 460}, {81, 594},  {613, 507}, {830, 390}, {600, 285}, {360, 372}}}, &Level3::createScene,  &Level3_1::createScene),   // Level3
    row( 4, "level 4.png",  {{{624, 560}, {195, 442}, {470, 333}, {821, 422}, {616, 525}, {690, 263}, {375, 420}, {768, 300}, {600, 285}, {596, 460}}}, &Level4::createScene,  &Level4_1::createScene),   // Level4
    row( 5, "level 5.png",  {{{183, 577}, {819, 592}, {260, 300}, {830, 380}, {112, 400}, {650, 422}, {600, 311}, {261, 424}, {416, 270}, {500, 330}}}, &Level5::createScene,  &Level5_1::createScene),   // Level5
    row( 6, "level 6.png",  {{{773, 340}, {772, 520}, {260, 300}, {470, 440}, {900, 400}, {111, 370}, {393, 375}, {190, 580}, {560, 380}, {860, 253}}}, &Level6::createScene,  &Level6_1::createScene,    // Level6
        // Its fourth object is level 4's fourth, drawn again at level 6's own place.
        {.object = 4, .fromLevel = 4, .fromObject = 4}),
    row( 7, "level 7.png",  {{{662, 335}, {507, 224}, {807, 254}, {582, 363}, {177, 290}, {318, 281}, {142, 435}, {899, 420}, {384, 421}, {447, 263}}}, &Level7::createScene,  &Level7_1::createScene),   // Level7
    row( 8, "level 8.png",  {{{666, 232}, {314, 377}, {73, 382},  {890, 350}, {499, 635}, {470, 277}, {690, 260}, {170, 290}, {380, 260}, {260, 208}}}, &Level8::createScene,  &Level8_1::createScene),   // Level8
    row( 9, "level 9.png",  {{{773, 340}, {772, 520}, {260, 300}, {470, 440}, {900, 400}, {111, 370}, {393, 375}, {190, 580}, {560, 380}, {860, 253}}}, &Level9::createScene,  &Level9_1::createScene),   // Level9
    row(10, "level 10.png", {{{700, 340}, {195, 502}, {800, 425}, {875, 410}, {750, 175}, {550, 380}, {350, 332}, {973, 375}, {591, 600}, {280, 285}}}, &Level10::createScene, &Level10_1::createScene),  // Level10
};
static_assert(std::size(kRows) == kSearchLevelCount, "one row for each search level");

}  // namespace

constexpr std::array<SearchLevelRow, kSearchLevelCount> searchLevels = std::to_array(kRows);
