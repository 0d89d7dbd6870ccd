#pragma once
// The audio engine: one looping background track and fire-and-forget sound
// effects. The core keeps the state (volumes, what plays, whether paused) and
// reports every call to the trace channel "audio"; sound output is a back end.
// Volume 0 silences the music without stopping it. The effects volume applies
// to effects played afterwards. Volumes are kept within 0..1 (a value outside
// is clamped, NaN counts as 0).

#include <memory>
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain,
                            float volume) = 0;
};

class AudioEngine {
public:
    void setBackend(AudioBackend* backend) { backend_ = backend; }

    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying() const { return !musicFile_.empty() && !paused_; }
    bool isBackgroundMusicPaused() const { return paused_; }
    const std::string& backgroundMusic() const { return musicFile_; }

    // Returns the effect's id (never 0).
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    unsigned effectsPlayed() const { return lastEffectId_; }

private:
    AudioBackend* backend_ = nullptr;
    std::string musicFile_;
    bool musicLoop_ = false;
    bool paused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned lastEffectId_ = 0;
};

}  // namespace engine
