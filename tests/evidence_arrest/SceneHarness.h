#pragma once
// A headless game with the real asset pack, for driving one scene directly:
// the game is launched as on a phone, then the scene under test replaces the
// title scene and runs from the next frame. Helpers read the trace by
// channel and turn design points into window points for the session's window.

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/common/SceneChange.h"
#include "host/session/GameSession.h"

namespace evidence_arrest_test {

class SceneHarness {
public:
    explicit SceneHarness(engine::Size window = {1024, 768});

    host::GameSession& session() { return session_; }

    // Replaces the running scene directly and runs the frame that enters it;
    // marks the trace first, so since() holds what the set-up wrote.
    void enter(game::SceneFactory scene);

    // Texts of the trace lines of one channel emitted since the last mark.
    std::vector<std::string> since(const std::string& channel);
    void mark();

    // A design point placed in this window: factor first, then the product.
    engine::Point design(float x, float y) const;
    float scaleX() const { return window_.width / 1024.0f; }
    float scaleY() const { return window_.height / 768.0f; }

    void begin(int id, engine::Point p) { session_.touch(engine::TouchPhase::Began, id, p.x, p.y); }
    void move(int id, engine::Point p) { session_.touch(engine::TouchPhase::Moved, id, p.x, p.y); }
    void end(int id, engine::Point p) { session_.touch(engine::TouchPhase::Ended, id, p.x, p.y); }
    void cancel(int id, engine::Point p) { session_.touch(engine::TouchPhase::Cancelled, id, p.x, p.y); }
    void tap(engine::Point p) { session_.tap(p.x, p.y); }

private:
    engine::Size window_;
    host::GameSession session_;
    size_t mark_ = 0;
};

engine::Point centreOf(const engine::Rect& box);

}  // namespace evidence_arrest_test
