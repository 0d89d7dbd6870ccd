// The two-minute clock, the pause and game-over boards, and the ways out:
// play on, restart, home and the hand-over after the tenth find.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/app/Globals.h"
#include "tests/search/SearchSession.h"

namespace searchtest {
namespace {

using engine::Point;

// The frame a level enters in counts as its first 1/60 s, so tick n comes
// 60 n - 1 frames after open().
long framesToTick(int tick) { return 60L * tick - 1; }

struct ReadOut {
    int tick;
    const char* text;
};

TEST_F(SearchTest, TheClockReadsOutTickByTick) {
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    const ReadOut table[] = {{1, "01:59"}, {59, "01:01"}, {60, "00:00"}, {61, "00:59"}, {119, "00:01"}, {120, "00:00"}};
    long done = 0;
    for (const ReadOut& r : table) {
        SCOPED_TRACE("tick " + std::to_string(r.tick));
        run.frames(framesToTick(r.tick) - 1 - done);
        // One frame before the tick the read-out still shows the second before.
        if (r.tick == 1) {
            EXPECT_EQ(s->timeLabel->getString(), "01:60");
        }
        EXPECT_EQ(s->gameOverBg, nullptr);
        run.frames(1);
        done = framesToTick(r.tick);
        EXPECT_EQ(s->timeLabel->getString(), r.text);
    }
    EXPECT_EQ(s->secondsLeft, 0);
    EXPECT_EQ(s->minutesLeft, 0);
    EXPECT_NE(s->gameOverBg, nullptr);
}

TEST_F(SearchTest, TheGameOverBoardIsBuiltOnceAndTheClockStops) {
    SearchScene* s = run.open(2);
    ASSERT_NE(s, nullptr);
    run.findObjects(2, 2);
    run.frames(framesToTick(120));
    ASSERT_NE(s->gameOverBg, nullptr);
    EXPECT_FALSE(s->isScheduled(&SearchScene::timethod));
    run.frames(300);
    int boards = 0;
    for (const auto& child : s->getChildren())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
            boards += sprite->getTexture() == "game_over_bg.png";
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(s->timeLabel->getString(), "00:00");
    EXPECT_EQ(s->scoreLabel->getString(), "20");

    EXPECT_EQ(s->gameOverBg->getPosition(), (Point{512, 384}));
    EXPECT_EQ(s->gameOverSticker->getTexture(), "game_over_stiker.png");
    EXPECT_EQ(s->gameOverSticker->getPosition(), (Point{485, 400}));
    EXPECT_EQ(s->gameOverHomeMenu->getPosition(), (Point{250, 365}));
    EXPECT_EQ(s->gameOverHomeItem->getNormalPicture(), "gameover_home.png");
    EXPECT_EQ(s->gameOverRestartMenu->getPosition(), (Point{725, 365}));
    EXPECT_EQ(s->gameOverRestartItem->getNormalPicture(), "gameover_restart.png");
    // The board lies over every z-0 node and under the bar, the hint button,
    // its sticker and count and the icons.
    const engine::Node* board[] = {s->gameOverBg, s->gameOverSticker, s->gameOverHomeMenu, s->gameOverRestartMenu};
    for (const engine::Node* n : board) EXPECT_EQ(n->getLocalZOrder(), 0);
    // The last four nodes at z 0, so over everything else at z 0.
    std::vector<const engine::Node*> flat;
    for (const auto& child : s->getChildren())
        if (child->getLocalZOrder() == 0) flat.push_back(child.get());
    ASSERT_GE(flat.size(), 4u);
    EXPECT_EQ(std::vector<const engine::Node*>(flat.end() - 4, flat.end()),
              (std::vector<const engine::Node*>(std::begin(board), std::end(board))));
    const engine::Node* over[] = {s->panelSprite, s->hintButton, s->hintSticker, s->hintCountLabel, s->objectIcon[0]};
    for (const engine::Node* n : over) EXPECT_GT(n->getLocalZOrder(), 0);
}

TEST_F(SearchTest, AfterGameOverOnlyTheBoardsButtonsTakeTouches) {
    SearchScene* s = run.open(3);
    ASSERT_NE(s, nullptr);
    run.frames(framesToTick(120));
    ASSERT_NE(s->gameOverBg, nullptr);
    const size_t before = run.mark();
    run.tap(kArtworkPoints[2][0]);
    run.tapNode(s->pauseButton);
    run.tapNode(s->hintButton);
    run.frames(2);
    EXPECT_EQ(run.since(before), Lines{});
    EXPECT_EQ(s->objectFound[0], 0);
    EXPECT_EQ(s->pauseBg, nullptr);
    EXPECT_EQ(Score1, 0);
}

TEST_F(SearchTest, PausedTimeIsNotCounted) {
    SearchScene* s = run.open(4);
    ASSERT_NE(s, nullptr);
    run.frames(framesToTick(5) + 30);  // 5.5 s
    ASSERT_EQ(s->timeLabel->getString(), "01:55");
    run.tapNode(s->pauseButton);
    ASSERT_NE(s->pausePlayMenu, nullptr);
    run.frames(600);
    EXPECT_EQ(s->timeLabel->getString(), "01:55");
    const size_t before = run.mark();
    run.tapNode(s->pausePlayMenu);
    EXPECT_EQ(run.since(before, "audio"), Lines{"effect Button_press.mp3"});
    EXPECT_EQ(s->timeLabel->getString(), "01:55");
    // The half second run before the pause is forgotten: a full second after play.
    run.frames(59);
    EXPECT_EQ(s->timeLabel->getString(), "01:55");
    run.frames(1);
    EXPECT_EQ(s->timeLabel->getString(), "01:54");
}

TEST_F(SearchTest, ThePauseBoardStandsWhereItShould) {
    SearchScene* s = run.open(5);
    ASSERT_NE(s, nullptr);
    run.tapNode(s->pauseButton);
    ASSERT_NE(s->pauseBg, nullptr);
    EXPECT_EQ(s->pauseBg->getTexture(), "pause_stiker11.png");
    EXPECT_EQ(s->pauseBg->getPosition(), (Point{512, 384}));
    EXPECT_EQ(s->pauseBg->getLocalZOrder(), 0);
    EXPECT_EQ(s->pauseSticker->getTexture(), "pause_stiker22.png");
    EXPECT_EQ(s->pauseSticker->getPosition(), (Point{510, 500}));
    EXPECT_EQ(s->pauseSticker->getLocalZOrder(), 4);
    struct Button {
        const engine::Menu* menu;
        const engine::MenuItemImage* item;
        const char* picture;
        Point at;
    };
    const Button buttons[] = {{s->pausePlayMenu, s->pausePlayItem, "pause_play.png", {250, 360}},
                              {s->pauseResetMenu, s->pauseResetItem, "pause_reset.png", {760, 360}},
                              {s->pauseHomeMenu, s->pauseHomeItem, "pause_home.png", {500, 300}}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.picture);
        EXPECT_EQ(b.item->getNormalPicture(), b.picture);
        EXPECT_EQ(b.menu->getPosition(), b.at);
        EXPECT_EQ(b.menu->getLocalZOrder(), 4);
        EXPECT_TRUE(run.engine().eventDispatcher().isAttached(b.menu->getListener()));
    }
    // A touch off the board's buttons reaches nothing.
    const size_t before = run.mark();
    run.tap(kArtworkPoints[4][0]);
    EXPECT_EQ(run.since(before), Lines{});
    EXPECT_EQ(s->objectFound[0], 0);
}

TEST_F(SearchTest, PausePlayPauseKeepsOneListenerAndHandlesATouchOnce) {
    SearchScene* s = run.open(6);
    ASSERT_NE(s, nullptr);
    const auto empty = SearchSession::emptyPoint(s);
    ASSERT_TRUE(empty.has_value());
    engine::EventDispatcher& dispatcher = run.engine().eventDispatcher();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        run.tapNode(s->pauseButton);
        // Only the board's three menus are left (the scene's listener is gone).
        EXPECT_EQ(dispatcher.listenerCount(), 3u);
        run.tapNode(s->pausePlayMenu);
        // The scene's one new listener besides the menus of this board.
        EXPECT_TRUE(dispatcher.isAttached(s->touchListener));
        EXPECT_EQ(dispatcher.listenerCount(), 4u);
        const engine::Node* shrunk[] = {s->pausePlayItem, s->pauseBg, s->pauseSticker, s->pauseResetItem,
                                        s->pauseHomeItem};
        for (const engine::Node* n : shrunk) {
            EXPECT_EQ(n->getScaleX(), 0.0f);
            EXPECT_EQ(n->getScaleY(), 0.0f);
        }
        run.frames(5);
    }
    const size_t before = run.mark();
    run.tap(*empty);
    EXPECT_EQ(run.since(before, "audio"), Lines{"effect Wrong.mp3"});
    EXPECT_EQ(Score1, -5);
    // The shrunk boards take no touch: play is not pressed again.
    const size_t played = run.mark();
    run.tap({250, 360});
    const Lines sounds = run.since(played, "audio");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect Button_press.mp3"), 0);
    EXPECT_TRUE(s->isScheduled(&SearchScene::timethod));
}

