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

}  // namespace engine
