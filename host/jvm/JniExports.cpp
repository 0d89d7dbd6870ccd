// The game as a native library for a JVM host, in the shape a phone renderer
// drives a native game: the host asks for the GL context attributes (the first
// request runs the game's native entry point), reports the surface (the
// launch), then draws frames with their elapsed seconds and hands over touches
// and pause/resume. Every call comes on the host's render thread.
//
// The host class whose static methods the advertising bridge calls is named
// by the environment variable DETECTIVE_HOST_CLASS (JNI form, slashes), by
// default "org/detective/DetectiveHost"; DETECTIVE_ASSETS names the asset
// pack (by default the one built with the library).

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "host/jvm/JvmAdHost.h"
#include "host/session/GameSession.h"

namespace {

constexpr const char* kDefaultHostClass = "org/detective/DetectiveHost";

JavaVM* javaVm = nullptr;
std::unique_ptr<host::GameSession> session;
std::unique_ptr<host::JvmAdHost> adHost;

std::string setting(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

// The platform log of this host: stderr, "D/main: text".
void writePlatformLine(engine::LogPriority priority, const std::string& tag, const std::string& text) {
    std::fprintf(stderr, "%c/%s: %s\n", engine::priorityLetter(priority), tag.c_str(), text.c_str());
}

host::GameSession& ensureSession(JNIEnv* env) {
    if (!session) {
        host::SessionOptions options;
        options.assets = setting("DETECTIVE_ASSETS", host::defaultAssetFolder().string());
        session = std::make_unique<host::GameSession>(options);
        session->engine().setPlatformSink(writePlatformLine);
        session->engine().trace().setRecording(false);
        adHost = std::make_unique<host::JvmAdHost>(javaVm, env, setting("DETECTIVE_HOST_CLASS", kDefaultHostClass));
        session->engine().ads().setHost(adHost.get());
    }
    return *session;
}

void touch(engine::TouchPhase phase, jint id, jfloat x, jfloat y) {
    if (session) session->touch(phase, id, x, y);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    javaVm = vm;
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    adHost.reset();
    session.reset();
    javaVm = nullptr;
}

JNIEXPORT jintArray JNICALL Java_org_detective_DetectiveLib_glContextAttrs(JNIEnv* env, jclass, jobject host) {
    host::GameSession& game = ensureSession(env);
    game.requestGLContextAttrs(env, host);
    const engine::GLContextAttrs* attrs = game.engine().glContextAttrs();
    const jint values[6] = {attrs ? attrs->redBits : 0,   attrs ? attrs->greenBits : 0,
                            attrs ? attrs->blueBits : 0,  attrs ? attrs->alphaBits : 0,
                            attrs ? attrs->depthBits : 0, attrs ? attrs->stencilBits : 0};
    jintArray result = env->NewIntArray(6);
    if (result) env->SetIntArrayRegion(result, 0, 6, values);
    return result;
}

JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_surfaceCreated(JNIEnv* env, jclass, jint width, jint height) {
    host::GameSession& game = ensureSession(env);
    if (width > 0 && height > 0)
        game.engine().sceneManager().setDefaultWindowSize({static_cast<float>(width), static_cast<float>(height)});
    game.launch();
}

JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_drawFrame(JNIEnv*, jclass, jdouble seconds) {
    if (session && seconds >= 0) session->engine().sceneManager().step(seconds);
}

JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_touchBegan(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(engine::TouchPhase::Began, id, x, y);
}
JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_touchMoved(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(engine::TouchPhase::Moved, id, x, y);
}
JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_touchEnded(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(engine::TouchPhase::Ended, id, x, y);
}
JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_touchCancelled(JNIEnv*, jclass, jint id, jfloat x,
                                                                      jfloat y) {
    touch(engine::TouchPhase::Cancelled, id, x, y);
}

JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_pause(JNIEnv*, jclass) {
    if (session) session->background();
}

JNIEXPORT void JNICALL Java_org_detective_DetectiveLib_resume(JNIEnv*, jclass) {
    if (session) session->foreground();
}

JNIEXPORT jstring JNICALL Java_org_detective_DetectiveLib_state(JNIEnv* env, jclass) {
    return env->NewStringUTF(session ? session->stateLine().c_str() : "");
}

}  // extern "C"
