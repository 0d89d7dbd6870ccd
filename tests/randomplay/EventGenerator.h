#pragma once
// Makes random play's events: one gesture at a time (a tap, a drag, a long
// press, several fingers at once, a cancelled touch, a stray event, a wait,
// going to the background and back, a state line, a screenshot), as the
// detective program's script commands. Most touches are aimed at what the
// scene plan names; the rest land anywhere, on box edges, or outside the
// window. Everything comes from the one seeded generator, so a seed always
// gives the same events for the same game.
//
// Coordinates are whole or quarter points, exact in binary and in decimal, so
// a written-out script reads back to the very same touches.

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "host/desktop/Script.h"
#include "tests/randomplay/ScenePlan.h"

namespace randomplay {

class EventGenerator {
public:
    // screenshotFile empty: no screenshots.
    EventGenerator(std::uint64_t seed, engine::Size window, std::string screenshotFile = {});

    // The commands of the next gesture, aimed by the plan of the running scene.
    std::vector<host::ScriptCommand> next(const ScenePlan& plan);

    bool inBackground() const { return background_; }
    std::mt19937_64& random() { return rng_; }

private:
    using Commands = std::vector<host::ScriptCommand>;

    double uniform(double low, double high);
    long between(long low, long high);  // inclusive
    bool chance(double p);
    size_t pick(const std::vector<double>& weights);

    engine::Point inside(const engine::Rect& box);
    engine::Point onEdge(const engine::Rect& box);
    engine::Point anywhere();
    engine::Point outside();
    engine::Point aimedPoint(const ScenePlan& plan);
    engine::Point somePoint(const ScenePlan& plan);
    int fingerId();

    void touch(Commands& out, host::ScriptCommand::Kind kind, int id, engine::Point at);
    void pause(Commands& out, long frames);

    void tap(Commands& out, engine::Point at);
    void drag(Commands& out, engine::Point from, engine::Point to, bool cancelAtEnd);
    void longPress(Commands& out, const ScenePlan& plan);
    void fingers(Commands& out, const ScenePlan& plan);
    void cancelled(Commands& out, const ScenePlan& plan);
    void stray(Commands& out, const ScenePlan& plan);
    void wait(Commands& out, const ScenePlan& plan);
    void longWait(Commands& out);
    void backgroundAndBack(Commands& out);

    std::mt19937_64 rng_;
    engine::Size window_;
    std::string screenshotFile_;
    std::set<int> held_;  // touch ids begun and not yet ended or cancelled
    bool background_ = false;
};

}  // namespace randomplay
