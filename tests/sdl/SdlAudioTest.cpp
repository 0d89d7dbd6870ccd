/*
 * Plays generated WAV tones through SDL's dummy audio driver and asks SDL_mixer itself what is
 * playing and how loud. The fixture opens the device and writes a short knock and a longer music
 * track into a temporary folder, and the tests then call the audio object by file name. Effects
 * are observed through the mixer's channels and music through its separate music state. Failures
 * are read from the engine's trace.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SdlTestFolder.h"

namespace {

using sdltest::errorLines;
using sdltest::oneErrorNaming;

// A mono 16-bit WAV of a 440 Hz tone.
std::string toneWav(double seconds) {
    const int rate = 22050;
    // The fraction is dropped: 0.05 s at 22050 Hz is 1102.5, so 1102 samples are written.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string wav;
    // WAV numbers are little-endian, so the lowest byte goes first: 22050 is 0x5622 and becomes 22
    // 56 00 00.
    const auto put32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto put16 = [&wav](std::uint16_t v) {
        wav += static_cast<char>(v & 0xff);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    // The RIFF size leaves out its own 8-byte head: 36 bytes of remaining headers plus 2 bytes a
    // sample. For 1102 samples that is 36 + 2204 = 2240.
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    // Each sample goes through a signed 16-bit value first, so the negative half of the wave keeps
    // its two's complement bits.
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return wav;
}

engine::SdlSystem::Parts audioOnTheDummyDevice() {
    // SDL reads this variable when audio starts, so it must be set before the SdlSystem is built.
    // The fixture ensures this by calling this function for the constructor's argument.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlSystem::Parts parts;
    parts.audio = true;
    return parts;
}

// The channels now playing, with the volume each plays at.
std::vector<int> playingVolumes() {
    std::vector<int> volumes;
    // An argument of -1 asks both mixer functions for the current value without changing it. The
    // volumes come out in channel order.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    return volumes;
}

// Waits until no effect plays, for at most the given time.
bool effectsFinishWithin(int milliseconds) {
    // Counts the delays asked for, not real time, so the wait can run somewhat longer than the
    // limit. Music does not count, as Mix_Playing looks at effect channels only.
    for (int waited = 0; waited < milliseconds && Mix_Playing(-1) > 0; waited += 10) SDL_Delay(10);
    return Mix_Playing(-1) == 0;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a device.
        ASSERT_TRUE(sdl.hasAudio());
        ASSERT_TRUE(audio.isOpen());
        sdltest::writeFile(folder, "sounds/door knock.wav", toneWav(0.05));
        sdltest::writeFile(folder, "music/night theme.wav", toneWav(0.5));
    }

    // Members are destroyed in reverse order, so the audio object goes before SDL shuts down and
    // the engine goes last.
    engine::Engine engine;
    engine::SdlSystem sdl{audioOnTheDummyDevice()};
    sdltest::TempFolder folder;
    engine::SdlAudio audio{folder.path()};
};

TEST_F(SdlAudioTest, OpensWithMp3SupportAndNoError) { EXPECT_TRUE(errorLines(engine).empty()); }

TEST_F(SdlAudioTest, EffectPlaysAtEffectsVolumeTimesGain) {
    audio.playEffect("sounds/door knock.wav", false, 1.0f, 0.0f, 0.5f, 0.5f);
    // The fourth argument differs from the first call's, yet the expected volume is still 1.0 ×
    // 0.8.
    audio.playEffect("sounds/door knock.wav", false, 1.0f, -1.0f, 1.0f, 0.8f);
    // Must be read at once, while both 50 ms knocks still play.
    const std::vector<int> volumes = playingVolumes();
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0], engine::SdlAudio::mixerVolume(0.25f));
    EXPECT_EQ(volumes[1], engine::SdlAudio::mixerVolume(0.8f));
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST(SdlAudioVolumeTest, MixerVolumeSpansTheMixersRangeAndClamps) {
    EXPECT_EQ(engine::SdlAudio::mixerVolume(0.0f), 0);
    EXPECT_EQ(engine::SdlAudio::mixerVolume(1.0f), MIX_MAX_VOLUME);
    // The mixer's maximum is 128, so one half gives 64.
    EXPECT_EQ(engine::SdlAudio::mixerVolume(0.5f), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(engine::SdlAudio::mixerVolume(-0.5f), 0);
    EXPECT_EQ(engine::SdlAudio::mixerVolume(3.0f), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, LoopingEffectKeepsPlayingAfterAOneShotEnds) {
    // The knock lasts 50 ms; the limits leave the dummy device ample time.
    audio.playEffect("sounds/door knock.wav", false, 1.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(effectsFinishWithin(3000));
    audio.playEffect("sounds/door knock.wav", true, 1.0f, 0.0f, 1.0f, 1.0f);
    // 400 ms is eight times the length of the knock, so a sound still playing then must have been
    // repeated.
    EXPECT_FALSE(effectsFinishWithin(400));
}

TEST_F(SdlAudioTest, MusicPlaysPausesResumesAndTakesItsVolume) {
    audio.setMusicVolume(0.5f);
    audio.playMusic("music/night theme.wav", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The volume was set before the track started and must hold for it.
    EXPECT_EQ(Mix_VolumeMusic(-1), engine::SdlAudio::mixerVolume(0.5f));
    audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    audio.setMusicVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());  // silenced, not stopped
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlAudioTest, UnplayableSoundIsReportedOnceAndPlayGoesOn) {
    sdltest::writeFile(folder, "sounds/broken.wav", "RIFF but nothing after");
    for (const char* file : {"sounds/no such knock.mp3", "sounds/broken.wav"}) {
        SCOPED_TRACE(file);
        engine.trace().clear();
        audio.playEffect(file, false, 1.0f, 0.0f, 1.0f, 1.0f);
        // Other arguments for the same file must not bring a second error line.
        audio.playEffect(file, true, 1.0f, 0.5f, 1.0f, 1.0f);
        EXPECT_TRUE(oneErrorNaming(engine, file));
    }
    audio.playEffect("sounds/door knock.wav", false, 1.0f, 0.0f, 1.0f, 1.0f);
    // Exactly one channel plays, so none of the failed calls, looping ones included, left a
    // channel busy.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, MissingMusicIsReportedOnceAndStopsTheOldTrack) {
    audio.playMusic("music/night theme.wav", true);
    ASSERT_TRUE(Mix_PlayingMusic());
    audio.playMusic("music/lost theme.mp3", true);
    audio.playMusic("music/lost theme.mp3", false);
    // A track that cannot be loaded leaves silence; the old one does not go on in its place.
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(oneErrorNaming(engine, "music/lost theme.mp3"));
    audio.playMusic("music/night theme.wav", false);
    EXPECT_TRUE(Mix_PlayingMusic());
}

}  // namespace
