// Hints spent and stored, and the search scene's music switch.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "game/app/Globals.h"
#include "tests/search/SearchSession.h"

namespace searchtest {
namespace {

using engine::Point;

// Counts the scene's direct children that are hint effects at exactly this position. The float
// comparison is exact, which works because callers pass the hidden object's own position.
int hintEffectsAt(SearchScene* s, Point at) {
    int count = 0;
    for (const auto& child : s->getChildren())
        if (auto* effect = dynamic_cast<const engine::ParticleSystem*>(child.get()))
            count += effect->getFile() == "color_star.plist" && effect->getPosition() == at;
    return count;
}

TEST_F(SearchTest, AHintIsStoredThenShownOnTheFirstObjectNotFound) {
    HINTS = 3;
    SearchScene* s = run.open(1);
    ASSERT_NE(s, nullptr);
    // Objects 0 and 1 are found here, so the hint below has to land on hiddenObject[2].
    run.findObjects(1, 2);
    const size_t before = run.mark();
    run.tapNode(s->hintButton);
    EXPECT_EQ(HINTS, 2);
    // The default of -1 tells a missing key apart from a stored count.
    EXPECT_EQ(run.engine().store().getIntegerForKey("get_Hints", -1), 2);
    const Lines lines = run.since(before);
    // The three lines must appear next to each other and in this order: the new count is written
    // and flushed before the sound plays. Other lines may come before or after the run.
    const Lines spend{"store set get_Hints 2", "store flush", "audio effect Hints.mp3"};
    EXPECT_TRUE(std::search(lines.begin(), lines.end(), spend.begin(), spend.end()) != lines.end())
        << ::testing::PrintToString(lines);
    EXPECT_EQ(s->hintCountLabel->getString(), "2");
    ASSERT_NE(s->hintParticle, nullptr);
    EXPECT_EQ(s->hintParticle->getFile(), "color_star.plist");
    EXPECT_EQ(s->hintParticle->getPosition(), s->hiddenObject[2]->getPosition());
    EXPECT_EQ(s->hintParticle->getLocalZOrder(), 0);
    // Both the button and its count pop.
    EXPECT_GT(s->hintButton->numberOfRunningActions(), 0u);
    EXPECT_GT(s->hintCountLabel->numberOfRunningActions(), 0u);
    // At 60 frames a second this is about 0.22 s, by which time the pop has ended and the scale
    // must be back at exactly 1.
    run.frames(13);
    EXPECT_EQ(s->hintButton->getScaleX(), 1.0f);
    EXPECT_EQ(s->hintButton->getScaleY(), 1.0f);
}

// A hint does not move on by itself: the target changes when an object is found, so both hints
// land on object 0 and the count still drops from 5 to 3.
TEST_F(SearchTest, TwoHintsWithoutAFindMarkTheSameObjectTwice) {
    HINTS = 5;
    SearchScene* s = run.open(2);
    ASSERT_NE(s, nullptr);
    run.tapNode(s->hintButton);
    run.tapNode(s->hintButton);
    EXPECT_EQ(HINTS, 3);
    EXPECT_EQ(hintEffectsAt(s, s->hiddenObject[0]->getPosition()), 2);
    // Finding the hinted object leaves its marks where they are.
    run.tap(kArtworkPoints[1][0]);
    EXPECT_EQ(hintEffectsAt(s, s->hiddenObject[0]->getPosition()), 2);
}

TEST_F(SearchTest, AHintWithNoneLeftOnlyPops) {
    HINTS = 0;
    SearchScene* s = run.open(3);
    ASSERT_NE(s, nullptr);
    // The point must be clear of the music and pause buttons, so that this one tap cannot also
    // switch the music or put up the pause board.
    const auto hint = SearchSession::pointIn(s->hintButton, {s->musicButton, s->pauseButton});
    ASSERT_TRUE(hint.has_value());
    const size_t before = run.mark();
    run.tap(*hint);
    const Lines lines = run.since(before);
    // rfind with position 0 is a prefix test, so a set or a flush on the store channel would both
    // be counted.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("store", 0) == 0; }),
              0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "audio effect Hints.mp3"), 0);
    EXPECT_EQ(HINTS, 0);
    EXPECT_EQ(s->hintCountLabel->getString(), "0");
    EXPECT_EQ(s->hintParticle, nullptr);
    EXPECT_GT(s->hintButton->numberOfRunningActions(), 0u);
    EXPECT_GT(s->hintCountLabel->numberOfRunningActions(), 0u);
}

// With all ten objects found there is nothing left to point at, yet the count still goes from 4 to
// 3 and is stored. Only the sound and the effect are left out.
TEST_F(SearchTest, AHintAfterTheTenthFindIsSpentButShowsNothing) {
    HINTS = 4;
    SearchScene* s = run.open(4);
    ASSERT_NE(s, nullptr);
    run.findObjects(4, 10);
    const size_t before = run.mark();
    run.tapNode(s->hintButton);
    EXPECT_EQ(HINTS, 3);
    EXPECT_EQ(run.engine().store().getIntegerForKey("get_Hints", -1), 3);
    EXPECT_EQ(s->hintCountLabel->getString(), "3");
    const Lines sounds = run.since(before, "audio");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect Hints.mp3"), 0);
    EXPECT_EQ(s->hintParticle, nullptr);
}

// Starting at 10001 puts the star plaque up and hides the count. After one hint the value is
// 10000, which still keeps the count hidden and the plaque visible, although the label's text is
// updated underneath.
TEST_F(SearchTest, TheHiddenHintButtonUnderThePlaqueStillSpends) {
    HINTS = 10001;
    SearchScene* s = run.open(5);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->hintStarSprite, nullptr);
    const size_t before = run.mark();
    run.tapNode(s->hintButton);
    EXPECT_EQ(HINTS, 10000);
    EXPECT_EQ(s->hintCountLabel->getString(), "10000");
    EXPECT_FALSE(s->hintCountLabel->isVisible());
    EXPECT_NE(s->hintParticle, nullptr);
    const Lines sounds = run.since(before, "audio");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect Hints.mp3"), 1);
    EXPECT_TRUE(s->hintStarSprite->isVisible());
}

