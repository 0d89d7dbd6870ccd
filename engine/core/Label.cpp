/*
 * Keeps a text node's content size equal to the measured extent of its text, and hands the text to
 * the backend for drawing.
 */
#include "engine/core/Label.h"

#include "engine/core/AssetMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderBackend.h"

namespace engine {

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize) {
    return std::make_unique<Label>(text, fontFile, fontSize);
}

Label::Label(const std::string& text, const std::string& fontFile, float fontSize)
    : text_(text), font_(fontFile), fontSize_(fontSize) {
    // Measuring reads the text, font and size set above and needs a current engine.
    measure();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::measure() { setContentSize(Engine::current().metrics().textSize(text_, font_, fontSize_)); }

void Label::draw(RenderBackend& backend, const Affine& toWorld) const {
    const Size s = getContentSize();
    // Text without extent, such as one that measures zero wide, is not sent to the backend.
    if (s.width <= 0 || s.height <= 0) return;
    backend.drawText(text_, font_, fontSize_, contentQuad(toWorld), tint());
}

}  // namespace engine
