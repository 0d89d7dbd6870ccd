#include "engine/core/AdBridge.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {
namespace {

void trace(const std::string& text) {
    if (Engine::hasCurrent()) Engine::current().trace().emit("ad", text);
}

// Play goes on whatever happens to an advertisement: the only trace of a
// failure is this line in the platform log.
void reportMissing(bool hasHost, const char* method) {
    if (!Engine::hasCurrent()) return;
    platformLog(LogPriority::Error, "AdBridge",
                hasHost ? std::string("the host has no method ") + method
                        : std::string("no advertising host for ") + method);
}

}  // namespace

void AdBridge::showBannerAd(int value) {
    trace("banner " + std::to_string(value));
    if (!host_ || !host_->showBannerAd(value)) reportMissing(host_ != nullptr, "showBannerAd");
}

void AdBridge::showFullscreenAd() {
    trace("fullscreen");
    if (!host_ || !host_->showFullscreenAd()) reportMissing(host_ != nullptr, "showFullscreenAd");
}

}  // namespace engine
