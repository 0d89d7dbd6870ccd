#pragma once
// The one sink every engine service reports to. A line is "FRAME CHANNEL TEXT",
// FRAME being the number of frames the scene manager has completed. The sink
// keeps the lines in memory for tests and forwards each to an optional writer
// (the headless runner writes them to standard output).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Trace {
public:
    using Writer = std::function<void(const std::string& line)>;

    void emit(std::string_view channel, std::string_view text);

    void setFrame(long frame) { frame_ = frame; }
    long frame() const { return frame_; }

    // Lines are kept only while recording is on (tests turn it on).
    void setRecording(bool on) { recording_ = on; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The texts of the kept lines on one channel, in order.
    std::vector<std::string> textsOn(std::string_view channel) const;
    void clear() { lines_.clear(); }

    void setWriter(Writer writer) { writer_ = std::move(writer); }

private:
    long frame_ = 0;
    bool recording_ = true;
    std::vector<std::string> lines_;
    Writer writer_;
};

}  // namespace engine
