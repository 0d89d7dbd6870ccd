#pragma once
// A node that draws one picture file at its own size (times its scale). The
// picture's size comes from the asset metrics; a missing picture gives a
// sprite of no size. setTexture swaps the picture by file name: the size
// follows the new picture, position, scale and opacity stay.

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static std::unique_ptr<Sprite> create(const std::string& file);
    explicit Sprite(const std::string& file);

    void setTexture(const std::string& file);
    const std::string& getTexture() const { return file_; }

    void draw(RenderBackend& backend, const Affine& toWorld) const override;

private:
    std::string file_;
};

}  // namespace engine
