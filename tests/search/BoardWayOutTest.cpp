// Once a board's way out is taken (restart or home), the scene must not react
// to anything before the change comes at the next frame. Another finger could
// otherwise press the pause board's play in the same frame, bring the scene's
// listener back and score or spend a hint in a scene that is leaving: a
// restarted level then began with the old scene's -5 instead of 0 (found by
// random play).

#include <gtest/gtest.h>

#include "game/app/Globals.h"
#include "tests/search/SearchSession.h"

namespace searchtest {
namespace {

struct WayOut {
    const char* name;
    engine::Menu* SearchScene::*button;
    const char* nextScene;  // what runs once the change is made
};

const WayOut wayOuts[] = {
    {"Restart", &SearchScene::pauseResetMenu, "Level1"},
    {"Home", &SearchScene::pauseHomeMenu, "Level1>select_Screen"},
};

void PrintTo(const WayOut& wayOut, std::ostream* out) { *out << wayOut.name; }

class PauseBoardWayOut : public SearchTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(PauseBoardWayOut, LeavesTheOldSceneDeaf) {
    HINTS = 3;
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    run.tapNode(s->pauseButton);
    ASSERT_NE(s->pausePlayMenu, nullptr);
    const std::optional<engine::Point> empty = SearchSession::emptyPoint(s);
    ASSERT_TRUE(empty);

    // All within one frame: the way out, then play, a miss and a hint.
    run.tapNode(s->*GetParam().button);
    run.tapNode(s->pausePlayMenu);
    run.tap(*empty);
    run.tapNode(s->hintButton);
    EXPECT_EQ(Score1, 0) << "the leaving scene scored";
    EXPECT_EQ(HINTS, 3) << "the leaving scene spent a hint";

    run.frames(1);
    EXPECT_EQ(run.session().sceneName(), GetParam().nextScene);
    EXPECT_EQ(Score1, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, PauseBoardWayOut, ::testing::ValuesIn(wayOuts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace searchtest
