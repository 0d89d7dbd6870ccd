/*
 * Appends each drawing call to the newest frame, and hands the frames out for replay or counting.
 * The draw methods go through current(), so they need no frame to have been begun.
 */
#include "bench/support/RecordingBackend.h"

#include <algorithm>

namespace bench {

void RecordingBackend::beginFrame(engine::Size window) { frames_.push_back({window, {}}); }

RecordedFrame& RecordingBackend::current() {
    // A call outside beginFrame/endFrame still lands in a frame of its own.
    if (frames_.empty()) frames_.push_back({});
    // endFrame does nothing, so a call made after it still joins the last frame begun.
    return frames_.back();
}

// The reference lasts only until the next beginFrame or clear().
const RecordedFrame& RecordingBackend::lastFrame() const {
    static const RecordedFrame none;
    return frames_.empty() ? none : frames_.back();
}

void RecordingBackend::drawPicture(const std::string& file, const engine::Quad& quad, engine::Color4B tint) {
    current().calls.push_back({RecordedCall::Kind::Picture, file, {}, 0, quad, tint});
}

void RecordingBackend::drawText(const std::string& text, const std::string& fontFile, float fontSize,
                                const engine::Quad& quad, engine::Color4B tint) {
    current().calls.push_back({RecordedCall::Kind::Text, text, fontFile, fontSize, quad, tint});
}

void RecordingBackend::fillQuad(const engine::Quad& quad, engine::Color4B colour) {
    current().calls.push_back({RecordedCall::Kind::Fill, {}, {}, 0, quad, colour});
}

// Counts by alpha alone, so a picture that cannot be read still counts.
int visibleCalls(const RecordedFrame& frame) {
    return static_cast<int>(
        std::count_if(frame.calls.begin(), frame.calls.end(), [](const RecordedCall& c) { return c.tint.a != 0; }));
}

}  // namespace bench
