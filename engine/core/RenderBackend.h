#pragma once
// What the scene graph needs from a drawing back end. Quads are in window
// points (origin bottom-left, y upwards); the back end flips to its own space.
// A picture or font that cannot be loaded draws nothing (the metrics already
// reported it).

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void beginFrame(Size window) = 0;
    virtual void drawPicture(const std::string& file, const Quad& quad, Color4B tint) = 0;
    virtual void drawText(const std::string& text, const std::string& fontFile, float fontSize,
                          const Quad& quad, Color4B tint) = 0;
    // A filled quad: particles and the fade through black.
    virtual void fillQuad(const Quad& quad, Color4B colour) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
