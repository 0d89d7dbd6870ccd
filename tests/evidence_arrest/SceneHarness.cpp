/*
 * Launches a game session, swaps in the scene under test and filters the trace written since a
 * remembered position. A test calls enter() first, then sends touches and reads since().
 */
#include "SceneHarness.h"

namespace evidence_arrest_test {

namespace {

host::SessionOptions optionsFor(engine::Size window) {
    host::SessionOptions options;
    options.window = window;
    return options;
}

}  // namespace

SceneHarness::SceneHarness(engine::Size window) : window_(window), session_(optionsFor(window)) {
    // The extra frame gets the title running, so enter() replaces a live scene.
    session_.start();
    session_.frame();
}

void SceneHarness::enter(game::SceneFactory scene) {
    mark();
    game::changeScene(scene(), 0);
    session_.frame();
}

void SceneHarness::mark() { mark_ = session_.engine().trace().lines().size(); }

// A line "12 audio music-pause" yields "music-pause" for channel "audio". With no second space,
// substr clips the oversized length, the rest is the channel and the text is empty.
std::vector<std::string> SceneHarness::since(const std::string& channel) {
    const std::vector<std::string>& lines = session_.engine().trace().lines();
    std::vector<std::string> texts;
    for (size_t i = mark_; i < lines.size(); ++i) {
        // "FRAME CHANNEL TEXT"
        const std::string& line = lines[i];
        const size_t first = line.find(' ');
        if (first == std::string::npos) continue;
        const size_t second = line.find(' ', first + 1);
        const std::string lineChannel = line.substr(first + 1, second - first - 1);
        if (lineChannel == channel) texts.push_back(second == std::string::npos ? "" : line.substr(second + 1));
    }
    return texts;
}

engine::Point SceneHarness::design(float x, float y) const {
    const float px = scaleX() * x;
    const float py = scaleY() * y;
    return {px, py};
}

engine::Point centreOf(const engine::Rect& box) {
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

}  // namespace evidence_arrest_test
