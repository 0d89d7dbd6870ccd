/*
 * Keeps a picture's file name and its measured size in step, and hands the name, quad and tint to
 * the back end when drawn.
 */
#include "engine/core/Sprite.h"

#include "engine/core/AssetMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderBackend.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& file) { return std::make_unique<Sprite>(file); }

Sprite::Sprite(const std::string& file) { setTexture(file); }

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    setContentSize(Engine::current().metrics().pictureSize(file));
}

void Sprite::draw(RenderBackend& backend, const Affine& toWorld) const {
    const Size s = getContentSize();
    // A sprite of no size never reaches the back end.
    if (s.width <= 0 || s.height <= 0) return;
    backend.drawPicture(file_, contentQuad(toWorld), tint());
}

}  // namespace engine
