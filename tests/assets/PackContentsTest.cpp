// The pack holds every file the game asks for, under its exact name, and its
// manifest tells the truth about each one.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "LevelLayout.h"
#include "PackFiles.h"

namespace {

using packtest::PackFiles;
namespace layout = assetpack::layout;

// Matched by exact spelling, spaces and capitals included. A sound added here also changes the
// count of seven that SoundTest.cpp expects, since that test counts the manifest's sound entries.
const std::vector<std::string> sounds{"Mainscreen.mp3", "Button.mp3",  "Button_press.mp3", "Wrong.mp3",
                                      "Right.mp3",      "Hints.mp3", "Level complete.mp3"};
const std::vector<std::string> particleFiles{"color_star.plist", "color_star1.plist"};

// Kept apart from the other pictures because BackgroundsFillTheWindow holds these seventeen to
// exactly 1024 by 768. pictures() starts from this list, so they go through the general picture
// checks too.
std::vector<std::string> backgrounds() {
    std::vector<std::string> names{"mainscreen_bg.png", "select_bg.png", "Lab_bg.png", "Jail_Bg.png",
                                   "pause_stiker11.png", "game_over_bg.png", "comltlvl_bg1.png"};
    for (int level = 1; level <= 10; ++level) names.push_back("level " + std::to_string(level) + ".png");
    return names;
}

// Two names, level_music.png and level_MUSIC.png, differ only in case and are separate pictures. A
// file system that ignores case cannot tell them apart, but the manifest lookup can, because its
// map compares keys exactly.
std::vector<std::string> pictures() {
    std::vector<std::string> names = backgrounds();
    const std::vector<std::string> fixed{
        "title.png", "Character.png", "play.png", "Type.png", "level_music.png", "level_MUSIC.png", "level_mute.png",
        "select_stiker.png", "next.png", "previous.png",
        "panal.png", "hint_symbol.png", "hint_stiker.png", "level_time.png", "level_score.png", "level_pause.png", "star_lbl.png",
        "pause_stiker22.png", "pause_play.png", "pause_reset.png", "pause_home.png",
        "game_over_stiker.png", "gameover_home.png", "gameover_restart.png",
        "Popup_bg.png", "Cup_evidance.png", "Ring.png", "Key.png", "Helmet.png", "Cap.png", "Chess.png", "Twiester.png",
        "Ashtray.png", "Old-Paper.png", "Bottle.png", "Magnify.png",
        "Criminal-1.png", "Criminal-2.png", "Criminal-3.png", "Jail.png",
        "comltlvl_stiker.png", "comltlvl_home.png", "comltlvl_reset.png", "comltlvl_next.png", "comltlvl_star1.png"};
    names.insert(names.end(), fixed.begin(), fixed.end());
    for (int n = 1; n <= 10; ++n) {
        names.push_back("Level" + std::to_string(n) + ".png");
        // One hundred level and object pairs less the skipped one, with two files each, give 198
        // names. Since the skipped pair is absent here, ManifestListsOnlyFilesThatExist reports it
        // as unexpected if the manifest lists it.
        for (int k = 1; k <= 10; ++k) {
            if (n == 6 && k == 4) continue;  // level 6 shows level 4's fourth object
            // The numbers are joined without padding: level 1, object 10 gives "110" and level 10,
            // object 1 gives "101". With both running from 1 to 10, no two pairs share a key.
            const std::string key = std::to_string(n) + std::to_string(k);
            names.push_back("objlv" + key + ".png");
            names.push_back("smlobjlv" + key + ".png");
        }
    }
    return names;
}

// The single expected list for both directions of the comparison with the manifest. A file newly
// added to the pack must be named here or in one of the lists this gathers.
std::vector<std::string> everyName() {
    std::vector<std::string> names = pictures();
    names.insert(names.end(), sounds.begin(), sounds.end());
    names.insert(names.end(), particleFiles.begin(), particleFiles.end());
    names.push_back("fonts/Marker Felt.ttf");
    return names;
}

// Looks from the expected names towards the pack. Both checks are EXPECTs, so one run reports
// every absent name and not just the first.
TEST(PackContents, EveryFileTheGameNamesIsThereAndListed) {
    auto& manifest = PackFiles::built().manifest();
    for (const std::string& name : everyName()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(PackFiles::built().file(name))) << name;
        EXPECT_TRUE(manifest.contains(name)) << name << " is missing from manifest.txt";
    }
}

// Looks the other way, from the manifest to the expected names, so an entry that is left over or
// misspelt fails here. Together with the test above, this makes the two sets of names equal.
TEST(PackContents, ManifestListsOnlyFilesThatExist) {
    const std::vector<std::string> names = everyName();
    const std::set<std::string> expected(names.begin(), names.end());
    for (const auto& [name, entry] : PackFiles::built().manifest()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(PackFiles::built().file(name))) << name;
        EXPECT_TRUE(expected.contains(name)) << "unexpected file in the pack: " << name;
    }
}

