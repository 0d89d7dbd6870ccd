#pragma once
// Which scene each file of the pack is first used in, and the headless script
// that gets there and uses it: the title's files in a few frames and its two
// buttons; level select's on its two pages; a level's own search files by
// opening that level, finding objects, spending a hint, switching the music
// off and on, missing once, pausing and playing on, letting the clock run out
// and restarting; evidence and arrest files by playing the level through to
// the next one. The files a level owns come from the game's own level tables;
// the files every level shares are listed here.
//
// Each scenario ends with a `state` line: seeing `goal` in it shows the run
// went on to the end with the file changed.

#include <string>
#include <vector>

#include "tests/assetsweep/Manifest.h"

namespace assetsweep {

enum class ScenarioKind { Title, Select, Search, PlayThrough };

struct Scenario {
    ScenarioKind kind = ScenarioKind::Title;
    int level = 0;  // 1..10 for Search and PlayThrough
};

std::string scenarioName(const Scenario& scenario);
std::string scriptFor(const Scenario& scenario);
// The store the run starts with (hints to spend).
std::string storeTextFor(const Scenario& scenario);
// The start of the final state line's text: "state scene=Level4 ".
std::string goalFor(const Scenario& scenario);

struct SweepEntry {
    PackFile file;
    Scenario scenario;
    std::string group;  // the CTest test that sweeps it
};

// The manifest's files with their scenarios. A file no scenario uses goes to
// `unused`; a file the table names that the manifest lacks goes to `unlisted`.
std::vector<SweepEntry> assignScenarios(const std::vector<PackFile>& files, std::vector<std::string>& unused,
                                        std::vector<std::string>& unlisted);

// "title", "select", "search01" .. "search10", "search-common", "evidence-arrest".
std::vector<std::string> sweepGroups();

}  // namespace assetsweep
