/*
 * Joins each report into one line, shows it to the writer and then stores it; textsOn() splits
 * stored lines apart again.
 */
#include "engine/core/Trace.h"

namespace engine {

void Trace::emit(std::string_view channel, std::string_view text) {
    if (!recording_ && !writer_) return;
    std::string line = std::to_string(frame_);
    line.reserve(line.size() + channel.size() + text.size() + 2);
    line += ' ';
    line += channel;
    line += ' ';
    line += text;
    if (writer_) writer_(line);
    if (recording_) lines_.push_back(std::move(line));
}

std::vector<std::string> Trace::textsOn(std::string_view channel) const {
    std::vector<std::string> texts;
    for (const std::string& line : lines_) {
        // Only the first two spaces separate fields, so a text may contain spaces but a channel
        // with one would never match.
        const size_t first = line.find(' ');
        const size_t second = line.find(' ', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        if (std::string_view(line).substr(first + 1, second - first - 1) == channel)
            texts.push_back(line.substr(second + 1));
    }
    return texts;
}

}  // namespace engine
