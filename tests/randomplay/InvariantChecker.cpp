/*
 * Checks the running game against rules that must hold after each frame and each command, and
 * returns the first broken one as text, or nothing. begin() records the starting values;
 * afterwards the caller reports every frame to afterFrame() and every other command to
 * afterCommand(). Both take a new look at the scene manager, read the trace lines added since the
 * last call, then run the same checks in the same order, comparing with the values remembered from
 * before. A fault returns early and leaves later checks' remembered values behind, so results
 * after one are not reliable without a new begin().
 */
#include "tests/randomplay/InvariantChecker.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/Globals.h"
#include "game/arrest/ArrestScene.h"
#include "tests/randomplay/SceneClasses.h"

namespace randomplay {
namespace {

using Kind = host::ScriptCommand::Kind;

// Every node of the given scenes, sorted, for lookups by address only: a
// pointer that is not found may be dangling and is never followed.
class NodeSet {
public:
    void addTree(const engine::Scene* scene) {
        if (!scene) return;
        scene->forEachInDrawOrder([this](const engine::Node* n) { nodes_.push_back(n); });
    }
    // Has to follow the last addTree() and precede the first contains(), whose binary search needs
    // sorted addresses.
    void seal() { std::sort(nodes_.begin(), nodes_.end()); }
    bool contains(const engine::Node* n) const { return std::binary_search(nodes_.begin(), nodes_.end(), n); }

private:
    std::vector<const engine::Node*> nodes_;
};

bool isSearch(const engine::Scene* scene) {
    return scene && classifyScene(scene->getName()).family == Family::Search;
}

// Gives the first child of an arrest scene, or null when the scene is missing, empty, of another
// family, or its first child is of another type.
ArrestScene* arrestLayer(const engine::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return nullptr;
    if (classifyScene(scene->getName()).family != Family::Arrest) return nullptr;
    return dynamic_cast<ArrestScene*>(scene->getChildren().front().get());
}

std::string name(const engine::Scene* scene) { return scene ? scene->getName() : std::string("(none)"); }

std::string address(const void* p) { return engine::formatText("%p", p); }

// The first of `owners` outside `live`, described, or nothing.
std::optional<std::string> stray(const char* what, const std::vector<const engine::Node*>& owners,
                                 const NodeSet& live) {
    for (const engine::Node* owner : owners)
        if (!live.contains(owner))
            return std::string(what) + " of node " + address(owner) +
                   ", which is in no running, fading or coming scene (it outlived its scene)";
    return std::nullopt;
}

}  // namespace

InvariantChecker::InvariantChecker(host::GameSession& session, SceneCoverage& coverage)
    : session_(session), coverage_(coverage) {}

InvariantChecker::Seen InvariantChecker::look() const {
    const engine::SceneManager& scenes = session_.engine().sceneManager();
    return {scenes.getRunningScene(), scenes.getIncomingScene(), scenes.getPendingScene(), scenes.getWaitingScene()};
}

// Reads the whole trace from its first line, so the count of live scenes and the coverage include
// scenes entered earlier. The fault from that reading is dropped: only error lines added later are
// reported.
void InvariantChecker::begin() {
    traceRead_ = 0;
    liveScenes_ = 0;
    started_ = false;
    (void)readTrace();
    hints_ = HINTS;
    score_ = Score1;
    seen_ = look();
    frame_ = session_.frameCount();
}

std::optional<std::string> InvariantChecker::readTrace() {
    const std::vector<std::string>& lines = session_.engine().trace().lines();
    std::optional<std::string> fault;
    // The loop goes on after an error line, since stopping would miss enter and exit lines and
    // upset the scene count. Only the first error is kept.
    for (; traceRead_ < lines.size(); ++traceRead_) {
        const std::string& line = lines[traceRead_];
        // The channel stands between the first two spaces and the text follows the second. In "42
        // scene enter Foo" the channel is "scene" and the text "enter Foo", whose class name
        // starts at offset 6. Lines with fewer than two spaces are skipped.
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) continue;
        const std::string_view channel = std::string_view(line).substr(first + 1, second - first - 1);
        const std::string_view text = std::string_view(line).substr(second + 1);
        if (channel == "error" && !fault) fault = "an error line with the whole asset pack: " + line;
        if (channel != "scene") continue;
        if (text.starts_with("enter ")) {
            const std::string_view cls = text.substr(6);
            ++liveScenes_;
            coverage_.entered(cls);
            if (classifyScene(cls).family == Family::Search) enteredSearch_ = std::string(cls);
        } else if (text.starts_with("exit ")) {
            --liveScenes_;
        }
    }
    return fault;
}

