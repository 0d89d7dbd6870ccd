#pragma once
// The game's native entry point. The host's request for the GL context
// attributes leads here before anything else of the game runs: one debug line
// to the platform log, tagged "main", and the one GameApp. Neither argument
// is used (the desktop host passes null for both).

#include <jni.h>

namespace game {

void nativeEntryPoint(JNIEnv* env, jobject thiz);

}  // namespace game
