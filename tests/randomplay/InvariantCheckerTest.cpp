// The checker must catch each kind of fault it is there for: each case plays
// to a scene, breaks one rule by hand, and expects the checker to name it on
// the next command. A clean session must pass (the scripted parts).

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "game/app/Globals.h"
#include "game/arrest/ArrestScene.h"
#include "game/common/Buttons.h"
#include "host/desktop/Script.h"
#include "tests/randomplay/ScratchFolder.h"
#include "tests/randomplay/SessionRun.h"

namespace {

using host::ScriptCommand;
using Kind = ScriptCommand::Kind;

// A node of no scene, with a timer method to give it.
struct Loose final : engine::Node {
    void tick(float) {}
};

// A script that fails to parse marks the test failed but still returns whatever commands the
// parser gave; ASSERT cannot stand here, as it needs a function returning void.
std::vector<ScriptCommand> script(const std::string& text) {
    const host::ParsedScript parsed = host::parseScript(text);
    EXPECT_FALSE(parsed.error) << parsed.error->message();
    return parsed.commands;
}

ScriptCommand command(Kind kind, long frames = 0) {
    ScriptCommand c;
    c.kind = kind;
    c.frames = frames;
    return c;
}

// Three stored hints by default, so the case that lowers HINTS to 2 by hand can expect the checker
// to find 3 still in the store.
randomplay::SessionSetup setup(const std::string& storeText = "get_Hints=3\n") {
    randomplay::SessionSetup made;
    made.storeText = storeText;
    made.storeFile = randomplay::scratchFolder() / "checker.store";
    return made;
}

// Title, then level select, then level 1 (after its fade).
const char* const kToLevel1 = "frames 61\ntap 509 231\nframes 110\ntap 170 460\nframes 62\n";

// Level 1 found, the evidence drag, the next button and the arrest scene.
const char* const kToArrest1 =
    "frames 61\ntap 509 231\nframes 110\ntap 170 460\nframes 62\n"
    "tap 927 233\ntap 643 401\ntap 544 377\ntap 721 443\ntap 480 237\n"
    "tap 67 292\ntap 345 221\ntap 610 260\ntap 549 190\ntap 291 330\nframes 96\n"
    "down 1 759 164\nmove 1 700 250\nmove 1 549 421\nup 1 549 421\nframes 480\ntap 927 97\nframes 40\n";

// Each row is played in three steps: before must run without a fault, breakRule does the damage,
// and the fault reported for next must contain expected as a part of its text.
struct FaultCase {
    const char* name;
    const char* before;  // the script that leads to the scene
    std::function<void(randomplay::SessionRun&, std::unique_ptr<Loose>&)> breakRule;
    // The kind matters: State serves for faults that are wrong at any moment, one frame for what a
    // frame may not do or show, and Down for changes a touch could lawfully make, but not with
    // this size, scene or store value.
    ScriptCommand next;  // the command after which the checker must see it
    const char* expected;
};

// A row must allow for what its own next command does. In ScoreByTheWrongStep the touch itself
// costs 5, so the 20 is seen as 15, a step that is neither +10 nor -5; setting 15 instead would
// end at 10 and pass for a lawful +10.
const FaultCase faultCases[] = {
    {"TimerOfNoScene", "frames 10\n",
     [](randomplay::SessionRun&, std::unique_ptr<Loose>& loose) { loose->schedule(&Loose::tick, 1.0f); },
     command(Kind::State), "a timer of node"},
    {"ActionOfNoScene", "frames 10\n",
     [](randomplay::SessionRun&, std::unique_ptr<Loose>& loose) {
         loose->runAction(engine::RotateBy::create(1.0f, 90.0f));
     },
     command(Kind::State), "an action of node"},
    {"NegativeHints", "frames 10\n", [](randomplay::SessionRun&, std::unique_ptr<Loose>&) { HINTS = -1; },
     command(Kind::State), "HINTS is -1"},
    {"HintSpentButNotStored", kToLevel1, [](randomplay::SessionRun&, std::unique_ptr<Loose>&) { HINTS -= 1; },
     command(Kind::Down), "the store holds 3"},
    {"HintsChangedInAFrame", kToLevel1, [](randomplay::SessionRun&, std::unique_ptr<Loose>&) { HINTS = 1; },
     command(Kind::Frames, 1), "without a touch beginning"},
    {"ScoreChangedInAFrame", kToLevel1, [](randomplay::SessionRun&, std::unique_ptr<Loose>&) { Score1 += 10; },
     command(Kind::Frames, 1), "Score1 went from 0 to 10 in a frame"},
    {"ScoreOutsideASearch", "frames 10\n", [](randomplay::SessionRun&, std::unique_ptr<Loose>&) { Score1 = 7; },
     command(Kind::Down), "Score1 went from 0 to 7 in one event (HelloWorld)"},
    {"ScoreByTheWrongStep", kToLevel1, [](randomplay::SessionRun&, std::unique_ptr<Loose>&) { Score1 = 20; },
     command(Kind::Down), "Score1 went from 0 to 15"},
    {"SceneTakesNoTouches", kToLevel1,
     [](randomplay::SessionRun&, std::unique_ptr<Loose>&) { game::removeAllListeners(); }, command(Kind::Frames, 1),
     "takes no touches"},
    {"ArrestBoardEarly", kToArrest1,
     [](randomplay::SessionRun& run, std::unique_ptr<Loose>&) {
         // The lead-up ends 40 frames after the tap that leads to this scene, far short of the 180
         // it must count before its board, so a board put up by hand now is too early.
         ArrestScene* arrest = run.game().runningLayerAs<ArrestScene>();
         // A failed ASSERT leaves only this lambda; the test body still goes on to perform next,
         // though the test is already marked as failed.
         ASSERT_NE(arrest, nullptr) << run.game().sceneName();
         arrest->level_complit(0);
     },
     command(Kind::Frames, 1), "the results board is up"},
    {"ErrorLine", "frames 10\n",
     [](randomplay::SessionRun& run, std::unique_ptr<Loose>&) {
         run.game().engine().trace().emit("error", "picture \"x.png\" cannot be read");
     },
     command(Kind::State), "an error line"},
};

// gtest finds this by argument lookup, so it must stay in FaultCase's namespace; without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class CheckerCatches : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckerCatches, TheBrokenRule) {
    const FaultCase& c = GetParam();
    randomplay::SceneCoverage coverage;
    randomplay::SessionRun run(setup(), coverage);
    for (const ScriptCommand& step : script(c.before)) {
        const auto fault = run.perform(step);
        // A fault during the lead-up ends the test here, so it cannot be taken for the one the
        // case makes.
        ASSERT_FALSE(fault) << "before breaking anything, line " << step.line << ": " << *fault;
    }
    auto loose = std::make_unique<Loose>();
    c.breakRule(run, loose);
    const auto fault = run.perform(c.next);
    ASSERT_TRUE(fault) << "the checker missed it";
    EXPECT_NE(fault->find(c.expected), std::string::npos) << *fault;
}

INSTANTIATE_TEST_SUITE_P(Faults, CheckerCatches, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Checker, AWholeLevelPlayedByTheBookBreaksNoRule) {
    randomplay::SceneCoverage coverage;
    randomplay::SessionRun run(setup(), coverage);
    // The lead-up's last 40 frames and these 160 make 200, past the 180 at which the results board
    // comes; the tap then lands on that board, and 70 frames carry the game into Level2.
    const std::string text = std::string(kToArrest1) + "frames 160\ntap 570 300\nframes 70\n";
    for (const ScriptCommand& step : script(text)) {
        const auto fault = run.perform(step);
        ASSERT_FALSE(fault) << "line " << step.line << ": " << *fault;
    }
    EXPECT_EQ(run.game().sceneName(), "Level2");
    for (const char* name : {"HelloWorld", "select_Screen", "Level1", "Level1_1", "Level1_2", "Level2"})
        EXPECT_EQ(coverage.count(name), 1) << name;
}

}  // namespace
