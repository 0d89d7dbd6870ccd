#include "game/app/NativeEntry.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/GameApp.h"

namespace game {

void nativeEntryPoint(JNIEnv* /*env*/, jobject /*thiz*/) {
    engine::platformLog(engine::LogPriority::Debug, "main", "native entry point: creating the application");
    // The application base registers the object with the engine, which holds
    // it from here on; the engine owns it for the rest of the process.
    engine::Engine::current().adoptApplication(std::make_unique<GameApp>());
}

}  // namespace game
