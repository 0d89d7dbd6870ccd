// Pictures of the search scene for a person to look at, written into the
// build tree (tests/search/screenshots): fresh, part-way with dimmed icons,
// with the pause board, and with the game-over board.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/search/SearchSession.h"

namespace searchtest {
namespace {

class Screenshots : public SearchTest {
protected:
    void shoot(const std::string& name) {
        std::filesystem::create_directories(SEARCH_SCREENSHOT_DIR);
        const std::string path = std::string(SEARCH_SCREENSHOT_DIR) + "/" + name + ".png";
        std::filesystem::remove(path);
        ASSERT_TRUE(run.session().screenshot(path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
    }
};

TEST_F(Screenshots, FreshPartWayPausedAndGameOver) {
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    run.frames(30);
    shoot("search_level1_fresh");

    run.findObjects(1, 4);
    run.frames(40);  // the "+10" labels have flown off
    shoot("search_level1_four_found");

    run.tapNode(s->pauseButton);
    run.frames(15);
    shoot("search_level1_paused");
    run.tapNode(s->pausePlayMenu);

    run.frames(60L * 120);
    ASSERT_NE(s->gameOverBg, nullptr);
    shoot("search_level1_game_over");
}

}  // namespace
}  // namespace searchtest
