/*
 * Ties the application object to the current engine for its lifetime and forwards its GL
 * attributes there, so an engine must exist first.
 */
#include "engine/core/Application.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

Application::Application() { Engine::current().registerApplication(this); }

Application::~Application() {
    // The last engine may already be gone, and current() would then dereference null.
    if (Engine::hasCurrent()) Engine::current().unregisterApplication(this);
}

void Application::setGLContextAttrs(const GLContextAttrs& a) {
    Engine& engine = Engine::current();
    engine.setGLContextAttrs(a);
    engine.trace().emit("app", "attributes " + std::to_string(a.redBits) + " " + std::to_string(a.greenBits) +
                                   " " + std::to_string(a.blueBits) + " " + std::to_string(a.alphaBits) + " " +
                                   std::to_string(a.depthBits) + " " + std::to_string(a.stencilBits));
}

}  // namespace engine
