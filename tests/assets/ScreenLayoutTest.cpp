// The pictures suit the places the screens put them: pieces of one screen
// do not cover each other, boards' pieces sit on their panels, and pictures
// are of the sizes their places allow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelLayout.h"
#include "PictureMeasures.h"

namespace {

using packtest::DesignBox;
using packtest::PackFiles;
using packtest::Placed;
using packtest::PictureMeasures;

// The name appears in failure messages and is also how BoardPiecesStandOnTheirPanels finds a
// board's pieces.
struct Screen {
    std::string name;
    std::vector<Placed> pieces;
};

// Coordinates are the centres of the pieces in design points, with y upwards. Renaming one of the
// three boards means changing the boards list in BoardPiecesStandOnTheirPanels to match, because
// the two are joined by name.
const std::vector<Screen> screens{
    {"title", {{"title.png", 524, 435}, {"Character.png", 805, 203}, {"play.png", 509, 231}, {"Type.png", 510, 618}, {"level_music.png", 492, 80}}},
    {"level select", {{"select_stiker.png", 507, 635}, {"Level1.png", 170, 460}, {"Level2.png", 512, 460}, {"Level3.png", 855, 460},
                      {"Level4.png", 320, 170}, {"Level5.png", 712, 170}, {"next.png", 930, 160}, {"previous.png", 100, 160}}},
    {"search bar", {{"hint_symbol.png", 520, 77}, {"level_time.png", 79, 140}, {"level_music.png", 390, 141},
                    {"level_pause.png", 645, 141}, {"level_score.png", 930, 140}}},
    {"pause board", {{"pause_stiker22.png", 510, 500}, {"pause_play.png", 250, 360}, {"pause_reset.png", 760, 360}, {"pause_home.png", 500, 300}}},
    {"game over board", {{"game_over_stiker.png", 485, 400}, {"gameover_home.png", 250, 365}, {"gameover_restart.png", 725, 365}}},
    {"results board", {{"comltlvl_stiker.png", 485, 600}, {"comltlvl_home.png", 210, 340}, {"comltlvl_reset.png", 370, 300},
                       {"comltlvl_next.png", 570, 300}, {"comltlvl_star1.png", 323, 450}, {"comltlvl_star1.png", 523, 450},
                       {"comltlvl_star1.png", 717, 450}}},
};

// Starting b after a tests each pair once and never a piece against itself. Whole rectangles are
// compared, transparent corners included, but edges that merely touch pass because overlaps() uses
// strict comparisons.
TEST(ScreenLayout, PiecesOfAScreenDoNotCoverEachOther) {
    for (const Screen& screen : screens)
        for (size_t a = 0; a < screen.pieces.size(); ++a)
            for (size_t b = a + 1; b < screen.pieces.size(); ++b)
                EXPECT_FALSE(PictureMeasures::boxOf(screen.pieces[a]).overlaps(PictureMeasures::boxOf(screen.pieces[b])))
                    << screen.name << ": " << screen.pieces[a].name << " covers " << screen.pieces[b].name;
}

TEST(ScreenLayout, BoardPiecesStandOnTheirPanels) {
    // Pairs each backdrop picture with the entry in screens whose pieces are drawn on it.
    const std::vector<std::pair<std::string, std::string>> boards{
        {"pause_stiker11.png", "pause board"}, {"game_over_bg.png", "game over board"}, {"comltlvl_bg1.png", "results board"}};
    for (const auto& [backdrop, screenName] : boards) {
        const auto& picture = PackFiles::built().picture(backdrop);
        for (const Screen& screen : screens) {
            if (screen.name != screenName) continue;
            for (const Placed& piece : screen.pieces) {
                // The backdrop is drawn at the window centre, so design and picture points differ only in y's direction.
                const int x = static_cast<int>(piece.x), y = assetpack::layout::designHeight - static_cast<int>(piece.y);
                // Only the pixel under the piece's centre is tested. Full opacity identifies the
                // panel, because the dimmed surround is held below 240 by the next test.
                EXPECT_EQ(picture.alpha(x, y), 255) << piece.name << " is off the panel of " << backdrop;
            }
        }
    }
}

TEST(ScreenLayout, BoardBackdropsDimTheSceneWithoutHidingIt) {
    for (const std::string name : {"pause_stiker11.png", "game_over_bg.png", "comltlvl_bg1.png"}) {
        const auto& picture = PackFiles::built().picture(name);
        // Picture coordinates with y downwards: four points just inside the corners and one near
        // the middle of the top edge, all expected to lie outside the panel. The centre, checked
        // after the loop, must be on it.
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {1020, 2}, {2, 765}, {1020, 765}, {512, 20}}) {
            EXPECT_GT(picture.alpha(x, y), 60) << name << " at " << x << "," << y;
            EXPECT_LT(picture.alpha(x, y), 240) << name << " at " << x << "," << y;
        }
        EXPECT_EQ(picture.alpha(512, 384), 255) << name;
    }
}

// With the centre at y = 70, a top below 175 keeps the panel under 210 high, and a bottom at or
// below 0 needs at least 140, so no gap shows beneath it. The width may run from 994 to 1054.
TEST(ScreenLayout, SearchBarStaysBelowTheObjects) {
    const DesignBox bar = PictureMeasures::boxOf({"panal.png", 515, 70});
    EXPECT_LT(bar.top, 175);
    EXPECT_LE(bar.bottom, 0);
    EXPECT_NEAR(bar.right - bar.left, 1024, 30);
}

