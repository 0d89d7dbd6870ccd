#pragma once
// The advertising bridge on a JVM host: each call looks up a static method of
// the host class and calls it ("showBannerAd(int)", "showFullscreenAd()").
// A missing class or method leaves a pending Java exception, which is cleared
// here; the call then reports false and the engine writes its error line.
// Calls come on the thread that drives the frames, which the JVM knows.

#include <jni.h>

#include <string>

#include "engine/core/AdBridge.h"

namespace host {

class JvmAdHost final : public engine::AdHost {
public:
    // `hostClass` in JNI form ("org/detective/HostWithAds"). `loaderEnv` is
    // the environment of a native call made by the host, whose class loader
    // finds the host's classes.
    JvmAdHost(JavaVM* vm, JNIEnv* loaderEnv, const std::string& hostClass);
    ~JvmAdHost() override;
    JvmAdHost(const JvmAdHost&) = delete;
    JvmAdHost& operator=(const JvmAdHost&) = delete;

    bool showBannerAd(int value) override;
    bool showFullscreenAd() override;

private:
    JNIEnv* env() const;
    jmethodID staticMethod(JNIEnv* env, const char* name, const char* signature) const;

    JavaVM* vm_;
    jclass class_ = nullptr;  // a global reference, or null when the class is missing
};

}  // namespace host
