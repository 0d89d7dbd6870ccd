// The sounds are real MP3 streams that SDL_mixer decodes to audible clips
// of the length the manifest records.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PackFiles.h"

namespace {

using packtest::PackFiles;

// The device is opened at this rate and lengths are computed from it, so both uses have to share
// one value.
constexpr int rate = 44100;

class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before SDL_Init, which picks the driver. The dummy driver lets the suite run
        // on a machine without a sound device.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        // Mix_LoadWAV converts clips to the format opened here. The length test depends on it
        // being 16-bit and mono, so that one Sint16 is one moment in time.
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<std::string> soundNames() {
        std::vector<std::string> names;
        for (const auto& [name, entry] : PackFiles::built().manifest())
            if (entry.kind == "sound") names.push_back(name);
        return names;
    }
};

TEST_F(Sounds, EveryOneOfTheSevenIsRecorded) { EXPECT_EQ(soundNames().size(), 7u); }

TEST_F(Sounds, EachStartsWithAnMpegAudioLayer3Frame) {
    for (const std::string& name : soundNames()) {
        std::ifstream in(PackFiles::built().file(name), std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), 400u) << name;
        EXPECT_EQ(bytes[0], 0xFF) << name;
        EXPECT_EQ(bytes[1] & 0xE0, 0xE0) << name << ": no frame sync";
        // A second byte of 0xFB, for example, passes both tests: its top three bits are set and
        // its layer bits are 01.
        EXPECT_EQ((bytes[1] >> 1) & 0x3, 0x1) << name << ": not layer III";
        EXPECT_EQ((bytes[2] >> 2) & 0x3, 0x0) << name << ": not 44.1 kHz";
    }
}

TEST_F(Sounds, EachDecodesToAnAudibleClipOfItsRecordedLength) {
    for (const std::string& name : soundNames()) {
        Mix_Chunk* chunk = Mix_LoadWAV(PackFiles::built().file(name).string().c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t count = chunk->alen / sizeof(Sint16);
        int peak = 0;
        for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        Mix_FreeChunk(chunk);
        // With one channel, samples over rate is the length: 22050 samples make half a second.
        const double seconds = static_cast<double>(count) / rate;
        const double recorded = PackFiles::built().manifest().at(name).seconds;
        // Decoders may keep up to about two frames of the encoder's padding.
        EXPECT_GE(seconds, recorded - 0.005) << name;
        // Two frames of 1152 samples last about 0.052 seconds at 44.1 kHz, which fits within the
        // 0.06 allowed.
        EXPECT_LE(seconds, recorded + 0.06) << name;
        // The loudest sample must exceed 8191, a quarter of full scale.
        EXPECT_GT(peak, 32767 / 4) << name << " is nearly silent";
    }
}

// Uses the recorded lengths alone, which the test above ties to the decoded audio. Every other
// sound must stay within 2 seconds.
TEST_F(Sounds, TheTitleTuneIsLongEnoughToLoop) {
    EXPECT_GE(PackFiles::built().manifest().at("Mainscreen.mp3").seconds, 3.0);
    for (const std::string& name : soundNames()) {
        if (name == "Mainscreen.mp3") continue;
        EXPECT_LE(PackFiles::built().manifest().at(name).seconds, 2.0) << name;
    }
}

}  // namespace
