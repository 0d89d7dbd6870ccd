/*
 * Turns random draws into short lists of script commands, one gesture per call of next(). next()
 * weighs the gestures by what the scene plan offers, picks one, and hands the list to that
 * gesture's method, which chooses points and finger ids and appends touches and pauses. Two pieces
 * of state outlive a call: held_, the fingers left down, which stray() uses, and background_,
 * which makes next() favour a return to the foreground. Each draw advances the shared generator,
 * so adding, removing or reordering one changes all that follows for a given seed.
 */
#include "tests/randomplay/EventGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace randomplay {
namespace {

using Kind = host::ScriptCommand::Kind;

// Whole or quarter points only: exact as floats and as decimal text.
float quarter(double value) { return static_cast<float>(std::round(value * 4.0) / 4.0); }

engine::Point quartered(double x, double y) { return {quarter(x), quarter(y)}; }

// What the next gesture is, by weight.
enum Gesture {
    // The values index the weights in next(), and GestureCount gives that table its size, so it
    // has to stay last.
    AimedTap, AnyTap, EdgeTap, OutsideTap, LooseDrag, PlayingDrag, LongPress, Fingers, Cancelled, Stray,
    Wait, LongWait, Background, State, Screenshot, GestureCount
};

}  // namespace

EventGenerator::EventGenerator(std::uint64_t seed, engine::Size window, std::string screenshotFile)
    : rng_(seed), window_(window), screenshotFile_(std::move(screenshotFile)) {}

double EventGenerator::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng_);
}

long EventGenerator::between(long low, long high) { return std::uniform_int_distribution<long>(low, high)(rng_); }

bool EventGenerator::chance(double p) { return uniform(0, 1) < p; }

// Draws a number below the total and walks the list, subtracting each weight passed. With weights
// 40, 8 and 3 and a draw of 45, the first is passed, leaving 5, which is under 8, so the result is
// 1. An entry of zero weight is not chosen while another has some; an empty list gives 0, so
// callers that index with the result need a non-empty list.
size_t EventGenerator::pick(const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double r = uniform(0, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) return i;
        r -= weights[i];
    }
    // Rounding at the top end: the last choice with any weight.
    for (size_t i = weights.size(); i-- > 0;)
        if (weights[i] > 0) return i;
    return 0;
}

engine::Point EventGenerator::inside(const engine::Rect& box) {
    // The distribution needs its low end no higher than its high end; max() keeps that true for a
    // box whose maximum lies below its minimum, which then yields its minimum edge.
    return quartered(uniform(box.minX(), std::max(box.minX(), box.maxX()) + 1e-9),
                     uniform(box.minY(), std::max(box.minY(), box.maxY()) + 1e-9));
}

engine::Point EventGenerator::onEdge(const engine::Rect& box) {
    // On an edge, a corner, or a quarter point either side of one.
    const double nudge = static_cast<double>(between(-1, 1)) * 0.25;
    const engine::Point in = inside(box);
    // Four of the five equal cases take one side, shifted by the nudge, with the other coordinate
    // from within the box; a left side at 10 gives x of 9.75, 10 or 10.25. The fifth takes an
    // exact corner and ignores the nudge.
    switch (between(0, 4)) {
        case 0: return quartered(box.minX() + nudge, in.y);
        case 1: return quartered(box.maxX() + nudge, in.y);
        case 2: return quartered(in.x, box.minY() + nudge);
        case 3: return quartered(in.x, box.maxY() + nudge);
        default: return quartered(chance(0.5) ? box.minX() : box.maxX(), chance(0.5) ? box.minY() : box.maxY());
    }
}

// Whole points with both ends included: a window 320 wide gives x from 0 to 320, so the far edge
// itself can be hit.
engine::Point EventGenerator::anywhere() {
    return {static_cast<float>(between(0, static_cast<long>(window_.width))),
            static_cast<float>(between(0, static_cast<long>(window_.height)))};
}

