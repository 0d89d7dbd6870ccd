#pragma once
// A button picture inside a menu: a normal and a pressed picture and a
// callback. While a touch that began on it is held, the pressed picture is
// drawn. The menu decides when the callback runs.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void()>;
    static std::unique_ptr<MenuItemImage> create(const std::string& normal,
                                                 const std::string& pressed, Callback callback);
    MenuItemImage(const std::string& normal, const std::string& pressed, Callback callback);

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void activate() const;
    const std::string& getNormalPicture() const { return normal_; }

    void draw(RenderBackend& backend, const Affine& toWorld) const override;

private:
    std::string normal_;
    std::string pressed_;
    Callback callback_;
    bool selected_ = false;
};

}  // namespace engine
