/*
 * Turns touches into button presses. The constructor registers a listener whose callbacks lead to
 * the four touch handlers, which share selected_: it is set when a touch begins on an item and
 * cleared when that touch ends or is cancelled. In between, further touches are refused.
 */
#include "engine/core/Menu.h"

#include "engine/core/Engine.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchListener.h"

namespace engine {

std::unique_ptr<Menu> Menu::createWithItem(std::unique_ptr<MenuItemImage> item) {
    auto menu = std::make_unique<Menu>();
    menu->addItem(std::move(item));
    return menu;
}

Menu::Menu() {
    setAnchorAtOrigin();
    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return began(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { moved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { ended(t); };
    listener->onTouchCancelled = [this](Touch*, Event*) { cancelled(); };
    listener_ = Engine::current().eventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), this);
}

MenuItemImage* Menu::addItem(std::unique_ptr<MenuItemImage> item) { return addChild(std::move(item)); }

MenuItemImage* Menu::itemAt(Point world) const {
    if (!isVisible()) return nullptr;
    const Point local = convertToNodeSpace(world);
    // Children lie in drawing order, so walking backwards lets the frontmost of overlapping items
    // win.
    for (size_t i = getChildren().size(); i-- > 0;) {
        auto* item = static_cast<MenuItemImage*>(getChildren()[i].get());
        // An item shrunk to nothing on either axis takes no touch.
        if (!item->isVisible() || item->getScaleX() == 0.0f || item->getScaleY() == 0.0f) continue;
        // The box is in the menu's space, hence the converted point.
        if (item->getBoundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::began(Touch* touch) {
    if (selected_) return false;  // one touch at a time
    selected_ = itemAt(touch->getLocation());
    if (selected_) selected_->setSelected(true);
    return selected_ != nullptr;
}

void Menu::moved(Touch* touch) {
    MenuItemImage* now = itemAt(touch->getLocation());
    // Sliding off drops the pressed look and sliding back restores it; another item under the
    // finger is not picked up.
    if (selected_) selected_->setSelected(now == selected_);
}

void Menu::ended(Touch* touch) {
    MenuItemImage* item = selected_;
    // Cleared before the callback runs, so code reached from activate() finds the menu free for a
    // new touch.
    selected_ = nullptr;
    if (!item) return;
    item->setSelected(false);
    if (itemAt(touch->getLocation()) == item) item->activate();
}

void Menu::cancelled() {
    if (selected_) selected_->setSelected(false);
    selected_ = nullptr;
}

}  // namespace engine
