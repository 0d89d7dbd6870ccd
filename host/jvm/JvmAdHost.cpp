/*
 * Forwards the engine's advertising requests to static methods of a Java class. The constructor
 * looks the class up once and holds it as a global reference; each request then fetches the
 * current thread's JNI environment, finds the method by name and signature, and calls it. A
 * request reports false when the environment, class or method cannot be had.
 */
#include "host/jvm/JvmAdHost.h"

#include "engine/core/Log.h"

namespace host {

JvmAdHost::JvmAdHost(JavaVM* vm, JNIEnv* loaderEnv, const std::string& hostClass) : vm_(vm) {
    jclass local = loaderEnv->FindClass(hostClass.c_str());
    if (!local) {
        loaderEnv->ExceptionClear();
        engine::platformLog(engine::LogPriority::Error, "AdBridge", "no host class " + hostClass);
        return;
    }
    // FindClass gives a local reference that ends with the native call, so later requests need a
    // global one.
    class_ = static_cast<jclass>(loaderEnv->NewGlobalRef(local));
    loaderEnv->DeleteLocalRef(local);
}

JvmAdHost::~JvmAdHost() {
    if (class_) {
        if (JNIEnv* e = env()) e->DeleteGlobalRef(class_);
    }
}

JNIEnv* JvmAdHost::env() const {
    void* e = nullptr;
    if (vm_->GetEnv(&e, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(e);
}

jmethodID JvmAdHost::staticMethod(JNIEnv* e, const char* name, const char* signature) const {
    if (!class_) return nullptr;
    jmethodID method = e->GetStaticMethodID(class_, name, signature);
    if (!method) e->ExceptionClear();  // NoSuchMethodError: the host offers no such method
    return method;
}

bool JvmAdHost::showBannerAd(int value) {
    JNIEnv* e = env();
    if (!e) return false;
    jmethodID method = staticMethod(e, "showBannerAd", "(I)V");
    if (!method) return false;
    e->CallStaticVoidMethod(class_, method, static_cast<jint>(value));
    // True means the method was called, even if it threw.
    if (e->ExceptionCheck()) e->ExceptionClear();  // the host's failure is not the game's
    return true;
}

bool JvmAdHost::showFullscreenAd() {
    JNIEnv* e = env();
    if (!e) return false;
    jmethodID method = staticMethod(e, "showFullscreenAd", "()V");
    if (!method) return false;
    e->CallStaticVoidMethod(class_, method);
    if (e->ExceptionCheck()) e->ExceptionClear();
    return true;
}

}  // namespace host
