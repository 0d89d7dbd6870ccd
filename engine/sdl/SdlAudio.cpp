#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/AssetFile.h"
#include "engine/sdl/BackendError.h"

namespace engine {
namespace {

constexpr int startChannels = 16;
// Looping effects hold their channel for good; past this many playing at once
// a new effect is skipped rather than growing the mixer without end.
constexpr int mostChannels = 64;

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path packFolder) : folder_(std::move(packFolder)) {
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        reportBackendError("MP3 sounds cannot be played: " + sdlReason());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        reportBackendError("audio device cannot be opened: " + sdlReason());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(startChannels);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
    }
    Mix_Quit();
}

int SdlAudio::mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string SdlAudio::pathOf(const std::string& file) const { return (folder_ / file).string(); }

void SdlAudio::reportOnce(const std::string& file, const std::string& what, const std::string& fault) {
    if (reported_.insert(file).second)
        reportBackendError(what + " \"" + file + "\" cannot be played: " + (fault.empty() ? sdlReason() : fault));
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    music_.reset();
    if (reported_.contains(file)) return;
    std::string fault;
    SdlPtr<SDL_RWops> stream = openAssetFile(pathOf(file), fault);
    // The track streams from the file, which SDL_mixer closes with the music.
    if (stream) music_.reset(Mix_LoadMUS_RW(stream.release(), 1));
    // SDL_mixer plays a track loops times; 1 is once, -1 without end.
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) reportOnce(file, "music", fault);
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain,
                          float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = effect(file);
    const int channel = chunk ? freeChannel() : -1;
    if (channel < 0) return;
    // Set up the channel before it starts, so no sample plays at the last
    // effect's volume or balance. Full right and left is SDL_mixer's centre.
    Mix_Volume(channel, mixerVolume(volume * gain));
    const float balance = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(balance, 0.0f))));
    const auto right = static_cast<Uint8>(std::lround(255.0f * (1.0f + std::min(balance, 0.0f))));
    Mix_SetPanning(channel, left, right);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) reportOnce(file, "sound", {});
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
    if (auto known = effects_.find(file); known != effects_.end()) return known->second.get();
    std::string fault;
    SdlPtr<SDL_RWops> stream = openAssetFile(pathOf(file), fault);
    SdlPtr<Mix_Chunk> chunk(stream ? Mix_LoadWAV_RW(stream.release(), 1) : nullptr);
    if (!chunk) reportOnce(file, "sound", fault);
    return effects_.emplace(file, std::move(chunk)).first->second.get();
}

int SdlAudio::freeChannel() {
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    const int allocated = Mix_AllocateChannels(-1);
    if (allocated >= mostChannels) return -1;
    Mix_AllocateChannels(std::min(allocated * 2, mostChannels));
    return Mix_GroupAvailable(-1);
}

}  // namespace engine
