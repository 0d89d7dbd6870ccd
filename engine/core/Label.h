#pragma once
// A line of text in a TrueType font at a size; the label's content is its
// text's extent, so it has no fixed box. setString replaces the text and the
// size follows.

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class Label : public Node {
public:
    static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                                float fontSize);
    Label(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return font_; }
    float getFontSize() const { return fontSize_; }

    void draw(RenderBackend& backend, const Affine& toWorld) const override;

private:
    void measure();

    std::string text_;
    std::string font_;
    float fontSize_;
};

}  // namespace engine
