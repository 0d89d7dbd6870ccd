/*
 * Gives a menu button its size and draws one of its two pictures, chosen by the selected flag that
 * the menu switches.
 */
#include "engine/core/MenuItemImage.h"

#include "engine/core/AssetMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderBackend.h"

namespace engine {

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                                     Callback callback) {
    return std::make_unique<MenuItemImage>(normal, pressed, std::move(callback));
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& pressed, Callback callback)
    : normal_(normal), pressed_(pressed), callback_(std::move(callback)) {
    AssetMetrics& metrics = Engine::current().metrics();
    // The normal picture alone sets the size, so the pressed one is drawn into the same rectangle
    // and the touch area does not change.
    setContentSize(metrics.pictureSize(normal_));
    if (pressed_ != normal_) metrics.pictureSize(pressed_);  // report a missing one now
}

void MenuItemImage::activate() const {
    // Calling an empty std::function would throw.
    if (callback_) callback_();
}

void MenuItemImage::draw(RenderBackend& backend, const Affine& toWorld) const {
    const Size s = getContentSize();
    if (s.width <= 0 || s.height <= 0) return;
    backend.drawPicture(selected_ ? pressed_ : normal_, contentQuad(toWorld), tint());
}

}  // namespace engine
