/*
 * Ties each file name to the scenario meant to load it, and supplies that scenario's input script,
 * starting store and expected last state. `assignScenarios` collects names from the lists here and
 * from the game's level tables into a map, then looks up the manifest's files in it. The scripts
 * are taps at fixed screen positions with waits between them, so they depend on the layout and
 * timing of the scenes. Level numbers run from 1, the tables' indexes from 0.
 */
#include "tests/assetsweep/SweepTable.h"

#include <cstdio>
#include <map>
#include <set>

#include "game/arrest/ArrestTable.h"
#include "game/evidence/EvidenceTable.h"
#include "game/search/SearchTable.h"

namespace assetsweep {
namespace {

constexpr int kLevels = 10;

// Files every level shares, by the scenario that first uses them.
const char* const kTitleFiles[] = {"mainscreen_bg.png", "title.png",      "Character.png",  "play.png",
                                   "Type.png",          "level_music.png", "level_mute.png", "Mainscreen.mp3",
                                   "Button.mp3"};
const char* const kSelectFiles[] = {"select_bg.png", "select_stiker.png", "next.png", "previous.png",
                                    "Button_press.mp3"};
const char* const kSearchFiles[] = {
    "panal.png",         "hint_symbol.png",     "hint_stiker.png",    "level_time.png",   "level_score.png",
    "level_pause.png",   "level_MUSIC.png",     "pause_stiker11.png", "pause_stiker22.png", "pause_play.png",
    "pause_reset.png",   "pause_home.png",      "game_over_bg.png",   "game_over_stiker.png", "gameover_home.png",
    "gameover_restart.png", "Wrong.mp3",        "Right.mp3",          "Hints.mp3",        "color_star.plist",
    "color_star1.plist", "fonts/Marker Felt.ttf"};
const char* const kPlayThroughFiles[] = {"Lab_bg.png",         "Popup_bg.png",       "Magnify.png",
                                         "star_lbl.png",       "Jail_Bg.png",        "Jail.png",
                                         "comltlvl_bg1.png",   "comltlvl_stiker.png", "comltlvl_home.png",
                                         "comltlvl_reset.png", "comltlvl_next.png",  "comltlvl_star1.png",
                                         "Level complete.mp3"};

// The level buttons where they stand on their page (levels 6..10 after the
// next-page button has slid page 2 in).
const int kLevelButton[kLevels][2] = {{170, 460}, {512, 460}, {855, 460}, {320, 170}, {712, 170},
                                      {180, 460}, {515, 460}, {845, 460}, {340, 170}, {700, 170}};

// %g writes whole numbers without a decimal point: 855 and 460 give `tap 855 460`.
std::string tap(float x, float y) {
    char line[64];
    std::snprintf(line, sizeof line, "tap %g %g\n", static_cast<double>(x), static_cast<double>(y));
    return line;
}

// Goes from the title through level select into the level. For level 6 the page step is added:
// `tap 930 160`, a wait of 0.6 for the page to slide in, then `tap 180 460` from the sixth row of
// the button table.
std::string toLevel(int level) {
    std::string script = "frames 61\n" + tap(509, 231) + "wait 2\n";
    if (level > 5) script += tap(930, 160) + "wait 0.6\n";
    script += tap(static_cast<float>(kLevelButton[level - 1][0]), static_cast<float>(kLevelButton[level - 1][1]));
    return script + "wait 1.2\n";
}

// `count` must not exceed the points that a level's row holds; the scripts ask for 9 or 10.
std::string findObjects(int level, int count) {
    std::string script;
    const SearchLevelRow& row = searchLevels.at(static_cast<size_t>(level - 1));
    for (int k = 0; k < count; ++k) script += tap(row.objectPoints[k].x, row.objectPoints[k].y);
    return script;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string scenarioName(const Scenario& s) {
    switch (s.kind) {
        case ScenarioKind::Title: return "title";
        case ScenarioKind::Select: return "level select";
        case ScenarioKind::Search: return "search of level " + std::to_string(s.level);
        case ScenarioKind::PlayThrough: return "play-through of level " + std::to_string(s.level);
    }
    return "?";
}

std::string scriptFor(const Scenario& s) {
    switch (s.kind) {
        case ScenarioKind::Title:
            // The music button off and on again, then play.
            return "frames 61\n" + tap(492, 80) + tap(492, 80) + tap(509, 231) + "wait 2\nstate\n";
        case ScenarioKind::Select:
            // The tap at 930 goes to the second page and the one at 100 comes back, so the run
            // ends in level select, as `goalFor` expects.
            return "frames 61\n" + tap(509, 231) + "wait 2\n" + tap(930, 160) + "wait 0.6\n" + tap(100, 160) +
                   "wait 0.6\nstate\n";
        // One object fewer is found than in a play-through, so the level stays unfinished and its
        // clock can run out; `goalFor` expects the same level after the restart.
        case ScenarioKind::Search:
            // Nine finds, a hint, the music off and on, a miss, the pause board
            // and play on, the clock run out, and a restart from game over.
            return toLevel(s.level) + findObjects(s.level, 9) + tap(520, 77) + tap(390, 141) + tap(390, 141) +
                   tap(10, 700) + tap(645, 141) + tap(250, 360) + "wait 125\n" + tap(725, 365) + "wait 0.5\nstate\n";
        case ScenarioKind::PlayThrough:
            // Every find, the evidence drag, the next button, the results board's next level.
            return toLevel(s.level) + findObjects(s.level, 10) +
                   "wait 1.6\ndown 1 759 164\nmove 1 700 250\nmove 1 600 350\nmove 1 549 421\nup 1 549 421\n"
                   "wait 8.1\n" +
                   tap(927, 97) + "wait 3.6\n" + tap(570, 300) + "wait 1.2\nstate\n";
    }
    return {};
}

std::string storeTextFor(const Scenario&) { return "get_Hints=3\n"; }

// The closing space keeps level numbers apart: `state scene=Level1 ` is no prefix of a line about
// Level10. A play-through must end one level further, so level 4 expects Level5, while level 10
// has no next one and expects HelloWorld.
std::string goalFor(const Scenario& s) {
    switch (s.kind) {
        case ScenarioKind::Title:
        case ScenarioKind::Select: return "state scene=select_Screen ";
        case ScenarioKind::Search: return "state scene=Level" + std::to_string(s.level) + " ";
        case ScenarioKind::PlayThrough:
            return s.level == kLevels ? "state scene=HelloWorld " : "state scene=Level" + std::to_string(s.level + 1) + " ";
    }
    return {};
}

// These names must match the group strings in `assignScenarios` letter for letter. Both use
// `twoDigits`, which gives `search03` for level 3 and `search10` for level 10. The main program
// refuses a group that is not in this list, even if files belong to it.
std::vector<std::string> sweepGroups() {
    std::vector<std::string> groups = {"title", "select"};
    for (int level = 1; level <= kLevels; ++level) groups.push_back("search" + twoDigits(level));
    groups.push_back("search-common");
    groups.push_back("evidence-arrest");
    return groups;
}

// `entries` and `unused` follow the manifest's order, and a name listed twice gives two entries;
// `unlisted` follows the map's sorted order. Names are added to the two output lists without
// clearing them.
std::vector<SweepEntry> assignScenarios(const std::vector<PackFile>& files, std::vector<std::string>& unused,
                                        std::vector<std::string>& unlisted) {
    struct Use {
        Scenario scenario;
        std::string group;
    };
    std::map<std::string, Use> uses;
    // The first use of a file wins: the table is filled in the order of play.
    const auto use = [&uses](const std::string& name, Scenario scenario, std::string group) {
        // try_emplace leaves an existing name as it is, so the order of the loops below decides. A
        // picture owned by levels 2 and 5 is swept in `search02`.
        uses.try_emplace(name, Use{scenario, std::move(group)});
    };
    for (const char* name : kTitleFiles) use(name, {ScenarioKind::Title, 0}, "title");
    for (const char* name : kSelectFiles) use(name, {ScenarioKind::Select, 0}, "select");
    for (int level = 1; level <= kLevels; ++level)
        use("Level" + std::to_string(level) + ".png", {ScenarioKind::Select, 0}, "select");
    // Shared search files are tried in level 1 only. This loop must stay ahead of the level loop,
    // or a level whose row names one of them would claim it.
    for (const char* name : kSearchFiles) use(name, {ScenarioKind::Search, 1}, "search-common");
    for (int level = 1; level <= kLevels; ++level) {
        const SearchLevelRow& row = searchLevels.at(static_cast<size_t>(level - 1));
        const Scenario search{ScenarioKind::Search, level};
        const std::string group = "search" + twoDigits(level);
        use(row.levelPicture, search, group);
        for (size_t k = 0; k < kObjectsPerLevel; ++k) {
            use(row.objectPictures[k].c_str(), search, group);
            use(row.iconPictures[k].c_str(), search, group);
        }
    }
    for (const char* name : kPlayThroughFiles) use(name, {ScenarioKind::PlayThrough, 1}, "evidence-arrest");
    for (int level = 1; level <= kLevels; ++level) {
        const Scenario through{ScenarioKind::PlayThrough, level};
        use(game::evidenceLevels.at(static_cast<size_t>(level - 1)).evidencePicture, through, "evidence-arrest");
        use(game::arrestLevels.at(static_cast<size_t>(level - 1)).criminalPicture, through, "evidence-arrest");
    }

    std::vector<SweepEntry> entries;
    std::set<std::string> listed;
    for (const PackFile& file : files) {
        listed.insert(file.name);
        const auto found = uses.find(file.name);
        if (found == uses.end())
            unused.push_back(file.name);
        else
            entries.push_back({file, found->second.scenario, found->second.group});
    }
    for (const auto& [name, u] : uses)
        if (!listed.contains(name)) unlisted.push_back(name);
    return entries;
}

}  // namespace assetsweep
