/*
 * Wires layers to touches, builds board buttons, and gives the feedback of a press. The pointers
 * handed back are for looking only: the layer owns the menu, and the menu owns its item. The sound
 * and listener helpers go through the current engine, so one has to exist before they are called.
 */
#include "game/common/Buttons.h"

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "game/common/DesignSpace.h"

namespace game {

engine::TouchListener* registerTouchListener(engine::Layer* layer) {
    auto listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // The three handlers hold the bare layer pointer, so the listener must not fire once the layer
    // is destroyed.
    listener->onTouchBegan = [layer](engine::Touch* t, engine::Event* e) { return layer->onTouchBegan(t, e); };
    listener->onTouchMoved = [layer](engine::Touch* t, engine::Event* e) { layer->onTouchMoved(t, e); };
    listener->onTouchEnded = [layer](engine::Touch* t, engine::Event* e) { layer->onTouchEnded(t, e); };
    return engine::Engine::current().eventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener),
                                                                                              layer);
}

OneItemMenu addOneItemMenu(engine::Layer* layer, const char* picture, std::function<void()> action,
                           engine::Point position, float scaleFactorx, float scaleFactory, int z) {
    auto item = engine::MenuItemImage::create(picture, picture, std::move(action));
    stretch(item.get(), scaleFactorx, scaleFactory);
    OneItemMenu made;
    // Taken before the move below, which leaves item empty; the object itself stays where it is,
    // so the pointer remains good.
    made.item = item.get();
    auto menu = engine::Menu::createWithItem(std::move(item));
    menu->setPosition(position);
    made.menu = layer->addChild(std::move(menu), z);
    return made;
}

PopScales popScales(float scaleFactorx, float scaleFactory) {
    const float sum = scaleFactorx + scaleFactory;
    const float s2 = sum / 2.0f;
    // For factors 1 and 2 the sum is 3, which gives s2 = 1.5 and s1 = 1.8. The widening to double
    // affects the last bit of s1, so keep the order of the operations.
    const auto s1 = static_cast<float>(static_cast<double>(sum) * 1.2 / 2.0);
    return {s1, s2};
}

void popEffect(engine::Node* button, float scaleFactorx, float scaleFactory) {
    const PopScales s = popScales(scaleFactorx, scaleFactory);
    const float step = 0.1f;
    // Both targets are absolute scales, not multiples of the current one, so repeated presses do
    // not make the button grow.
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(step, s.s1), engine::ScaleTo::create(step, s.s2)));
}

void playSoundEffect(const char* file) {
    engine::Engine::current().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void removeAllListeners() { engine::Engine::current().eventDispatcher().removeAllEventListeners(); }

}  // namespace game
