// The evidence scene of every level: set-up, the magnifier drag, reaching the
// evidence, the sweep and the next button. Each test runs the level's scene
// straight from its createScene in a headless game with the real pictures,
// so every box below has the size of its picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "game/app/Globals.h"
#include "game/evidence/EvidenceLevels.h"
#include "LevelCases.h"
#include "SceneHarness.h"

namespace evidence_arrest_test {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

// The window a case runs in.
struct Window {
    Size size;
};
// Found by GoogleTest through the type's namespace, so a failing case names its window as 1280x720
// instead of dumping bytes.
void PrintTo(const Window& w, std::ostream* os) { *os << w.size.width << "x" << w.size.height; }

using EvidenceParam = std::tuple<EvidenceCase, Window>;

// A test body runs for a pair of level and window. Positions are written in design units and
// converted by design(), which lets the same expectations serve each window.
class EvidenceSceneTest : public ::testing::TestWithParam<EvidenceParam> {
protected:
    void SetUp() override { enterFresh(); }

    // Builds the level's scene anew and runs its first frame.
    void enterFresh() {
        harness.enter(level().scene);
        scene = harness.session().runningLayerAs<EvidenceScene>();
        ASSERT_NE(scene, nullptr) << level().sceneName << " is not an evidence scene";
    }

    const EvidenceCase& level() const { return std::get<0>(GetParam()); }
    // Converts a point of the 1024 x 768 layout to the window. At 1280 x 720 the magnifier's (713,
    // 204) becomes (891.25, 191.25).
    Point design(float x, float y) const { return harness.design(x, y); }
    // Has to be read before the evidence is reached, because the handle is then sent far outside
    // the window.
    Point handleCentre() const { return scene->dragHandle->getPosition(); }

    // Touch `id` grabs the handle at its centre and drags it onto the centre
    // of the marker over the evidence.
    void reachEvidence(int id = 1) {
        harness.begin(id, handleCentre());
        // The marker's position is taken before the move is delivered, while it still lies over
        // the evidence. The touch stays down afterwards, so a test that wants a release sends it
        // itself.
        harness.move(id, scene->targetMarker->getPosition());
        ASSERT_TRUE(scene->evidenceFound);
    }

    // At rest the handle stands 46 to the right of the magnifier and 40 below it in design units.
    // A drag puts both on the same point, so coming back has to restore two different positions.
    void expectAtRest() const {
        EXPECT_EQ(scene->magnifierSprite->getPosition(), design(713, 204));
        EXPECT_EQ(scene->dragHandle->getPosition(), design(759, 164));
    }

    // A move leaves such a line when the scene has claimed its touch, even if nothing is dragged.
    // Tests use this to tell a claimed but ineffective touch from an ignored one.
    std::vector<std::string> moveLogs() {
        std::vector<std::string> moves;
        for (const std::string& text : harness.since("log"))
            if (text.rfind("X==>", 0) == 0) moves.push_back(text);
        return moves;
    }

    // The scene logs the point where the latest touch began and not where the finger is now, which
    // is why expected lists repeat the starting point.
    static std::string moveLog(Point touchPoint) {
        return engine::formatText("X==>%f,Y==%f", static_cast<double>(touchPoint.x),
                                  static_cast<double>(touchPoint.y));
    }