TEST(ScreenLayout, HintStickerLeavesTheBulbInView) {
    const auto& sticker = PackFiles::built().picture("hint_stiker.png");
    const auto& button = PackFiles::built().picture("hint_symbol.png");
    // The radius is three tenths of the button's shorter side, so a button 150 across gives 45 and
    // a disc that spans 60 percent of it. The sticker must be larger than this disc, because
    // alpha() does no range check.
    const int r = std::min(button.width, button.height) * 3 / 10;
    size_t covered = 0, total = 0;
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            if (x * x + y * y > r * r) continue;
            ++total;
            // Lays the sticker's centre on the button's centre. The cut-off of 32 is lower than
            // the usual 128, so faint glints count as covering too.
            covered += sticker.alpha(sticker.width / 2 + x, sticker.height / 2 + y) > 32;
        }
    EXPECT_LT(covered, total / 20) << "the sticker covers the middle of the hint button";
}

// Both bounds are in pixels and inclusive.
struct SizeRange {
    std::vector<std::string> names;
    int least;
    int most;
};

TEST(ScreenLayout, PicturesAreOfTheSizesTheirPlacesAllow) {
    const std::vector<SizeRange> ranges{
        {{"Cup_evidance.png", "Ring.png", "Key.png", "Helmet.png", "Cap.png", "Chess.png", "Twiester.png", "Ashtray.png",
          "Old-Paper.png", "Bottle.png"}, 150, 200},
        {{"Magnify.png"}, 100, 140},
        {{"star_lbl.png"}, 60, 90},
        {{"pause_play.png", "pause_reset.png", "pause_home.png", "gameover_home.png", "gameover_restart.png"}, 90, 120},
        {{"comltlvl_home.png", "comltlvl_reset.png", "comltlvl_next.png", "comltlvl_star1.png"}, 100, 130},
    };
    for (const SizeRange& range : ranges)
        for (const std::string& name : range.names) {
            const auto& p = PackFiles::built().picture(name);
            // The shorter side is held to the lower bound and the longer side to the upper, which
            // puts both within the range: for 150 to 200, a picture of 150 by 200 passes and one
            // of 140 by 180 fails.
            EXPECT_GE(std::min(p.width, p.height), range.least) << name;
            EXPECT_LE(std::max(p.width, p.height), range.most) << name;
        }
}

// The evidence is centred 25 right of and 10 above the popup's centre, so the popup needs spare
// room on those sides. A piece 200 square reaches x = 637 and y = 494, which takes a popup at
// least 250 wide and 220 high. Two opposite corners are enough to prove that one upright rectangle
// lies inside another.
TEST(ScreenLayout, EvidenceSitsOnThePopup) {
    const DesignBox popup = PictureMeasures::boxOf({"Popup_bg.png", 512, 384});
    for (const std::string name : {"Cup_evidance.png", "Ring.png", "Key.png", "Helmet.png", "Cap.png", "Chess.png", "Twiester.png",
                                   "Ashtray.png", "Old-Paper.png", "Bottle.png"}) {
        const DesignBox piece = PictureMeasures::boxOf({name, 537, 394});
        EXPECT_TRUE(popup.contains(piece.left, piece.bottom) && popup.contains(piece.right, piece.top)) << name;
    }
}

TEST(ScreenLayout, SuspectsStandBehindBarsTheyCanBeSeenThrough) {
    for (const std::string name : {"Criminal-1.png", "Criminal-2.png", "Criminal-3.png"}) {
        const auto& p = PackFiles::built().picture(name);
        EXPECT_NEAR(p.width, 250, 40) << name;
        EXPECT_NEAR(p.height, 400, 60) << name;
    }
    const auto& bars = PackFiles::built().picture("Jail.png");
    size_t clear = 0, solid = 0;
    for (int y = 0; y < bars.height; ++y)
        for (int x = 0; x < bars.width; ++x) {
            // Only the extremes are counted, so half-transparent edge pixels belong to neither
            // total.
            clear += bars.alpha(x, y) == 0;
            solid += bars.alpha(x, y) == 255;
        }
    // For bars of 1024 by 768, more than 314572 pixels must be fully clear and more than 78643
    // fully solid.
    const size_t all = static_cast<size_t>(bars.width) * bars.height;
    EXPECT_GT(clear, all * 4 / 10) << "the bars hide the suspect";
    EXPECT_GT(solid, all / 10) << "there are hardly any bars";
}

TEST(ScreenLayout, LevelScenesAreDifferentRooms) {
    // Mean colour distance between two rooms, sampled on a coarse grid.
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b) {
            // Both references are held at once, which works because the cache in PackFiles never
            // moves or drops a picture.
            const auto& pa = PackFiles::built().picture("level " + std::to_string(a) + ".png");
            const auto& pb = PackFiles::built().picture("level " + std::to_string(b) + ".png");
            double difference = 0;
            int samples = 0;
            // Steps of 8 starting at 4 give 128 by 96 points, 12288 samples for each pair of
            // rooms. The fixed limits rely on the scenes being 1024 by 768, as
            // BackgroundsFillTheWindow requires.
            for (int y = 4; y < 768; y += 8)
                for (int x = 4; x < 1024; x += 8, ++samples)
                    for (int c = 0; c < 3; ++c) difference += std::abs(pa.at(x, y)[c] - pb.at(x, y)[c]) / 255.0;
            // samples counts points, so it is multiplied by 3 to average over the colour channels
            // as well. The limit of 0.06 is a mean difference of about 15 levels out of 255.
            EXPECT_GT(difference / (3.0 * samples), 0.06) << "level " << a << " and level " << b << " look alike";
        }
}

}  // namespace
