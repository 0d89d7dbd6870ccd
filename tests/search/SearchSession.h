#pragma once
// A headless run of the game with the real asset pack, opened on a search
// level, and the few things the search tests keep asking of it: what the
// trace said since a mark (without frame numbers), taps at nodes and at design
// points, points inside one box and outside others, and a probe listener that
// tells whether touches reach a scene.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"
#include "game/search/SearchLevels.h"
#include "game/search/SearchScene.h"
#include "host/session/GameSession.h"

namespace searchtest {

// Level N's hidden objects, objects 1 to 10, at the design points the level
// artwork was drawn for. The taps of the tests aim here, so the game's own
// table is checked against them, not against itself.
extern const engine::Point kArtworkPoints[kSearchLevelCount][kObjectsPerLevel];

// The picture names the artwork uses: "objlv"/"smlobjlv" + level + object,
// except level 6's fourth object, which is level 4's fourth.
std::string objectPictureFor(int level, int object);
std::string iconPictureFor(int level, int object);

// "CHANNEL TEXT" lines, the frame number dropped.
using Lines = std::vector<std::string>;

struct Probe {
    engine::TouchListener* listener = nullptr;
    int* began = nullptr;
};

class SearchSession {
public:
    explicit SearchSession(host::SessionOptions options = {});

    host::GameSession& session() { return session_; }
    engine::Engine& engine() { return session_.engine(); }

    // Launch and the first frame: the title scene runs.
    void start();
    // Replaces the running scene directly with search level `level` (1..10)
    // and runs the frame in which it enters.
    SearchScene* open(int level);
    SearchScene* scene() { return session_.runningLayerAs<SearchScene>(); }

    void frames(long n) { session_.frames(n); }
    void tap(engine::Point p) { session_.tap(p.x, p.y); }
    void tapNode(const engine::Node* node) { tap(node->getPosition()); }

    size_t mark();
    Lines since(size_t mark);
    // Only the lines of one channel ("audio", "log", "scene", "store"), the
    // channel name dropped too.
    Lines since(size_t mark, const std::string& channel);

    // A point of `inside`'s box that lies in none of the boxes of `outside`.
    static std::optional<engine::Point> pointIn(const engine::Node* inside,
                                                const std::vector<const engine::Node*>& outside);
    // A point of the level picture above the bar in no box the scene tests.
    static std::optional<engine::Point> emptyPoint(SearchScene* scene);
    // Every node the touch handler tests, but `except`.
    static std::vector<const engine::Node*> testedNodes(SearchScene* scene, const engine::Node* except = nullptr);

    // A swallowing listener on a new node in front of everything in `layer`,
    // counting the touches that begin on it.
    Probe attachProbe(engine::Node* layer);

    // Finds objects 1..count of level `level` by tapping their artwork points.
    void findObjects(int level, int count);

private:
    host::GameSession session_;
    std::vector<std::unique_ptr<int>> probeCounts_;
};

// A fixture that starts the game and can open a level.
class SearchTest : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    SearchSession run;
};

// The same body for every level, 1 to 10.
class EveryLevel : public SearchTest, public ::testing::WithParamInterface<int> {
protected:
    int level() const { return GetParam(); }
};

std::string levelName(const ::testing::TestParamInfo<int>& info);

}  // namespace searchtest
