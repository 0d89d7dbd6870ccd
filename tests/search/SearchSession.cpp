/*
 * Drives a host session one frame at a time for the search tests and reads back what it did from
 * the engine's trace. A test starts the session, opens a level, takes a mark, acts, and then asks
 * for the lines written since that mark. Touch points come from the table of object positions or
 * from searches over the nodes' bounding boxes. Probes add a listener in front of a layer and
 * count the touches that reach it.
 */
#include "tests/search/SearchSession.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/common/SceneChange.h"

namespace searchtest {

// Indexed by level - 1, then by object from 0, so level 1's first object is at {927, 233}. Levels
// 2 and 7 share one set of points, and so do levels 6 and 9; a change to one row may be needed in
// its twin.
const engine::Point kArtworkPoints[kSearchLevelCount][kObjectsPerLevel] = {
    {{927, 233}, {643, 401}, {544, 377}, {721, 443}, {480, 237}, {67, 292}, {345, 221}, {610, 260}, {549, 190}, {291, 330}},
    {{662, 335}, {507, 224}, {807, 254}, {582, 363}, {177, 290}, {318, 281}, {142, 435}, {899, 420}, {384, 421}, {447, 263}},
    {{840, 240}, {59, 422}, {596, 473}, {192, 600}, {243, 460}, {81, 594}, {613, 507}, {830, 390}, {600, 285}, {360, 372}},
    {{624, 560}, {195, 442}, {470, 333}, {821, 422}, {616, 525}, {690, 263}, {375, 420}, {768, 300}, {600, 285}, {596, 460}},
    {{183, 577}, {819, 592}, {260, 300}, {830, 380}, {112, 400}, {650, 422}, {600, 311}, {261, 424}, {416, 270}, {500, 330}},
    {{773, 340}, {772, 520}, {260, 300}, {470, 440}, {900, 400}, {111, 370}, {393, 375}, {190, 580}, {560, 380}, {860, 253}},
    {{662, 335}, {507, 224}, {807, 254}, {582, 363}, {177, 290}, {318, 281}, {142, 435}, {899, 420}, {384, 421}, {447, 263}},
    {{666, 232}, {314, 377}, {73, 382}, {890, 350}, {499, 635}, {470, 277}, {690, 260}, {170, 290}, {380, 260}, {260, 208}},
    {{773, 340}, {772, 520}, {260, 300}, {470, 440}, {900, 400}, {111, 370}, {393, 375}, {190, 580}, {560, 380}, {860, 253}},
    {{700, 340}, {195, 502}, {800, 425}, {875, 410}, {750, 175}, {550, 380}, {350, 332}, {973, 375}, {591, 600}, {280, 285}},
};

namespace {

// Level and object are joined as text, so 3 and 5 give "35". Level 6, object 4 is the exception:
// it uses the key of level 4, object 4.
std::string pictureKey(int level, int object) {
    if (level == 6 && object == 4) return "44";
    return std::to_string(level) + std::to_string(object);
}

// A line without a space becomes an empty string. Otherwise what remains starts with the channel
// name, such as audio or store.
std::string dropFirstWord(const std::string& line) {
    const size_t space = line.find(' ');
    return space == std::string::npos ? std::string() : line.substr(space + 1);
}

}  // namespace

std::string objectPictureFor(int level, int object) { return "objlv" + pictureKey(level, object) + ".png"; }
std::string iconPictureFor(int level, int object) { return "smlobjlv" + pictureKey(level, object) + ".png"; }

SearchSession::SearchSession(host::SessionOptions options) : session_(std::move(options)) {}

void SearchSession::start() {
    session_.start();
    session_.frame();
}

// Levels count from 1; at() throws for a number outside the list. The change is made in the next
// frame, so scene() is asked only after one has run.
SearchScene* SearchSession::open(int level) {
    game::changeScene(searchLevels.at(static_cast<size_t>(level - 1)).restart(), 0);
    session_.frame();
    return scene();
}

// The mark is the current line count, and so the index of the next line to be written.
size_t SearchSession::mark() { return session_.engine().trace().lines().size(); }

Lines SearchSession::since(size_t mark) {
    const auto& lines = session_.engine().trace().lines();
    Lines out;
    for (size_t i = mark; i < lines.size(); ++i) out.push_back(dropFirstWord(lines[i]));
    return out;
}

Lines SearchSession::since(size_t mark, const std::string& channel) {
    Lines out;
    // The space after the channel keeps a longer name with the same beginning from matching.
    // "audio effect Wrong.mp3" comes back as "effect Wrong.mp3".
    for (const std::string& line : since(mark))
        if (line.rfind(channel + " ", 0) == 0) out.push_back(line.substr(channel.size() + 1));
    return out;
}

std::optional<engine::Point> SearchSession::pointIn(const engine::Node* inside,
                                                    const std::vector<const engine::Node*>& outside) {
    const auto clear = [&](engine::Point p) {
        if (!inside->getBoundingBox().containsPoint(p)) return false;
        for (const engine::Node* other : outside)
            if (other->getBoundingBox().containsPoint(p)) return false;
        return true;
    };
    const engine::Point centre = inside->getPosition();
    // The node's position is tried first, then a grid with steps of 2 from the box's minimum
    // corner. A gap narrower than the step can be missed, and the result is then empty.
    if (clear(centre)) return centre;
    const engine::Rect box = inside->getBoundingBox();
    for (float y = box.minY(); y <= box.maxY(); y += 2)
        for (float x = box.minX(); x <= box.maxX(); x += 2)
            if (clear({x, y})) return engine::Point{x, y};
    return std::nullopt;
}

std::vector<const engine::Node*> SearchSession::testedNodes(SearchScene* s, const engine::Node* except) {
    std::vector<const engine::Node*> nodes{s->panelSprite, s->timeIcon,       s->scoreIcon,  s->pauseButton,
                                           s->hintButton,  s->hintCountLabel, s->musicButton};
    for (const engine::Sprite* object : s->hiddenObject) nodes.push_back(object);
    // Lets a caller look for a point inside this node that is outside all the others.
    std::erase(nodes, except);
    return nodes;
}

std::optional<engine::Point> SearchSession::emptyPoint(SearchScene* s) {
    const std::vector<const engine::Node*> tested = testedNodes(s);
    // Scans from y 700 downwards, and in each row from x 20 to 1000, returning the first point
    // outside every tested box.
    for (float y = 700; y >= 160; y -= 7)
        for (float x = 20; x <= 1000; x += 7) {
            bool free = true;
            for (const engine::Node* node : tested) free = free && !node->getBoundingBox().containsPoint({x, y});
            if (free) return engine::Point{x, y};
        }
    return std::nullopt;
}

Probe SearchSession::attachProbe(engine::Node* layer) {
    // Each counter has its own allocation, so its address holds when the vector grows. The session
    // owns it; the listener and the Probe only borrow it.
    probeCounts_.push_back(std::make_unique<int>(0));
    int* count = probeCounts_.back().get();
    // In front of every child of the layer, so it is offered each touch first.
    engine::Node* front = layer->addChild(std::make_unique<engine::Node>(), 1000000);
    auto listener = engine::TouchListener::create();
    // Together with the true returned below, this keeps a counted touch from reaching listeners
    // behind the probe.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [count](engine::Touch*, engine::Event*) {
        ++*count;
        return true;
    };
    Probe probe;
    probe.began = count;
    probe.listener =
        session_.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), front);
    return probe;
}

// Taps the first count objects in table order without running frames in between. count may be at
// most kObjectsPerLevel, as the index is not checked.
void SearchSession::findObjects(int level, int count) {
    for (int k = 0; k < count; ++k) tap(kArtworkPoints[level - 1][k]);
}

std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

}  // namespace searchtest
