#include "engine/core/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

void trace(const std::string& text) {
    if (Engine::hasCurrent()) Engine::current().trace().emit("audio", text);
}

// Volumes live in 0..1; anything else (NaN included) is brought into range so
// the state stays one a back end can use.
float clampVolume(float volume) {
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    paused_ = false;
    trace("music-play " + file + (loop ? " loop" : " once"));
    if (backend_) backend_->playMusic(file, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    // With nothing playing there is nothing to pause: the state stays "not paused".
    if (!musicFile_.empty()) paused_ = true;
    trace("music-pause");
    if (backend_) backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    paused_ = false;
    trace("music-resume");
    if (backend_) backend_->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    trace(formatText("music-volume %g", static_cast<double>(musicVolume_)));
    if (backend_) backend_->setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
    // Ids are never 0, even after wrapping around.
    if (++lastEffectId_ == 0) lastEffectId_ = 1;
    trace("effect " + file);
    if (backend_) backend_->playEffect(file, loop, pitch, pan, gain, effectsVolume_);
    return lastEffectId_;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    trace(formatText("effects-volume %g", static_cast<double>(effectsVolume_)));
}

}  // namespace engine