engine::Point EventGenerator::outside() {
    const engine::Point in = anywhere();
    const auto low = [this] { return static_cast<float>(-between(1, 3000)); };
    const auto high = [this](float side) { return side + static_cast<float>(between(1, 3000)); };
    // The first four cases leave the window over one side and keep the other coordinate within it,
    // the next two leave past opposite corners, and the last goes a million points out on both
    // axes.
    switch (between(0, 6)) {
        case 0: return {low(), in.y};
        case 1: return {high(window_.width), in.y};
        case 2: return {in.x, low()};
        case 3: return {in.x, high(window_.height)};
        case 4: return {low(), low()};
        case 5: return {high(window_.width), high(window_.height)};
        default: return {chance(0.5) ? -1e6f : 1e6f, chance(0.5) ? -1e6f : 1e6f};
    }
}

// Chooses a target in proportion to its weight, then a point within it, or on its edge 12 times in
// 100. The plan must have at least one tap target, which somePoint() checks and next() ensures
// through a zero weight.
engine::Point EventGenerator::aimedPoint(const ScenePlan& plan) {
    std::vector<double> weights;
    for (const Aim& a : plan.taps) weights.push_back(a.weight);
    const Aim& chosen = plan.taps[pick(weights)];
    return chance(0.88) ? inside(chosen.box) : onEdge(chosen.box);
}

// With targets in the plan, about 70% of points are aimed, 27% fall anywhere in the window and 3%
// outside it; without targets the split is 90 to 10.
engine::Point EventGenerator::somePoint(const ScenePlan& plan) {
    if (!plan.taps.empty() && chance(0.7)) return aimedPoint(plan);
    return chance(0.9) ? anywhere() : outside();
}

// Mostly the ordinary ids 1 to 5. The other 3% is shared equally by 0, the largest int and ids
// from 6 to 1000.
int EventGenerator::fingerId() {
    if (chance(0.97)) return static_cast<int>(between(1, 5));
    switch (between(0, 2)) {
        case 0: return 0;
        case 1: return INT_MAX;
        default: return static_cast<int>(between(6, 1000));
    }
}

// Gestures send their single touches through here so that held_ follows what the script has begun
// and ended. A repeated Down, or an Up for a finger that is not held, leaves the set as it was.
void EventGenerator::touch(Commands& out, Kind kind, int id, engine::Point at) {
    host::ScriptCommand c;
    c.kind = kind;
    c.touchId = id;
    c.x = at.x;
    c.y = at.y;
    out.push_back(c);
    if (kind == Kind::Down)
        held_.insert(id);
    else if (kind == Kind::Up || kind == Kind::Cancel)
        held_.erase(id);
}

void EventGenerator::pause(Commands& out, long frames) {
    // Zero adds no command, so a caller drawing from 0 upwards sometimes puts two touches in the
    // same frame.
    if (frames <= 0) return;
    host::ScriptCommand c;
    c.kind = Kind::Frames;
    c.frames = frames;
    out.push_back(c);
}

void EventGenerator::tap(Commands& out, engine::Point at) {
    if (chance(0.8)) {
        host::ScriptCommand c;
        c.kind = Kind::Tap;
        c.x = at.x;
        c.y = at.y;
        out.push_back(c);
        // A Tap command carries no id here and is booked as finger 1, which counts as up
        // afterwards even if an earlier gesture left it down.
        held_.erase(1);
        return;
    }
    // A tap spread over frames, by any finger.
    const int id = fingerId();
    touch(out, Kind::Down, id, at);
    pause(out, between(0, 3));
    touch(out, Kind::Up, id, at);
}

void EventGenerator::drag(Commands& out, engine::Point from, engine::Point to, bool cancelAtEnd) {
    const int id = chance(0.8) ? 1 : fingerId();
    touch(out, Kind::Down, id, from);
    const long steps = between(2, 8);
    engine::Point at = from;
    for (long i = 1; i <= steps; ++i) {
        pause(out, between(0, 2));
        const double t = static_cast<double>(i) / static_cast<double>(steps);
        // The last step has no jitter, so the drag ends on its target. From x 0 to 100 in four
        // steps, the moves land within about 3 points of 25, 50 and 75, then on 100.
        const double jitter = i == steps ? 0 : 3;
        at = quartered(from.x + (to.x - from.x) * t + uniform(-jitter, jitter),
                       from.y + (to.y - from.y) * t + uniform(-jitter, jitter));
        touch(out, Kind::Move, id, at);
    }
    pause(out, between(0, 1));
    touch(out, cancelAtEnd ? Kind::Cancel : Kind::Up, id, at);
}