// Takes the names from the layout functions instead of building them as pictures() does, so a
// layout that points at a picture the pack lacks fails here. Levels and objects both count from 1.
TEST(PackContents, TheObjectsTheLevelsShowAreAllThere) {
    for (int level = 1; level <= layout::levelCount; ++level)
        for (int object = 1; object <= layout::objectsPerLevel; ++object) {
            EXPECT_TRUE(std::filesystem::is_regular_file(PackFiles::built().file(layout::objectPicture(level, object))))
                << "level " << level << " object " << object;
            EXPECT_TRUE(std::filesystem::is_regular_file(PackFiles::built().file(layout::iconPicture(level, object))))
                << "level " << level << " icon " << object;
        }
}

TEST(PackContents, EachPictureIsAnRgbaPngOfItsRecordedSize) {
    auto& manifest = PackFiles::built().manifest();
    for (const std::string& name : pictures()) {
        // The lookup below uses at(), which throws on an unknown name, so the test has to stop
        // here.
        ASSERT_TRUE(manifest.contains(name)) << name;
        const auto& entry = manifest.at(name);
        EXPECT_EQ(entry.kind, "picture") << name;
        std::ifstream in(PackFiles::built().file(name), std::ios::binary);
        // Twenty-six bytes reach just past the fields checked: 8 of signature, 8 of chunk length
        // and type, 4 each of width and height, then bit depth at index 24 and colour type at 25.
        // They are read raw because PackFiles::picture converts whatever it decodes to RGBA, which
        // would hide the format of the file itself.
        std::vector<unsigned char> head(26);
        in.read(reinterpret_cast<char*>(head.data()), 26);
        ASSERT_TRUE(in) << name << " is too short for a PNG";
        EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG") << name;
        EXPECT_EQ(head[24], 8) << name << ": 8 bits a channel";
        EXPECT_EQ(head[25], 6) << name << ": colour type RGBA";
        const auto& picture = PackFiles::built().picture(name);
        EXPECT_EQ(picture.width, entry.width) << name;
        EXPECT_EQ(picture.height, entry.height) << name;
    }
}

TEST(PackContents, BackgroundsFillTheWindow) {
    for (const std::string& name : backgrounds()) {
        const auto& picture = PackFiles::built().picture(name);
        EXPECT_EQ(picture.width, 1024) << name;
        EXPECT_EQ(picture.height, 768) << name;
    }
    // The bars are not in backgrounds() but must cover the whole window as well.
    const auto& bars = PackFiles::built().picture("Jail.png");
    EXPECT_EQ(bars.width, 1024);
    EXPECT_EQ(bars.height, 768);
}

TEST(PackContents, NoPictureIsBlank) {
    for (const std::string& name : pictures()) {
        const auto& picture = PackFiles::built().picture(name);
        // Counts pixels more than half opaque. A 1024 by 768 picture has 786432 pixels and needs
        // more than a twentieth of them, 39321, while the hint sticker needs only more than 100.
        size_t opaque = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) opaque += picture.alpha(x, y) > 128;
        // The hint sticker is a sparse ring of glints by design; everything else is a solid piece.
        const size_t least = name == "hint_stiker.png" ? 100 : static_cast<size_t>(picture.width) * picture.height / 20;
        EXPECT_GT(opaque, least) << name << " shows almost nothing";
    }
}

TEST(PackContents, FontIsATrueTypeFile) {
    std::ifstream in(PackFiles::built().file("fonts/Marker Felt.ttf"), std::ios::binary);
    unsigned char tag[4] = {};
    in.read(reinterpret_cast<char*>(tag), 4);
    ASSERT_TRUE(in);
    // A font with CFF outlines starts with "OTTO" and so matches neither accepted tag.
    const bool trueType = (tag[0] == 0 && tag[1] == 1 && tag[2] == 0 && tag[3] == 0) || std::string(tag, tag + 4) == "true";
    EXPECT_TRUE(trueType) << "an OpenType/CFF or other font is no TrueType font";
}

TEST(PackContents, SoundsAndParticleFilesAreRecordedAsSuch) {
    auto& manifest = PackFiles::built().manifest();
    for (const std::string& name : sounds) {
        ASSERT_TRUE(manifest.contains(name)) << name;
        EXPECT_EQ(manifest.at(name).kind, "sound") << name;
        // An entry recorded without a length keeps seconds at 0, so this also catches a sound line
        // that lacks one.
        EXPECT_GT(manifest.at(name).seconds, 0.05) << name;
    }
    for (const std::string& name : particleFiles) {
        ASSERT_TRUE(manifest.contains(name)) << name;
        EXPECT_EQ(manifest.at(name).kind, "particles") << name;
    }
}

}  // namespace