enum class Board { Pause, GameOver };

class LeaveFromBoard : public SearchTest, public ::testing::WithParamInterface<Board> {
protected:
    // Opens level 9, finds two objects and puts up the board; returns the scene.
    SearchScene* putUpBoard() {
        SearchScene* s = run.open(9);
        if (!s) return nullptr;
        run.findObjects(9, 2);
        if (GetParam() == Board::Pause)
            run.tapNode(s->pauseButton);
        else
            run.frames(framesToTick(120));
        return s;
    }
    const engine::Node* restartButton(SearchScene* s) {
        return GetParam() == Board::Pause ? s->pauseResetMenu : s->gameOverRestartMenu;
    }
    const engine::Node* homeButton(SearchScene* s) {
        return GetParam() == Board::Pause ? s->pauseHomeMenu : s->gameOverHomeMenu;
    }
};

TEST_P(LeaveFromBoard, RestartOpensTheSameLevelAfreshDirectly) {
    SearchScene* s = putUpBoard();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Score1, 20);
    const size_t before = run.mark();
    run.tapNode(restartButton(s));
    // The click, then the fresh scene's set-up, built at once, applying MUSIC.
    EXPECT_EQ(run.since(before, "audio"), (Lines{"effect Button_press.mp3", "music-volume 1"}));
    run.frames(1);
    EXPECT_EQ(run.since(before, "scene"), (Lines{"exit Level9", "enter Level9"}));
    EXPECT_EQ(run.session().sceneName(), "Level9");
    SearchScene* fresh = run.scene();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->timeLabel->getString(), "01:60");
    EXPECT_EQ(fresh->scoreLabel->getString(), "0");
    EXPECT_EQ(Score1, 0);
    EXPECT_EQ(fresh->foundCount, 0);
    EXPECT_EQ(fresh->pauseBg, nullptr);
    EXPECT_EQ(fresh->gameOverBg, nullptr);
    // And it plays: its own listener takes the next touch.
    run.tap(kArtworkPoints[8][0]);
    EXPECT_EQ(fresh->objectFound[0], 1);
}