    void expectNear(Point actual, Point expected) const {
        // Rounding errors grow with the stretch, so the tolerance does too: in the 2048 x 1536
        // window it is 0.002.
        const float tolerance = 1e-3f * std::max(harness.scaleX(), harness.scaleY());
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    // GoogleTest sets the parameter before it constructs the fixture, so a member initialiser may
    // already read it.
    SceneHarness harness{std::get<1>(GetParam()).size};
    // Owned by the running scene and replaced by enterFresh, so boxes or sprites kept from an
    // earlier scene are no use after that call.
    EvidenceScene* scene = nullptr;
};

TEST_P(EvidenceSceneTest, SetUpAddsTheSevenSpritesInOrderWhereTheTablePutsThem) {
    struct Row {
        // A pointer to a member, so the table can name the field and the loop can look it up in
        // the current scene.
        engine::Sprite* EvidenceScene::*field;
        const char* picture;
        Point at;
        std::uint8_t opacity;
    };
    const Size window = std::get<1>(GetParam()).size;
    const Row rows[] = {
        {&EvidenceScene::bgSprite, "Lab_bg.png", {window.width / 2, window.height / 2}, 255},
        {&EvidenceScene::popupSprite, "Popup_bg.png", design(512, 384), 255},
        {&EvidenceScene::evidenceSprite, level().evidencePicture, design(537, 394), 255},
        {&EvidenceScene::targetMarker, "star_lbl.png", design(549, 421), 0},
        {&EvidenceScene::magnifierSprite, "Magnify.png", design(713, 204), 255},
        {&EvidenceScene::dragHandle, "star_lbl.png", design(759, 164), 0},
        {&EvidenceScene::nextButton, "next.png", design(927, 97), 0},
    };
    const auto& children = scene->getChildren();
    ASSERT_EQ(children.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.picture);
        const engine::Sprite* sprite = scene->*row.field;
        // Compares identity and not looks: the marker and the handle share one picture and could
        // otherwise change places unnoticed.
        ASSERT_EQ(children[i].get(), sprite) << "drawn in the order of the table";
        EXPECT_EQ(sprite->getTexture(), row.picture);
        EXPECT_EQ(sprite->getPosition(), row.at);
        EXPECT_EQ(sprite->getScaleX(), harness.scaleX());
        EXPECT_EQ(sprite->getScaleY(), harness.scaleY());
        EXPECT_EQ(sprite->getOpacity(), row.opacity);
        EXPECT_TRUE(sprite->isVisible()) << "transparent, never hidden";
        EXPECT_EQ(sprite->getLocalZOrder(), 0);
        // The box is the picture stretched by the two factors, centred on the point.
        const Rect box = sprite->getBoundingBox();
        const Size picture = sprite->getContentSize();
        EXPECT_NEAR(box.size.width, picture.width * harness.scaleX(), 1e-3);
        EXPECT_NEAR(box.size.height, picture.height * harness.scaleY(), 1e-3);
        expectNear(centreOf(box), row.at);
    }
    EXPECT_FALSE(scene->isDragging);
    EXPECT_FALSE(scene->evidenceFound);
    EXPECT_EQ(scene->winSize, window);
    EXPECT_EQ(scene->scaleFactorx, harness.scaleX());
    EXPECT_EQ(scene->scaleFactory, harness.scaleY());
}

TEST_P(EvidenceSceneTest, SetUpLogsSizeAndFactorsAndTouchesNothingElse) {
    const Size window = std::get<1>(GetParam()).size;
    // Values that set-up would be unlikely to produce itself, so a reset of any of the three
    // globals shows up.
    Score1 = 37;
    HINTS = 4;
    MUSIC = 0;
    // SetUp has already entered the scene once. The mark drops those lines, and what follows
    // records a single set-up.
    harness.mark();
    enterFresh();
    // The order counts as well. For 1280 x 720 the last two lines read "scaleFactorx==1.250000"
    // and "scaleFactory==0.937500".
    const std::vector<std::string> expected = {
        engine::formatText("Width=%f", static_cast<double>(window.width)),
        engine::formatText("Height=%f", static_cast<double>(window.height)),
        engine::formatText("scaleFactorx==%f", static_cast<double>(window.width / 1024.0f)),
        engine::formatText("scaleFactory==%f", static_cast<double>(window.height / 768.0f)),
    };
    EXPECT_EQ(harness.since("log"), expected);
    EXPECT_TRUE(harness.since("audio").empty());
    EXPECT_TRUE(harness.since("ad").empty());
    EXPECT_EQ(Score1, 37);
    EXPECT_EQ(HINTS, 4);
    EXPECT_EQ(MUSIC, 0);
}

TEST_P(EvidenceSceneTest, ATouchOutsideTheHandleMovesNothingEvenOnTheMagnifier) {
    const Rect handle = scene->dragHandle->getBoundingBox();
    const Rect magnifier = scene->magnifierSprite->getBoundingBox();
    // A point of the visible magnifier that the invisible handle does not cover.
    std::optional<Point> onMagnifierOnly;
    // Takes the first of three corners and the centre that the handle leaves free, so the test
    // does not depend on how far the two pictures overlap.
    for (Point p : {Point{magnifier.minX(), magnifier.maxY()}, Point{magnifier.minX(), magnifier.minY()},
                    Point{magnifier.maxX(), magnifier.maxY()}, centreOf(magnifier)})
        if (!handle.containsPoint(p)) {
            onMagnifierOnly = p;
            break;
        }
    ASSERT_TRUE(onMagnifierOnly.has_value());

    for (Point start : {*onMagnifierOnly, design(100, 700)}) {
        SCOPED_TRACE(moveLog(start));
        harness.mark();
        harness.begin(1, start);
        // The finger goes straight to the marker, which would reach the evidence if a drag had
        // begun.
        harness.move(1, scene->targetMarker->getPosition());
        EXPECT_FALSE(scene->isDragging);
        EXPECT_FALSE(scene->evidenceFound);
        expectAtRest();
        harness.end(1, scene->targetMarker->getPosition());
        expectAtRest();
        // The touch is claimed and its one move logged, although it drags nothing.
        EXPECT_EQ(moveLogs(), std::vector<std::string>{moveLog(start)});
    }
}

TEST_P(EvidenceSceneTest, FirstMoveCentresMagnifierAndHandleOnTheFingerAndReleasePutsThemBack) {
    // One reading serves all four rounds, since each release brings the handle back to this box.
    const Rect handle = scene->dragHandle->getBoundingBox();
    const Point fingers[] = {design(200, 600), design(260, 640)};
    // Anywhere in the handle's box, its edges included, starts a drag.
    for (Point start : {Point{handle.minX(), handle.minY()}, Point{handle.maxX(), handle.maxY()},
                        Point{handle.minX(), handle.maxY()}, centreOf(handle)}) {
        SCOPED_TRACE(moveLog(start));
        harness.mark();
        harness.begin(1, start);
        EXPECT_TRUE(scene->isDragging);
        for (Point finger : fingers) {
            // The sprites jump so that their centres lie on the finger. No offset from the point
            // of the grab is kept, so the result is the same for a corner as for the centre.
            harness.move(1, finger);
            EXPECT_EQ(scene->magnifierSprite->getPosition(), finger);
            EXPECT_EQ(scene->dragHandle->getPosition(), finger);
        }
        ASSERT_FALSE(scene->evidenceFound) << "the fingers are meant to stay clear of the evidence";
        // Back at once, in the same call: no animation.
        harness.end(1, fingers[1]);
        expectAtRest();
        EXPECT_FALSE(scene->isDragging);
        EXPECT_EQ(scene->magnifierSprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(moveLogs(), (std::vector<std::string>{moveLog(start), moveLog(start)}));
        // Half a second more would reveal a delayed or animated return.
        harness.session().frames(30);
        expectAtRest();
    }
}

// Where the finger must put the handle's centre so that the handle's box
// touches the marker's box edge to edge, along x (side -1: from the left) or
// along y (from below). A probe sprite of the same picture and stretch gives
// the box the engine computes for that position.
Point touchingFinger(const EvidenceScene& scene, bool alongX, float nudgeUlps) {
    // Stands outside the scene, so moving it about neither disturbs the handle nor triggers
    // anything.
    engine::Sprite probe(scene.dragHandle->getTexture());
    probe.setScaleX(scene.dragHandle->getScaleX());
    probe.setScaleY(scene.dragHandle->getScaleY());
    const Rect target = scene.targetMarker->getBoundingBox();
    const Point centre = centreOf(target);
    const Rect handle = scene.dragHandle->getBoundingBox();
    // A first estimate: the marker's edge minus half the handle's size. Rounding in the box
    // calculation can make it miss by a few float steps, which the loop then corrects.
    Point finger = alongX ? Point{target.minX() - handle.size.width / 2, centre.y}
                          : Point{centre.x, target.minY() - handle.size.height / 2};
    // Bound to the one coordinate that varies, so the same search serves both directions.
    float& moving = alongX ? finger.x : finger.y;
    const float edge = alongX ? target.minX() : target.minY();
    for (int i = 0; i < 256; ++i) {
        probe.setPosition(finger);
        const Rect box = probe.getBoundingBox();
        const float reach = alongX ? box.maxX() : box.maxY();
        if (reach == edge) break;
        // Goes to the neighbouring float, the smallest step there is: up while the box falls short
        // of the edge, down when it has passed it. The limit of 256 ends the search if no position
        // matches, and the check after the loop then reports it.
        moving = std::nextafter(moving, reach < edge ? std::numeric_limits<float>::max()
                                                     : -std::numeric_limits<float>::max());
    }
    probe.setPosition(finger);
    const Rect box = probe.getBoundingBox();
    EXPECT_EQ(alongX ? box.maxX() : box.maxY(), edge) << "no finger position makes the boxes touch exactly";
    // Each step moves the finger away from the marker, to the left or downwards, so 1 gives the
    // narrowest gap a float position can express.
    for (int i = 0; i < nudgeUlps; ++i) moving = std::nextafter(moving, -std::numeric_limits<float>::max());
    return finger;
}

TEST_P(EvidenceSceneTest, BoxesTouchingEdgeToEdgeReachTheEvidence) {
    for (bool alongX : {true, false}) {
        SCOPED_TRACE(alongX ? "from the left" : "from below");
        // Reaching the evidence cannot be undone within a scene, so the second direction needs a
        // new one.
        enterFresh();
        // Both positions are worked out before the drag starts, while the marker is certain to be
        // in its place.
        const Point apart = touchingFinger(*scene, alongX, 1);
        const Point touching = touchingFinger(*scene, alongX, 0);
        harness.begin(1, handleCentre());
        // The gap has to come first: once the boxes have touched, later moves no longer tell
        // anything.
        harness.move(1, apart);
        EXPECT_FALSE(scene->evidenceFound) << "a gap of one step is not enough";
        harness.move(1, touching);
        EXPECT_TRUE(scene->evidenceFound);
    }
}

TEST_P(EvidenceSceneTest, ReachingTheEvidenceSetsTheMagnifierOnItAndSendsHandleAndMarkerFarAway) {
    reachEvidence();
    // A fixed place beside the marker and not the finger's position, which was (549, 421).
    EXPECT_EQ(scene->magnifierSprite->getPosition(), design(553, 388));
    // A window point as it stands, whatever the window: not design units.
    EXPECT_EQ(scene->dragHandle->getPosition(), (Point{10000, 100000}));
    // So far from the window that no later drag can bring the boxes together or grab the handle
    // again.
    EXPECT_EQ(scene->targetMarker->getPosition(), (Point{10000, 100000}));
    EXPECT_TRUE(scene->isDragging);
    EXPECT_EQ(scene->magnifierSprite->numberOfRunningActions(), 1u) << "the sweep";
    EXPECT_TRUE(level().nextActionPending(scene)) << "the level's own next-button timer";
    EXPECT_EQ(scene->nextButton->getOpacity(), 0);
}

TEST_P(EvidenceSceneTest, TheEvidenceIsReachedOnceAndNothingAfterwardsMovesTheMagnifier) {
    reachEvidence();
    // The marker has already gone, so this release happens far outside the window. It must still
    // not send the magnifier back to its starting place.
    harness.end(1, scene->targetMarker->getPosition());
    EXPECT_EQ(scene->magnifierSprite->getPosition(), design(553, 388)) << "not put back";
    EXPECT_TRUE(scene->isDragging);

    harness.mark();
    const Point oldHandle = design(759, 164);
    // Pressing where the handle used to be and crossing the evidence again would start a second
    // sweep if the scene did not remember the first.
    harness.begin(2, oldHandle);
    harness.move(2, design(549, 421));
    harness.move(2, design(300, 300));
    harness.end(2, design(300, 300));
    EXPECT_EQ(scene->magnifierSprite->getPosition(), design(553, 388));
    EXPECT_EQ(scene->magnifierSprite->numberOfRunningActions(), 1u) << "one sweep only";
    EXPECT_EQ(moveLogs(), (std::vector<std::string>{moveLog(oldHandle), moveLog(oldHandle)}));

    // The sweep lasts 7.5 s. Waiting for its end tests the magnifier at rest as well as in motion.
    harness.session().wait(7.5);
    const Point rest = scene->magnifierSprite->getPosition();
    expectNear(rest, design(493, 329));
    harness.begin(3, rest);
    harness.move(3, design(549, 421));
    harness.end(3, design(549, 421));
    harness.session().frames(60);
    // Compared exactly with the position read before the touch, so even a tiny shift would fail.
    EXPECT_EQ(scene->magnifierSprite->getPosition(), rest);
    EXPECT_EQ(scene->dragHandle->getPosition(), (Point{10000, 100000}));
    EXPECT_EQ(scene->targetMarker->getPosition(), (Point{10000, 100000}));
}

TEST_P(EvidenceSceneTest, TheMagnifierSweepsFiveTimesAroundTheEvidenceAndRestsAtTheLastPoint) {
    struct Move {
        float x, y;
        long frames;
    };
    // One round takes 6 + 12 + 18 + 24 + 30 = 90 frames, or 1.5 s, and five rounds take 450
    // frames, or 7.5 s. The first round starts from where the magnifier was set on the evidence,
    // later ones from (493, 329).
    const Move round[] = {{441, 407, 6}, {465, 450, 12}, {612, 450, 18}, {612, 340, 24}, {493, 329, 30}};
    reachEvidence();
    for (int pass = 1; pass <= 5; ++pass)
        for (const Move& move : round) {
            SCOPED_TRACE(engine::formatText("pass %d to (%g, %g)", pass, move.x, move.y));
            // The frames add up across the passes without a reset, so an action that lasted one
            // frame too long would put later points off as well.
            harness.session().frames(move.frames);
            expectNear(scene->magnifierSprite->getPosition(), design(move.x, move.y));
        }
    EXPECT_EQ(scene->magnifierSprite->numberOfRunningActions(), 0u) << "7.5 s in all";
    harness.session().frames(20);
    expectNear(scene->magnifierSprite->getPosition(), design(493, 329));
    EXPECT_EQ(scene->dragHandle->getPosition(), (Point{10000, 100000}));
    EXPECT_EQ(scene->targetMarker->getPosition(), (Point{10000, 100000}));
}

TEST_P(EvidenceSceneTest, TheNextButtonShowsEightSecondsAfterTheEvidenceAndNotBefore) {
    reachEvidence();
    harness.end(1, scene->targetMarker->getPosition());
    // One frame short of 480, which is 8.0 s.
    harness.session().frames(479);  // 7.98 s
    ASSERT_EQ(scene->nextButton->getOpacity(), 0);

    // Not shown yet: a touch on it is claimed (its moves are logged here) and
    // leads nowhere.
    const Point next = scene->nextButton->getPosition();
    harness.mark();
    harness.begin(2, next);
    harness.move(2, next);
    harness.end(2, next);
    EXPECT_EQ(moveLogs(), std::vector<std::string>{moveLog(next)});

    harness.session().frame();  // 8.0 s
    // The early touch was not remembered: the button appears now, but the scene does not change.
    EXPECT_EQ(harness.session().sceneName(), level().sceneName);
    EXPECT_EQ(scene->nextButton->getOpacity(), 255);
    EXPECT_FALSE(level().nextActionPending(scene)) << "it ran once";
    EXPECT_EQ(scene->magnifierSprite->numberOfRunningActions(), 0u) << "the sweep ended before";
}

TEST_P(EvidenceSceneTest, TheShownNextButtonLeadsToTheArrestSceneSilently) {
    reachEvidence();
    harness.session().wait(8.0);
    ASSERT_EQ(scene->nextButton->getOpacity(), 255);
    harness.mark();
    harness.tap(scene->nextButton->getPosition());
    harness.session().frame();
    const std::string arrest = level().arrestName;
    const long fadeFrames = framesOf(level().fadeToArrest);
    if (fadeFrames > 0) {
        EXPECT_EQ(harness.session().sceneName(), std::string(level().sceneName) + ">" + arrest);
        // Together with the frame before and the one after, this makes fadeFrames in all; at the
        // last but one, the name still shows both scenes.
        harness.session().frames(fadeFrames - 2);
        EXPECT_EQ(harness.session().sceneName(), std::string(level().sceneName) + ">" + arrest);
        harness.session().frame();
    }
    EXPECT_EQ(harness.session().sceneName(), arrest);
    // Just sound effects are ruled out; other lines on the audio channel are accepted.
    for (const std::string& text : harness.since("audio")) EXPECT_EQ(text.rfind("effect ", 0), std::string::npos);
}

TEST_P(EvidenceSceneTest, TheLevelsMegnifyActionSweepsAndSetsTheLevelsOwnTimer) {
    // Called directly and without a drag, so the magnifier sets out from its resting place at
    // (713, 204). The sweep and the timer do not need evidenceFound.
    level().megnifyAction(scene);
    EXPECT_TRUE(level().nextActionPending(scene));
    EXPECT_FALSE(scene->evidenceFound) << "reaching the evidence is the drag's part";
    // The first move starts from wherever the magnifier stands.
    harness.session().frames(6);
    expectNear(scene->magnifierSprite->getPosition(), design(441, 407));
    // With the 6 frames above this makes 480, the 8.0 s of the timer.
    harness.session().frames(474);
    EXPECT_EQ(scene->nextButton->getOpacity(), 255);
}

TEST_P(EvidenceSceneTest, TheLevelsNextActionShowsTheButtonAtOnceWhateverItIsGiven) {
    // Skips the drag and the wait, so the button responds on account of being shown and not
    // because the evidence was found.
    level().nextAction(scene);
    EXPECT_EQ(scene->nextButton->getOpacity(), 255);
    harness.tap(scene->nextButton->getPosition());
    // One frame more than the fade, so that a level without a fade still gets the frame in which
    // its scene changes.
    harness.session().frames(framesOf(level().fadeToArrest) + 1);
    EXPECT_EQ(harness.session().sceneName(), level().arrestName);
}

// The dragging flag belongs to the scene and not to a touch. While one finger drags, a second
// drags too wherever it lands, and the first release ends the drag for both.
TEST_P(EvidenceSceneTest, ASecondFingerDragsTooAndWhicheverEndsFirstPutsTheMagnifierBack) {
    for (int firstToEnd : {2, 1}) {
        SCOPED_TRACE(firstToEnd == 1 ? "the first finger ends first" : "the second finger ends first");
        enterFresh();
        harness.mark();
        const Point grab = handleCentre();
        harness.begin(1, grab);
        harness.move(1, design(250, 600));
        const Point second = design(120, 700);
        ASSERT_FALSE(scene->dragHandle->getBoundingBox().containsPoint(second));
        harness.begin(2, second);
        // The scene keeps a single starting point, and the newer touch has overwritten the first
        // one's.
        EXPECT_EQ(scene->touchPoint, second);
        harness.move(2, design(300, 650));
        EXPECT_EQ(scene->magnifierSprite->getPosition(), design(300, 650));
        harness.move(1, design(200, 560));
        EXPECT_EQ(scene->magnifierSprite->getPosition(), design(200, 560));
        EXPECT_EQ(scene->dragHandle->getPosition(), design(200, 560));
        ASSERT_FALSE(scene->evidenceFound);

        harness.end(firstToEnd, design(200, 560));
        expectAtRest();
        EXPECT_FALSE(scene->isDragging);
        // Gives 1 for 2 and 2 for 1. This finger is still down, and its moves are logged without
        // moving anything.
        const int other = 3 - firstToEnd;
        harness.move(other, design(260, 620));
        expectAtRest();
        harness.end(other, design(260, 620));
        expectAtRest();
        // The logged point is where the latest touch began, for either finger.
        EXPECT_EQ(moveLogs(), (std::vector<std::string>{moveLog(grab), moveLog(second), moveLog(second),
                                                        moveLog(second)}));
    }
}

TEST_P(EvidenceSceneTest, AfterACancelledDragTheNextTouchDragsFromItsFirstMove) {
    harness.begin(1, handleCentre());
    const Point left = design(250, 600);
    harness.move(1, left);
    harness.cancel(1, left);
    // The flag therefore outlives the touch, and the magnifier stays where the finger left it.
    EXPECT_TRUE(scene->isDragging) << "nothing hears the cancel";
    EXPECT_EQ(scene->magnifierSprite->getPosition(), left);

    const Point elsewhere = design(80, 720);
    ASSERT_FALSE(scene->dragHandle->getBoundingBox().containsPoint(elsewhere));
    harness.begin(2, elsewhere);
    // This touch began outside the handle and drags only because the flag is still set. Its
    // release then clears the flag and puts the sprites back.
    harness.move(2, design(180, 650));
    EXPECT_EQ(scene->magnifierSprite->getPosition(), design(180, 650));
    EXPECT_EQ(scene->dragHandle->getPosition(), design(180, 650));
    harness.end(2, design(180, 650));
    expectAtRest();
    EXPECT_FALSE(scene->isDragging);
}

// Test names may hold letters, digits and underscores, so the sizes are cut to whole numbers to
// avoid a decimal point. A name ends in, for example, _1280x720.
std::string caseName(const ::testing::TestParamInfo<EvidenceParam>& info) {
    const Size window = std::get<1>(info.param).size;
    return std::string(std::get<0>(info.param).sceneName) + "_" + std::to_string(static_cast<int>(window.width)) +
           "x" + std::to_string(static_cast<int>(window.height));
}

// Runs every level at the design size, where both factors are 1 and design units equal window
// points.
INSTANTIATE_TEST_SUITE_P(AllLevels, EvidenceSceneTest,
                         ::testing::Combine(::testing::ValuesIn(kEvidenceCases), ::testing::Values(Window{{1024, 768}})),
                         caseName);
// Twice the design size gives factors of 2; 1280 x 720 stretches unevenly.
INSTANTIATE_TEST_SUITE_P(OtherWindows, EvidenceSceneTest,
                         ::testing::Combine(::testing::Values(kEvidenceCases[0], kEvidenceCases[9]),
                                            ::testing::Values(Window{{2048, 1536}}, Window{{1280, 720}})),
                         caseName);

}  // namespace
}  // namespace evidence_arrest_test
