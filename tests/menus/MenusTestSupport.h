#pragma once
// What the menu tests share: reading the trace, touching a node, and opening
// the level-select scene the way the title's timer does (directly).

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/common/SceneChange.h"
#include "game/menus/select_Screen.h"
#include "host/session/GameSession.h"

namespace menus_test {

inline host::SessionOptions optionsFor(engine::Size window, std::string storeFile = {}) {
    host::SessionOptions options;
    options.window = window;
    options.storeFile = std::move(storeFile);
    return options;
}

struct TraceLine {
    long frame = 0;
    std::string channel;
    std::string text;
};

inline std::vector<TraceLine> traceLines(host::GameSession& session) {
    std::vector<TraceLine> out;
    for (const std::string& line : session.engine().trace().lines()) {
        const size_t first = line.find(' ');
        const size_t second = line.find(' ', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        out.push_back({std::stol(line.substr(0, first)), line.substr(first + 1, second - first - 1),
                       line.substr(second + 1)});
    }
    return out;
}

// Texts on one channel, in order.
inline std::vector<std::string> textsOn(host::GameSession& session, const std::string& channel) {
    std::vector<std::string> texts;
    for (const TraceLine& line : traceLines(session))
        if (line.channel == channel) texts.push_back(line.text);
    return texts;
}

inline long count(host::GameSession& session, const std::string& channel, const std::string& text) {
    const auto texts = textsOn(session, channel);
    return std::count(texts.begin(), texts.end(), text);
}

// Frames of the lines that match, in order.
inline std::vector<long> framesOf(host::GameSession& session, const std::string& channel,
                                  const std::string& text) {
    std::vector<long> frames;
    for (const TraceLine& line : traceLines(session))
        if (line.channel == channel && line.text == text) frames.push_back(line.frame);
    return frames;
}

// Anchors are centres, so a node's position is the middle of its picture.
inline void tapOn(host::GameSession& session, const engine::Node* node) {
    const engine::Point p = node->getPosition();
    session.tap(p.x, p.y);
}

// Launches the game, lets the title run, then replaces it directly with a
// fresh level-select scene and lets that run.
inline select_Screen* openLevelSelect(host::GameSession& session) {
    session.start();
    session.frame();
    game::changeScene(select_Screen::createScene(), 0);
    session.frame();
    return session.runningLayerAs<select_Screen>();
}

}  // namespace menus_test