TEST_P(LeaveFromBoard, HomeFadesToLevelSelectAndNoTouchGetsThroughMeanwhile) {
    SearchScene* s = putUpBoard();
    ASSERT_NE(s, nullptr);
    const engine::Node* restart = restartButton(s);
    const size_t before = run.mark();
    run.tapNode(homeButton(s));
    EXPECT_EQ(run.since(before, "audio"), Lines{"effect Button_press.mp3"});
    run.frames(1);
    EXPECT_EQ(run.session().sceneName(), "Level9>select_Screen");
    const size_t fading = run.mark();
    run.tapNode(restart);
    run.frames(30);
    run.tapNode(restart);
    run.frames(28);
    EXPECT_EQ(run.session().sceneName(), "Level9>select_Screen");
    EXPECT_EQ(run.since(fading, "audio"), Lines{});
    run.frames(1);
    EXPECT_EQ(run.session().sceneName(), "select_Screen");
    EXPECT_EQ(run.since(before, "scene"), (Lines{"enter select_Screen", "exit Level9"}));
}

INSTANTIATE_TEST_SUITE_P(Search, LeaveFromBoard, ::testing::Values(Board::Pause, Board::GameOver),
                         [](const ::testing::TestParamInfo<Board>& info) {
                             return info.param == Board::Pause ? std::string("Pause") : std::string("GameOver");
                         });

