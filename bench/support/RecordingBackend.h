#pragma once
// A drawing back end that draws nothing and writes down every call the scene
// graph makes, frame by frame: the picture file (or the text with its font and
// size), the quad in window points and the tint. The benchmarks replay these
// calls on plain SDL to learn what the drawing alone costs, and count them to
// learn how many calls each scene makes.
//
// Frames are kept until clear(); each beginFrame starts a new one.

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RenderBackend.h"

namespace bench {

struct RecordedCall {
    enum class Kind { Picture, Text, Fill };
    Kind kind = Kind::Picture;
    std::string file;  // picture file, or the text itself
    std::string font;  // Text only
    float fontSize = 0;
    engine::Quad quad;
    engine::Color4B tint;
};

struct RecordedFrame {
    engine::Size window;
    std::vector<RecordedCall> calls;
};

class RecordingBackend final : public engine::RenderBackend {
public:
    void beginFrame(engine::Size window) override;
    void drawPicture(const std::string& file, const engine::Quad& quad, engine::Color4B tint) override;
    void drawText(const std::string& text, const std::string& fontFile, float fontSize, const engine::Quad& quad,
                  engine::Color4B tint) override;
    void fillQuad(const engine::Quad& quad, engine::Color4B colour) override;
    void endFrame() override {}

    const std::vector<RecordedFrame>& frames() const { return frames_; }
    // The last frame begun; empty before the first.
    const RecordedFrame& lastFrame() const;
    void clear() { frames_.clear(); }

private:
    RecordedFrame& current();

    std::vector<RecordedFrame> frames_;
};

// Calls that put pixels on screen: a fully transparent tint draws nothing,
// and SdlRenderer skips it without a call to SDL.
int visibleCalls(const RecordedFrame& frame);

}  // namespace bench
