// Touches on a running search scene: finds, wrong touches, HUD touches,
// overlapping objects and what happens once all ten are found.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/app/Globals.h"
#include "tests/search/SearchSession.h"

namespace searchtest {
namespace {

using engine::Point;

// The "+10" and "-5" labels rise this far in window pixels: 723 plus the
// window height over 768, so 724 in a 1024 x 768 window.
constexpr float kRise = 724;

class FindEveryObject : public EveryLevel {};

TEST_P(FindEveryObject, EachFindScoresDimsItsIconAndHidesTheObject) {
    SearchScene* s = run.open(level());
    ASSERT_NE(s, nullptr);
    // The order matters: a touch finds the lowest-numbered object still hidden under it. With 1 to
    // k - 1 already found, the tap at point k gives object k even where a later object overlaps
    // it.
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("object " + std::to_string(k));
        const Point p = kArtworkPoints[level() - 1][k - 1];
        const size_t before = run.mark();
        run.tap(p);
        const int score = 10 * k;
        EXPECT_EQ(run.since(before, "audio"), Lines{"effect Right.mp3"});
        // A find logs the score twice, first with the prefix and then bare; for the third object
        // that is "score1is 30" and "30".
        EXPECT_EQ(run.since(before, "log"), (Lines{"score1is " + std::to_string(score), std::to_string(score)}));
        EXPECT_EQ(Score1, score);
        EXPECT_EQ(s->scoreLabel->getString(), std::to_string(score));
        EXPECT_EQ(s->foundCount, k);
        EXPECT_EQ(s->objectFound[k - 1], 1);
        EXPECT_EQ(s->objectIcon[k - 1]->getOpacity(), 50);
        EXPECT_EQ(s->hiddenObject[k - 1]->getScaleX(), 0.0f);
        EXPECT_EQ(s->hiddenObject[k - 1]->getScaleY(), 0.0f);
        ASSERT_NE(s->plusLabel, nullptr);
        EXPECT_EQ(s->plusLabel->getString(), "+10");
        EXPECT_EQ(s->plusLabel->getPosition(), p);
        EXPECT_EQ(s->plusLabel->getColor(), (engine::Color3B{255, 255, 255}));
        EXPECT_EQ(s->plusLabel->getFontSize(), 30);
        ASSERT_NE(s->findParticle, nullptr);
        EXPECT_EQ(s->findParticle->getFile(), "color_star1.plist");
        EXPECT_EQ(s->findParticle->getPosition(), s->hiddenObject[k - 1]->getPosition());
        // The next object, index k in the zero-based arrays, must be untouched. At k = 10 there is
        // no such entry, and the handover is due instead.
        if (k < 10) {
            EXPECT_EQ(s->objectIcon[k]->getOpacity(), 255);
            EXPECT_EQ(s->hiddenObject[k]->getScaleX(), 1.0f);
            EXPECT_FALSE(s->isScheduled(&SearchScene::level_complit));
        }
        // Two frames a find keep the run short, and level_complit fires only in the 30th frame
        // after the tenth find, so it is still scheduled at the check after the loop.
        run.frames(2);
    }
    EXPECT_TRUE(s->isScheduled(&SearchScene::level_complit));
}

TEST_P(FindEveryObject, TheTenthFindFadesToTheEvidenceSceneHalfASecondLater) {
    ASSERT_NE(run.open(level()), nullptr);
    const std::string search = "Level" + std::to_string(level());
    const std::string evidence = search + "_1";
    run.findObjects(level(), 10);
    const size_t tenth = run.mark();
    run.frames(30);  // level_complit asks in the 30th frame; the fade begins in the next
    EXPECT_EQ(run.session().sceneName(), search);
    run.frames(1);
    EXPECT_EQ(run.session().sceneName(), search + ">" + evidence);
    // The fade takes 60 frames: it begins in frame 31, is still running after 89 and has ended
    // after 90.
    run.frames(58);
    EXPECT_EQ(run.session().sceneName(), search + ">" + evidence);
    run.frames(1);
    EXPECT_EQ(run.session().sceneName(), evidence);
    // The evidence scene enters when the fade begins and the search scene leaves only when it
    // ends, so both are alive in between.
    EXPECT_EQ(run.since(tenth, "scene"), (Lines{"enter " + evidence, "exit " + search}));
    EXPECT_EQ(Score1, 100);
    run.frames(120);
    EXPECT_EQ(run.since(tenth, "scene").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Search, FindEveryObject, ::testing::Range(1, 11), levelName);

TEST_F(SearchTest, TheFindLabelRisesFromTheTouchAndEndsTransparent) {
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    const Point p = kArtworkPoints[0][0];
    run.tap(p);
    // The label stays in the scene after its animation, which is why the pointer can be read again
    // at the end.
    engine::Label* plus = s->plusLabel;
    run.frames(15);
    EXPECT_GT(plus->getPosition().y, p.y);
    EXPECT_LT(plus->getPosition().y, p.y + kRise);
    EXPECT_EQ(plus->getOpacity(), 255);
    // 15 + 16 = 31 frames cover the whole animation. At frame 15 the label is between start and
    // end and still opaque; by frame 31 it has risen the full 724 and faded out.
    run.frames(16);
    EXPECT_EQ(plus->getPosition(), (Point{p.x, p.y + kRise}));
    EXPECT_EQ(plus->getOpacity(), 0);
}

TEST_F(SearchTest, AWrongTouchCostsFivePointsWithARedLabelAndTheWrongSound) {
    SearchScene* s = run.open(2);
    ASSERT_NE(s, nullptr);
    const auto empty = SearchSession::emptyPoint(s);
    ASSERT_TRUE(empty.has_value());
    const size_t before = run.mark();
    run.tap(*empty);
    // since() without a channel keeps the channel names and the order across channels: the sound
    // first, then the two log lines.
    EXPECT_EQ(run.since(before), (Lines{"audio effect Wrong.mp3", "log faluse no objects found", "log score1 is -5"}));
    EXPECT_EQ(Score1, -5);
    EXPECT_EQ(s->scoreLabel->getString(), "-5");
    ASSERT_NE(s->minusLabel, nullptr);
    engine::Label* minus = s->minusLabel;
    EXPECT_EQ(minus->getString(), "-5");
    EXPECT_EQ(minus->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(minus->getLocalZOrder(), 1);
    EXPECT_EQ(minus->getFontSize(), 30);
    EXPECT_EQ(minus->getPosition(), *empty);

    // No lower bound.
    run.tap(*empty);
    EXPECT_EQ(Score1, -10);
    EXPECT_EQ(s->scoreLabel->getString(), "-10");
    run.frames(31);
    EXPECT_EQ(minus->getPosition(), (Point{empty->x, empty->y + kRise}));
    EXPECT_EQ(minus->getOpacity(), 0);
    EXPECT_EQ(s->foundCount, 0);
}

TEST_F(SearchTest, DraggingOverAnObjectFindsNothing) {
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    const auto empty = SearchSession::emptyPoint(s);
    ASSERT_TRUE(empty.has_value());
    const Point object = kArtworkPoints[0][0];
    const size_t before = run.mark();
    // One touch is sent in phases instead of as a tap: it begins on an empty point and then passes
    // over the object. Only the beginning counts, so it is a single miss of 5 points.
    run.session().touch(engine::TouchPhase::Began, 1, empty->x, empty->y);
    run.session().touch(engine::TouchPhase::Moved, 1, object.x, object.y);
    run.session().touch(engine::TouchPhase::Ended, 1, object.x, object.y);
    EXPECT_EQ(s->objectFound[0], 0);
    EXPECT_EQ(run.since(before, "audio"), Lines{"effect Wrong.mp3"});
    EXPECT_EQ(Score1, -5);
}

// A touch on one of these is excused: no penalty, nothing at all but the
// flag, which the same touch's miss then clears.
class HudTouch : public SearchTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A parameter other than panel or clock means the score icon, so a new name needs its own line
    // here.
    const engine::Node* hudNode(SearchScene* s) {
        const std::string which = GetParam();
        if (which == "panel") return s->panelSprite;
        if (which == "clock") return s->timeIcon;
        return s->scoreIcon;
    }
};

TEST_P(HudTouch, IsExcusedWithoutASoundOrALogLine) {
    SearchScene* s = run.open(3);
    ASSERT_NE(s, nullptr);
    const engine::Node* node = hudNode(s);
    // The boxes overlap, the hint button's lying over the panel, so the point must avoid the other
    // tested nodes. The node itself is left out of that list, as otherwise none of its points
    // would qualify.
    const auto p = SearchSession::pointIn(node, SearchSession::testedNodes(s, node));
    ASSERT_TRUE(p.has_value()) << "no point of the " << GetParam() << " outside every other button";
    const size_t before = run.mark();
    run.tap(*p);
    EXPECT_EQ(run.since(before), Lines{});
    EXPECT_EQ(Score1, 0);
    EXPECT_EQ(s->scoreLabel->getString(), "0");
    // The flag is back to 0 because the same touch set it and then, having found nothing, used it
    // up.
    EXPECT_EQ(s->hudTouched, 0);
    EXPECT_EQ(s->minusLabel, nullptr);
    EXPECT_EQ(s->pauseBg, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Search, HudTouch, ::testing::Values("panel", "clock", "score"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(SearchTest, AHudTouchThatFindsLeavesTheFlagToExcuseTheNextMiss) {
    SearchScene* s = run.open(4);
    ASSERT_NE(s, nullptr);
    std::vector<const engine::Node*> others = SearchSession::testedNodes(s, s->panelSprite);
    // The first object is about to be moved, so its present box must not rule out points of the
    // panel.
    std::erase(others, s->hiddenObject[0]);
    const auto inPanel = SearchSession::pointIn(s->panelSprite, others);
    ASSERT_TRUE(inPanel.has_value());
    // No object of the artwork reaches into the bar, so bring one there.
    s->hiddenObject[0]->setPosition(*inPanel);
    // Looked up after the move, so that the point also avoids the object's new place.
    const auto empty = SearchSession::emptyPoint(s);
    ASSERT_TRUE(empty.has_value());

    run.tap(*inPanel);
    EXPECT_EQ(s->objectFound[0], 1);
    EXPECT_EQ(Score1, 10);
    // The find left the flag set; a miss is what clears it.
    EXPECT_EQ(s->hudTouched, 1);

    size_t before = run.mark();
    // This miss costs nothing: the score stays at 10 and the flag drops to 0, so the next one pays
    // in full, 10 - 5 = 5.
    run.tap(*empty);
    EXPECT_EQ(run.since(before), Lines{});
    EXPECT_EQ(Score1, 10);
    EXPECT_EQ(s->hudTouched, 0);

    before = run.mark();
    run.tap(*empty);
    EXPECT_EQ(run.since(before, "audio"), Lines{"effect Wrong.mp3"});
    EXPECT_EQ(Score1, 5);
}

TEST_F(SearchTest, WhereTwoObjectsOverlapTheLowerNumberIsFoundFirst) {
    SearchScene* s = run.open(5);
    ASSERT_NE(s, nullptr);
    const Point third = s->hiddenObject[2]->getPosition();
    // Object 5 moves exactly onto object 3, so the tapped point lies in both boxes.
    s->hiddenObject[4]->setPosition(third);

    size_t before = run.mark();
    run.tap(third);
    EXPECT_EQ(s->objectFound[2], 1);
    EXPECT_EQ(s->objectFound[4], 0);
    EXPECT_EQ(s->objectIcon[4]->getOpacity(), 255);
    EXPECT_EQ(run.since(before, "audio"), Lines{"effect Right.mp3"});
    EXPECT_EQ(Score1, 10);

    // The found one is skipped: the same point now finds the other.
    run.tap(third);
    EXPECT_EQ(s->objectFound[4], 1);
    EXPECT_EQ(s->objectIcon[4]->getOpacity(), 50);
    EXPECT_EQ(Score1, 20);

    // And once both are found, the point is a miss like any other.
    before = run.mark();
    run.tap(third);
    EXPECT_EQ(run.since(before, "audio"), Lines{"effect Wrong.mp3"});
    EXPECT_EQ(Score1, 15);
    EXPECT_EQ(s->foundCount, 2);
}

TEST_F(SearchTest, TouchesAfterTheTenthFindMissButKeepTheFirstDeadline) {
    SearchScene* s = run.open(6);
    ASSERT_NE(s, nullptr);
    const auto empty = SearchSession::emptyPoint(s);
    ASSERT_TRUE(empty.has_value());
    run.findObjects(6, 10);
    const size_t tenth = run.mark();
    // The handover begins 31 frames after the tenth find. The two misses fall at frame 15, and 15
    // + 16 reaches it; had they restarted the delay, the fade would begin only around frame 46.
    run.frames(15);
    run.tap(*empty);
    EXPECT_EQ(Score1, 95);
    // A found object no longer counts, so its old place is a miss: 95 - 5 = 90.
    run.tap(kArtworkPoints[5][0]);  // where the first object was
    EXPECT_EQ(Score1, 90);
    EXPECT_EQ(s->foundCount, 10);
    EXPECT_EQ(run.since(tenth, "audio"), (Lines{"effect Wrong.mp3", "effect Wrong.mp3"}));
    run.frames(16);  // 0.5 s after the tenth find, not after the later touches
    EXPECT_EQ(run.session().sceneName(), "Level6>Level6_1");
    run.frames(120);
    EXPECT_EQ(run.since(tenth, "scene"), (Lines{"enter Level6_1", "exit Level6"}));
    EXPECT_EQ(Score1, 90);
}

TEST_F(SearchTest, APauseTouchIsExcusedAndPutsUpTheBoard) {
    SearchScene* s = run.open(7);
    ASSERT_NE(s, nullptr);
    const size_t before = run.mark();
    run.tapNode(s->pauseButton);
    EXPECT_EQ(run.since(before), Lines{});
    EXPECT_EQ(Score1, 0);
    EXPECT_EQ(s->hudTouched, 0);
    ASSERT_NE(s->pauseBg, nullptr);
    EXPECT_FALSE(s->isScheduled(&SearchScene::timethod));
    // Every listener removed; only the board's three menus take touches now.
    EXPECT_EQ(run.engine().eventDispatcher().listenerCount(), 3u);
}

TEST_F(SearchTest, APauseTouchThatFindsTheTenthObjectStillHandsOver) {
    SearchScene* s = run.open(8);
    ASSERT_NE(s, nullptr);
    run.findObjects(8, 9);
    // Moved onto the button once the other nine are found, so that one touch lands on both the
    // last object and the pause button.
    s->hiddenObject[9]->setPosition(s->pauseButton->getPosition());
    const size_t tenth = run.mark();
    run.tapNode(s->pauseButton);
    ASSERT_NE(s->pauseBg, nullptr);
    EXPECT_EQ(s->objectFound[9], 1);
    EXPECT_EQ(s->foundCount, 10);
    EXPECT_EQ(Score1, 100);
    EXPECT_EQ(s->hudTouched, 1);  // a HUD touch that found
    EXPECT_EQ(run.since(tenth, "audio"), Lines{"effect Right.mp3"});
    // The pause stops the clock but not level_complit: the fade begins in frame 31 as it would
    // without a board, and frame 91 is past its end at 90.
    run.frames(31);
    EXPECT_EQ(run.session().sceneName(), "Level8>Level8_1");
    run.frames(60);
    EXPECT_EQ(run.session().sceneName(), "Level8_1");
}

}  // namespace
}  // namespace searchtest