std::optional<std::string> InvariantChecker::checkScenes(const Seen& now) const {
    if (!started_) return std::nullopt;
    if (!now.running) return "no scene is running";
    // During a fade the old scene has not exited and the new one has already entered, so both
    // count.
    const long expected = now.incoming ? 2 : 1;
    if (liveScenes_ != expected)
        return engine::formatText("the trace says %ld scenes run (enter minus exit lines), the manager holds %ld (%s)",
                                  liveScenes_, expected, session_.sceneName().c_str());
    const bool enabled = session_.engine().eventDispatcher().isEnabled();
    // Touches must be on exactly when no fade is running, so equal values are the fault.
    if (enabled == static_cast<bool>(now.incoming))
        return std::string(enabled ? "touches are on during the fade " : "touches are off with no fade running, in ") +
               session_.sceneName();
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkOwnership(const Seen& now) const {
    NodeSet live;
    live.addTree(now.running);
    live.addTree(now.incoming);
    // Scenes that are made but not yet running count as live too, so a timer or listener their
    // nodes already own is no fault.
    live.addTree(now.pending);
    live.addTree(now.waiting);
    live.seal();
    engine::Engine& engine = session_.engine();
    if (auto fault = stray("a timer", engine.scheduler().timerOwners(), live)) return fault;
    const std::vector<const engine::Node*> targets = engine.actionManager().actionTargets();
    if (auto fault = stray("an action", targets, live)) return fault;
    // Between frames the manager's count holds nothing already removed.
    if (engine.actionManager().count() != targets.size())
        return engine::formatText("the action manager counts %zu actions but holds %zu live ones",
                                  engine.actionManager().count(), targets.size());
    if (auto fault = stray("a touch listener", engine.eventDispatcher().listenerNodes(), live)) return fault;
    const auto& particles = engine.runningParticles();
    return stray("a particle effect",
                 std::vector<const engine::Node*>(particles.begin(), particles.end()), live);
}

std::optional<std::string> InvariantChecker::checkTouchesTaken(const Seen& now) const {
    // A scene that has asked for the next one is on its way out.
    if (!started_ || !now.running || now.incoming || now.pending || now.waiting) return std::nullopt;
    // An arrest scene may go without listeners until its results board is up; checkArrestBoards()
    // watches that this happens on time.
    if (ArrestScene* arrest = arrestLayer(now.running); arrest && !arrest->completeHomeMenu) return std::nullopt;
    NodeSet running;
    running.addTree(now.running);
    running.seal();
    // One listener on any node of the running scene is enough.
    for (const engine::Node* node : session_.engine().eventDispatcher().listenerNodes())
        if (running.contains(node)) return std::nullopt;
    return "the running scene " + name(now.running) + " takes no touches: no listener of any of its nodes";
}

std::optional<std::string> InvariantChecker::checkArrestBoards(const Seen& now, bool frame, bool countedTime) {
    // Dropping the counters of scenes that have left also keeps a later scene at the same address
    // from starting with old frames.
    std::erase_if(arrestFrames_, [&now](const auto& entry) {
        return entry.first != now.running && entry.first != now.incoming;
    });
    for (const engine::Scene* scene : {now.running, now.incoming}) {
        ArrestScene* arrest = arrestLayer(scene);
        if (!arrest) continue;
        // A scene seen for the first time starts at 0; for a known one the existing count is kept.
        const auto at = arrestFrames_.try_emplace(scene, 0).first;
        // The scene entering at the start of a frame counts that frame's time.
        if (frame && countedTime) ++at->second;
        const bool board = arrest->completeHomeMenu != nullptr;
        const bool due = at->second >= kArrestBoardFrames;
        // Both early and late are faults. Were the limit 100, the board would have to be absent at
        // 99 counted frames and present at 100.
        if (board != due)
            return engine::formatText("%s after %ld frames of play: the results board is %s (due after %ld)",
                                      name(scene).c_str(), at->second, board ? "up" : "not up",
                                      kArrestBoardFrames);
    }
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkHints(bool mayChange) {
    if (HINTS < 0) return engine::formatText("HINTS is %d", HINTS);
    if (HINTS == hints_) return std::nullopt;
    const int before = hints_;
    // The new value is remembered before it is judged, so one wrong change is not reported again
    // on the next call.
    hints_ = HINTS;
    if (!mayChange) return engine::formatText("HINTS went from %d to %d without a touch beginning", before, HINTS);
    // The only change accepted is a spend of one, such as 3 to 2, during a command that begins a
    // touch.
    if (HINTS != before - 1) return engine::formatText("HINTS went from %d to %d in one touch", before, HINTS);
    // The default of -1 cannot equal a valid count, so a missing key is reported like a wrong one.
    const int stored = session_.engine().store().getIntegerForKey("get_Hints", -1);
    if (stored != HINTS) return engine::formatText("HINTS is %d after a spend but the store holds %d", HINTS, stored);
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkScore(const Seen& before, const Seen& now, bool frame,
                                                        bool began) {
    const int was = score_;
    score_ = Score1;
    const int delta = Score1 - was;
    // A frame may not change the score at all, and it must be 0 in a frame whose trace shows a
    // search scene being entered.
    if (frame) {
        if (delta != 0) return engine::formatText("Score1 went from %d to %d in a frame", was, Score1);
        if (!enteredSearch_.empty() && Score1 != 0)
            return engine::formatText("Score1 is %d when %s starts", Score1, enteredSearch_.c_str());
        return std::nullopt;
    }
    // A search scene newly in the pending or waiting slot means this command made it. The score is
    // then expected to be back at 0, whatever it was before, so the size of the change is not
    // judged.
    const bool madeSearch = (now.pending != before.pending && isSearch(now.pending)) ||
                            (now.waiting != before.waiting && isSearch(now.waiting));
    if (madeSearch) {
        if (Score1 != 0)
            return engine::formatText("Score1 is %d right after a search scene was made", Score1);
        return std::nullopt;
    }
    if (delta == 0) return std::nullopt;
    // Only a touch beginning on a running search scene finds or misses.
    const bool searchTouched = began && isSearch(before.running) && !before.incoming;
    // From 20, one touch may lead to 30 or 15; 25 or 40 is a fault.
    if (searchTouched && (delta == 10 || delta == -5)) return std::nullopt;
    return engine::formatText("Score1 went from %d to %d in one event (%s)", was, Score1,
                              name(before.running).c_str());
}

std::optional<std::string> InvariantChecker::afterFrame(bool animating, bool countedTime) {
    const Seen before = seen_;
    const Seen now = look();
    seen_ = now;
    // In the background a frame does nothing: the launch's scene waits too.
    started_ = started_ || animating;
    // Cleared before readTrace() fills it, so checkScore() sees only a search scene entered since
    // the last call. readTrace() also has to come before checkScenes(), which uses its count of
    // live scenes.
    enteredSearch_.clear();
    const long frames = session_.frameCount();
    if (frames != frame_ + 1) return engine::formatText("a frame moved the frame count from %ld to %ld", frame_, frames);
    frame_ = frames;
    if (auto fault = readTrace()) return fault;
    if (auto fault = checkScenes(now)) return fault;
    if (auto fault = checkOwnership(now)) return fault;
    if (auto fault = checkTouchesTaken(now)) return fault;
    if (auto fault = checkArrestBoards(now, true, countedTime)) return fault;
    if (auto fault = checkHints(false)) return fault;
    return checkScore(before, now, true, false);
}

std::optional<std::string> InvariantChecker::afterCommand(const host::ScriptCommand& command) {
    const Seen before = seen_;
    const Seen now = look();
    seen_ = now;
    enteredSearch_.clear();
    // Commands other than frames must leave time alone, so a command that advances frames has to
    // be reported through afterFrame(), frame by frame.
    if (session_.frameCount() != frame_) return "the frame count moved outside a frame";
    if (auto fault = readTrace()) return fault;
    if (auto fault = checkScenes(now)) return fault;
    if (auto fault = checkOwnership(now)) return fault;
    if (auto fault = checkTouchesTaken(now)) return fault;
    if (auto fault = checkArrestBoards(now, false, false)) return fault;
    // A Tap contains its own begin, so it may spend a hint or score just as a Down may; moves,
    // lifts and cancels may not.
    const bool began = command.kind == Kind::Down || command.kind == Kind::Tap;
    if (auto fault = checkHints(began)) return fault;
    return checkScore(before, now, false, began);
}

}  // namespace randomplay
