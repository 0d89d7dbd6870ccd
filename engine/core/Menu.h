#pragma once
// A menu holds image items as children (an item at the menu's origin stands on
// the menu's position). When made, it attaches its own swallowing touch
// listener, one touch at a time, with the menu's scene-graph priority. It
// claims a touch that begins inside one of its visible items (an item scaled
// to zero on either axis claims none) and runs that item's callback once, when
// the touch ends still on the item. A cancelled touch runs nothing.

#include <memory>

#include "engine/core/MenuItemImage.h"
#include "engine/core/Node.h"

namespace engine {

class Touch;
class TouchListener;

class Menu : public Node {
public:
    static std::unique_ptr<Menu> createWithItem(std::unique_ptr<MenuItemImage> item);
    Menu();
    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item);
    TouchListener* getListener() const { return listener_; }

private:
    MenuItemImage* itemAt(Point world) const;
    bool began(Touch* touch);
    void moved(Touch* touch);
    void ended(Touch* touch);
    void cancelled();

    TouchListener* listener_ = nullptr;
    MenuItemImage* selected_ = nullptr;
};

}  // namespace engine