void EventGenerator::longPress(Commands& out, const ScenePlan& plan) {
    const int id = chance(0.8) ? 1 : fingerId();
    engine::Point at = somePoint(plan);
    touch(out, Kind::Down, id, at);
    pause(out, between(30, 200));
    // Some presses slip by up to 4 points on each axis while held, so a hold is also tried with a
    // small movement in it.
    if (chance(0.3)) {
        at = quartered(at.x + uniform(-4, 4), at.y + uniform(-4, 4));
        touch(out, Kind::Move, id, at);
        pause(out, between(0, 30));
    }
    touch(out, chance(0.9) ? Kind::Up : Kind::Cancel, id, at);
}

void EventGenerator::fingers(Commands& out, const ScenePlan& plan) {
    // Shuffling all five ids and cutting the list gives two to five different fingers. From here
    // ids[k] and at[k] belong together, at[k] being where that finger was last put.
    std::vector<int> ids = {1, 2, 3, 4, 5};
    std::shuffle(ids.begin(), ids.end(), rng_);
    ids.resize(static_cast<size_t>(between(2, 5)));
    std::vector<engine::Point> at;
    for (int id : ids) {
        at.push_back(somePoint(plan));
        touch(out, Kind::Down, id, at.back());
        pause(out, between(0, 1));
    }
    const long rounds = between(0, 6);
    for (long r = 0; r < rounds; ++r) {
        const size_t k = static_cast<size_t>(between(0, static_cast<long>(ids.size()) - 1));
        at[k] = quartered(at[k].x + uniform(-30, 30), at[k].y + uniform(-30, 30));
        touch(out, Kind::Move, ids[k], at[k]);
        pause(out, between(0, 2));
    }
    // The lifting order is shuffled through indexes, since shuffling ids itself would part each
    // finger from its position.
    std::vector<size_t> order(ids.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::shuffle(order.begin(), order.end(), rng_);
    for (size_t k : order) {
        const double r = uniform(0, 1);
        if (r < 0.05) continue;  // left down: a later gesture finds it still held
        // One draw decides each finger's end: below 0.05 it stays down, from there to 0.15 it is
        // cancelled, and otherwise it is lifted.
        touch(out, r < 0.15 ? Kind::Cancel : Kind::Up, ids[k], at[k]);
        pause(out, between(0, 1));
    }
}

void EventGenerator::cancelled(Commands& out, const ScenePlan& plan) {
    const int id = chance(0.8) ? 1 : fingerId();
    engine::Point at = somePoint(plan);
    touch(out, Kind::Down, id, at);
    const long moves = between(0, 3);
    for (long i = 0; i < moves; ++i) {
        pause(out, between(0, 2));
        at = quartered(at.x + uniform(-20, 20), at.y + uniform(-20, 20));
        touch(out, Kind::Move, id, at);
    }
    // One cancel in five comes from a freshly chosen point instead of the finger's last position.
    touch(out, Kind::Cancel, id, chance(0.8) ? at : somePoint(plan));
}

void EventGenerator::stray(Commands& out, const ScenePlan& plan) {
    int unheld = fingerId();
    // The redraws are limited because fingers 1 to 5 may all be held, and they make up nearly all
    // draws. After the eighth, the id is used even if it is held.
    for (int tries = 0; tries < 8 && held_.contains(unheld); ++tries) unheld = fingerId();
    switch (between(0, 4)) {
        case 0: touch(out, Kind::Move, unheld, somePoint(plan)); break;
        case 1: touch(out, Kind::Up, unheld, somePoint(plan)); break;
        case 2: touch(out, Kind::Cancel, unheld, somePoint(plan)); break;
        case 3:
            // A second begin for a finger that is down already.
            if (!held_.empty()) {
                touch(out, Kind::Down, *held_.begin(), somePoint(plan));
                break;
            }
            // With no finger down there is nothing to begin twice, so this becomes a plain begin
            // and end within one frame.
            [[fallthrough]];
        default: {
            const engine::Point at = somePoint(plan);
            touch(out, Kind::Down, unheld, at);
            touch(out, Kind::Up, unheld, at);
        }
    }
}

void EventGenerator::wait(Commands& out, const ScenePlan& plan) {
    // waitBias counts twice: it raises the weight of waiting in next(), and here it is the chance
    // of a wait of 20 to 240 frames in place of the general spread below.
    if (chance(plan.waitBias)) {
        pause(out, between(20, 240));
        return;
    }
    const double r = uniform(0, 1);
    long frames = 0;
    if (r < 0.2)
        frames = between(0, 2);
    else if (r < 0.55)
        frames = between(3, 30);
    else if (r < 0.85)
        frames = between(31, 180);
    else
        frames = between(181, 600);
    // A wait of no frames at all is a command too.
    host::ScriptCommand c;
    c.kind = Kind::Frames;
    c.frames = frames;
    out.push_back(c);
}

void EventGenerator::longWait(Commands& out) { pause(out, between(6000, 7800)); }

void EventGenerator::backgroundAndBack(Commands& out) {
    const auto send = [&out](Kind kind) {
        host::ScriptCommand c;
        c.kind = kind;
        out.push_back(c);
    };
    send(Kind::Background);
    if (chance(0.2)) send(Kind::Background);
    background_ = true;
    // Seven times in ten the script stays in the background when this gesture ends, and later
    // calls of next() bring it back.
    if (chance(0.3)) {
        send(Kind::Foreground);
        if (chance(0.2)) send(Kind::Foreground);
        background_ = false;
    }
}

std::vector<host::ScriptCommand> EventGenerator::next(const ScenePlan& plan) {
    Commands out;
    // While in the background, 60% of calls only return to the foreground. The rest go on to an
    // ordinary gesture, so touches and waits are also sent to a game in the background.
    if (background_ && chance(0.6)) {
        host::ScriptCommand c;
        c.kind = Kind::Foreground;
        out.push_back(c);
        if (chance(0.2)) out.push_back(c);
        background_ = false;
        return out;
    }
    const bool aimed = !plan.taps.empty();
    // Weights are relative and need not sum to 100. With targets, no drag, no wait bias, a stopped
    // clock, no screenshots and the game in front they total 95.03, so an aimed tap comes up about
    // 42% of the time. The zeros also guard the switch below, whose cases read plan.taps and
    // plan.drag without checking them.
    std::vector<double> weights(GestureCount, 0.0);
    weights[AimedTap] = aimed ? 40 : 0;
    weights[AnyTap] = 8;
    weights[EdgeTap] = aimed ? 3 : 0;
    weights[OutsideTap] = 3;
    weights[LooseDrag] = 6;
    weights[PlayingDrag] = plan.drag ? 25 : 0;
    weights[LongPress] = 4;
    weights[Fingers] = 4;
    weights[Cancelled] = 3;
    weights[Stray] = 1.5;
    weights[Wait] = 20 + 60 * plan.waitBias;
    weights[LongWait] = plan.clockRunning ? 0.6 : 0.03;
    weights[Background] = background_ ? 0 : 1.5;
    weights[State] = 1;
    weights[Screenshot] = screenshotFile_.empty() ? 0 : 0.05;

    switch (static_cast<Gesture>(pick(weights))) {
        case AimedTap: tap(out, aimedPoint(plan)); break;
        case AnyTap: tap(out, anywhere()); break;
        case EdgeTap: {
            std::vector<double> w;
            for (const Aim& a : plan.taps) w.push_back(a.weight);
            tap(out, onEdge(plan.taps[pick(w)].box));
            break;
        }
        case OutsideTap: tap(out, outside()); break;
        case LooseDrag: drag(out, somePoint(plan), somePoint(plan), chance(0.15)); break;
        case PlayingDrag: drag(out, inside(plan.drag->from), quartered(plan.drag->to.x, plan.drag->to.y), chance(0.1)); break;
        case LongPress: longPress(out, plan); break;
        case Fingers: fingers(out, plan); break;
        case Cancelled: cancelled(out, plan); break;
        case Stray: stray(out, plan); break;
        case Wait: wait(out, plan); break;
        case LongWait: longWait(out); break;
        case Background: backgroundAndBack(out); break;
        case State: {
            host::ScriptCommand c;
            c.kind = Kind::State;
            out.push_back(c);
            break;
        }
        case Screenshot: {
            host::ScriptCommand c;
            c.kind = Kind::Screenshot;
            c.file = screenshotFile_;
            out.push_back(c);
            break;
        }
        case GestureCount: break;
    }
    return out;
}

}  // namespace randomplay