// The clock would run out during the hand-over's fade: the won level's clock
// is stopped, so nothing takes the incoming scene's listener away.
TEST_F(SearchTest, ClockRunningOutDuringTheHandOverLeavesTheEvidenceSceneItsTouches) {
    SearchScene* s = run.open(10);
    ASSERT_NE(s, nullptr);
    // 1.2 s left when the last object is found: level_complit at 0.7 s left,
    // the fade would meet 00:00 0.7 s into its one second.
    run.frames(framesToTick(118) + 48);
    ASSERT_EQ(s->timeLabel->getString(), "00:02");
    run.findObjects(10, 10);
    run.frames(31);
    ASSERT_EQ(run.session().sceneName(), "Level10>Level10_1");
    EXPECT_FALSE(s->isScheduled(&SearchScene::timethod));
    engine::Scene* incoming = run.engine().sceneManager().getIncomingScene();
    ASSERT_NE(incoming, nullptr);
    auto* evidenceLayer = incoming->getChildren().front().get();
    const Probe probe = run.attachProbe(evidenceLayer);
    run.frames(50);  // past the moment the clock would have reached 00:00
    EXPECT_EQ(s->gameOverBg, nullptr);
    EXPECT_EQ(s->timeLabel->getString(), "00:01");
    EXPECT_TRUE(run.engine().eventDispatcher().isAttached(probe.listener));
    run.frames(10);
    ASSERT_EQ(run.session().sceneName(), "Level10_1");
    EXPECT_TRUE(run.engine().eventDispatcher().isAttached(probe.listener));
    run.tap({512, 600});
    EXPECT_EQ(*probe.began, 1);
}

// Home less than half a second after the tenth find: the hand-over comes due
// during the home fade and is carried out after it.
TEST_F(SearchTest, HomeRightAfterTheTenthFindEndsOnTheEvidenceScene) {
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    run.findObjects(1, 10);
    const size_t tenth = run.mark();
    run.frames(5);
    run.tapNode(s->pauseButton);
    run.tapNode(s->pauseHomeMenu);
    run.frames(240);
    EXPECT_EQ(run.session().sceneName(), "Level1_1");
    engine::SceneManager& manager = run.engine().sceneManager();
    EXPECT_FALSE(manager.isInTransition());
    EXPECT_FALSE(manager.hasPendingScene());
    EXPECT_EQ(run.since(tenth, "scene"),
              (Lines{"enter select_Screen", "exit Level1", "enter Level1_1", "exit select_Screen"}));
    EXPECT_TRUE(run.engine().eventDispatcher().isEnabled());
    const Probe probe = run.attachProbe(run.session().runningLayer());
    run.tap({512, 600});
    EXPECT_EQ(*probe.began, 1);
    EXPECT_EQ(Score1, 100);
}

}  // namespace
}  // namespace searchtest