// Records what the hint count showed when the store's file was replaced.
class LabelAtSave final : public engine::KeyValueStore::FileOps {
public:
    // Not owned. While it is null, renames are carried out without being recorded.
    const engine::Label* label = nullptr;
    std::vector<std::string> seen;
    int rename(const char* from, const char* to) override {
        if (label) seen.push_back(label->getString());
        // The real rename still has to happen, because the test reads the replaced file
        // afterwards.
        return FileOps::rename(from, to);
    }
};

// Gives each test its own folder, named after the test and emptied first, so neither another test
// nor an earlier run can supply the stored count. The tests build their own SearchSession from
// options(), which lets one test open the same file twice.
class StoredHints : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(SEARCH_SCRATCH_DIR) /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        storeFile = (folder / "store.txt").string();
        std::ofstream(storeFile) << "get_Hints=5\n";
    }
    host::SessionOptions options() const {
        host::SessionOptions o;
        o.storeFile = storeFile;
        return o;
    }
    std::filesystem::path folder;
    std::string storeFile;
};

TEST_F(StoredHints, AreSavedBeforeTheCountShowsThem) {
    SearchSession run(options());
    run.start();
    ASSERT_EQ(HINTS, 5);
    SearchScene* s = run.open(6);
    ASSERT_NE(s, nullptr);
    LabelAtSave ops;
    // Set only after open(), since the label belongs to the scene that open() creates.
    ops.label = s->hintCountLabel;
    run.engine().store().setFileOps(&ops);
    run.tapNode(s->hintButton);
    // ops is declared after run and so is destroyed first; the store must let go of the pointer
    // before that.
    run.engine().store().setFileOps(nullptr);
    // A single entry proves that one hint makes one save, and "5" that the label had not changed
    // when the file was replaced.
    EXPECT_EQ(ops.seen, std::vector<std::string>{"5"});
    EXPECT_EQ(s->hintCountLabel->getString(), "4");
    std::ifstream file(storeFile);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, "get_Hints=4\n");
}

TEST_F(StoredHints, SurviveARestartOfTheProgram) {
    {
        // The inner scope destroys the first session before the second one opens the same store
        // file. Two hints take the stored 5 down to 3.
        SearchSession first(options());
        first.start();
        SearchScene* s = first.open(7);
        ASSERT_NE(s, nullptr);
        first.tapNode(s->hintButton);
        first.tapNode(s->hintButton);
        ASSERT_EQ(HINTS, 3);
    }
    SearchSession second(options());
    second.start();
    EXPECT_EQ(HINTS, 3);
    SearchScene* s = second.open(7);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->hintCountLabel->getString(), "3");
}

TEST_F(SearchTest, TheMusicSwitchTurnsBothVolumesOffAndOn) {
    SearchScene* s = run.open(8);
    ASSERT_NE(s, nullptr);
    engine::AudioEngine& audio = run.engine().audio();
    ASSERT_EQ(MUSIC, 1);
    size_t before = run.mark();
    run.tapNode(s->musicButton);
    EXPECT_EQ(s->musicButton->getTexture(), "level_mute.png");
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(MUSIC, 0);
    // The switch silences the music by volume alone; playback goes on, so switching back needs no
    // restart.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    Lines log = run.since(before, "log");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "clicked sound button");

    before = run.mark();
    run.tapNode(s->musicButton);
    EXPECT_EQ(s->musicButton->getTexture(), "level_MUSIC.png");
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(MUSIC, 1);
    log = run.since(before, "log");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "clicked sound button");
}

// The chosen point lies in the music button but outside every other node a touch is tested
// against. The touch therefore works the switch and then also counts as a miss, taking the score
// from 0 to -5.
TEST_F(SearchTest, AMusicTouchOutsideTheHudAlsoCostsTheMissPenalty) {
    SearchScene* s = run.open(9);
    ASSERT_NE(s, nullptr);
    const auto p = SearchSession::pointIn(s->musicButton, SearchSession::testedNodes(s, s->musicButton));
    ASSERT_TRUE(p.has_value());
    const size_t before = run.mark();
    run.tap(*p);
    // The whole trace is compared, so order matters: the volumes are already 0 when the
    // wrong-touch effect is requested, and the request is logged all the same.
    EXPECT_EQ(run.since(before), (Lines{"log clicked sound button", "audio music-volume 0", "audio effects-volume 0",
                                        "audio effect Wrong.mp3", "log faluse no objects found", "log score1 is -5"}));
    EXPECT_EQ(Score1, -5);
}

TEST_F(SearchTest, TheNextLevelAppliesTheSwitchedOffMusic) {
    SearchScene* s = run.open(10);
    ASSERT_NE(s, nullptr);
    run.tapNode(s->musicButton);
    ASSERT_EQ(MUSIC, 0);
    // A different level makes a new scene, which has to take its button picture and both volumes
    // from MUSIC.
    SearchScene* next = run.open(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->musicButton->getTexture(), "level_mute.png");
    EXPECT_EQ(run.engine().audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(run.engine().audio().getEffectsVolume(), 0.0f);
    // One tap must turn the sound on again, which shows that the new scene started from the off
    // state.
    run.tapNode(next->musicButton);
    EXPECT_EQ(run.engine().audio().getEffectsVolume(), 1.0f);
}

}  // namespace
}  // namespace searchtest
