#pragma once
// Sound output through SDL_mixer: one music track at a time, streamed from its
// file, and sound effects, each decoded once and kept. Files are named relative
// to the asset pack folder. The core keeps the audio state; this only plays.
//
// The constructor opens the audio device (SdlSystem with audio must be alive);
// when it cannot, that is reported once and every call does nothing. A sound
// file that is missing or cannot be played is reported once, naming it, and
// the game goes on without it. Pitch other than 1 is not supported and is
// ignored. Headless runs have no audio device and never make one of these.

#include <SDL_mixer.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/AudioEngine.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class SdlAudio final : public AudioBackend {
public:
    explicit SdlAudio(std::filesystem::path packFolder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    // 0..1, clamped; 0 silences the track without stopping it.
    void setMusicVolume(float volume) override;
    // Plays at volume * gain (0..1); pan -1 left .. 0 centre .. 1 right.
    void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain,
                    float volume) override;

    // SDL_mixer's 0..MIX_MAX_VOLUME for a 0..1 volume.
    static int mixerVolume(float volume);

private:
    Mix_Chunk* effect(const std::string& file);
    int freeChannel();
    // fault: why, when known; otherwise SDL's last error.
    void reportOnce(const std::string& file, const std::string& what, const std::string& fault);
    std::string pathOf(const std::string& file) const;

    std::filesystem::path folder_;
    bool open_ = false;
    SdlPtr<Mix_Music> music_;
    std::unordered_map<std::string, SdlPtr<Mix_Chunk>> effects_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
