/*
 * Drives the audio engine and the ad bridge through a fresh engine and checks three things: the
 * trace line, the state kept, and what reaches the object plugged in behind. Audio calls go on to
 * a recording backend and ad calls to a fake host, both owned by the test and passed in by
 * pointer. Without a backend the audio state still works, and without a host an ad request ends as
 * an error in the platform log. Trace checks compare the whole channel, so an extra line fails as
 * surely as a missing one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AdBridge.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Engine.h"

namespace {

using engine::AudioEngine;

// Texts of the trace lines on one channel.
std::vector<std::string> textsOn(engine::Engine& engine, const std::string& channel) {
    return engine.trace().textsOn(channel);
}

// Turns each call into a short text so that a test can compare the whole sequence at once. Effect
// volumes go in a separate list of floats, which allows an exact comparison without formatting.
class RecordingAudio : public engine::AudioBackend {
public:
    std::vector<std::string> calls;
    std::vector<float> effectVolumes;

    void playMusic(const std::string& file, bool loop) override {
        calls.push_back("play " + file + (loop ? " loop" : " once"));
    }
    void pauseMusic() override { calls.push_back("pause"); }
    void resumeMusic() override { calls.push_back("resume"); }
    void setMusicVolume(float volume) override {
        // std::to_string writes six decimals, so 0.5 is recorded as "volume 0.500000", unlike the
        // trace, which writes "0.5".
        calls.push_back("volume " + std::to_string(volume));
    }
    // The unnamed parameters are dropped on purpose from the record; file and volume are what the
    // tests compare.
    void playEffect(const std::string& file, bool, float, float, float, float volume) override {
        calls.push_back("effect " + file);
        effectVolumes.push_back(volume);
    }
};

TEST(AudioEngineTrace, EachCallIsReportedOnTheAudioChannel) {
    // Volumes are expected in their shortest form: 0.3f must read "0.3", although the float is not
    // exactly that value, and 1.0f must read "1".
    const struct Case {
        std::function<void(AudioEngine&)> call;
        const char* text;
    } cases[] = {
        {[](AudioEngine& a) { a.playBackgroundMusic("music/theme.mp3", true); },
         "music-play music/theme.mp3 loop"},
        {[](AudioEngine& a) { a.playBackgroundMusic("music/arrest.mp3", false); },
         "music-play music/arrest.mp3 once"},
        {[](AudioEngine& a) { a.pauseBackgroundMusic(); }, "music-pause"},
        {[](AudioEngine& a) { a.resumeBackgroundMusic(); }, "music-resume"},
        {[](AudioEngine& a) { a.setBackgroundMusicVolume(0.5f); }, "music-volume 0.5"},
        {[](AudioEngine& a) { a.setBackgroundMusicVolume(0.3f); }, "music-volume 0.3"},
        {[](AudioEngine& a) { a.setBackgroundMusicVolume(0.0f); }, "music-volume 0"},
        {[](AudioEngine& a) { a.setBackgroundMusicVolume(1.0f); }, "music-volume 1"},
        {[](AudioEngine& a) { a.playEffect("sfx/click.wav", false, 1, 0, 1); },
         "effect sfx/click.wav"},
        {[](AudioEngine& a) { a.setEffectsVolume(0.25f); }, "effects-volume 0.25"},
        {[](AudioEngine& a) { a.setEffectsVolume(0.7f); }, "effects-volume 0.7"},
    };
    for (const Case& c : cases) {
        // A new engine for each row keeps its trace empty, so the one expected line can be
        // compared with the whole channel.
        engine::Engine engine;
        c.call(engine.audio());
        EXPECT_EQ(textsOn(engine, "audio"), std::vector<std::string>{c.text});
    }
}

TEST(AudioEngineState, MusicPlaysPausesAndResumes) {
    engine::Engine engine;
    AudioEngine& audio = engine.audio();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.playBackgroundMusic("music/theme.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusic(), "music/theme.mp3");

    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // A new track while paused plays at once.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("music/arrest.mp3", false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusic(), "music/arrest.mp3");
}

TEST(AudioEngineState, PauseAndResumeWithNothingPlayingChangeNothing) {
    engine::Engine engine;
    AudioEngine& audio = engine.audio();
    audio.pauseBackgroundMusic();
    // Pausing with no track must not set the paused state, or the engine would claim to hold music
    // it never started.
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // The requests are still traced, since the trace records what was asked and not whether it had
    // an effect.
    EXPECT_EQ(textsOn(engine, "audio"), (std::vector<std::string>{"music-pause", "music-resume"}));
}

TEST(AudioEngineState, SilentMusicKeepsPlaying) {
    engine::Engine engine;
    AudioEngine& audio = engine.audio();
    audio.playBackgroundMusic("music/theme.mp3", true);
    audio.setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    // Volume and playback are separate states: at volume zero the track still counts as playing,
    // neither paused nor stopped.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST(AudioEngineState, VolumesStayWithinZeroAndOne) {
    const struct Case {
        float asked;
        float kept;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
    for (const Case& c : cases) {
        engine::Engine engine;
        engine.audio().setBackgroundMusicVolume(c.asked);
        engine.audio().setEffectsVolume(c.asked);
        EXPECT_EQ(engine.audio().getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_EQ(engine.audio().getEffectsVolume(), c.kept) << c.asked;
    }
}

TEST(AudioEngineBackend, EveryCallReachesTheBackendWithTheEffectsVolumeOfItsTime) {
    engine::Engine engine;
    RecordingAudio backend;
    AudioEngine& audio = engine.audio();
    // Set before the first call, because the comparison below expects the complete sequence from
    // the first play onwards.
    audio.setBackend(&backend);

    audio.playBackgroundMusic("music/theme.mp3", true);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.playEffect("sfx/a.wav", false, 1, 0, 1);
    audio.setEffectsVolume(0.5f);
    audio.playEffect("sfx/b.wav", false, 1, 0, 1);
    audio.setEffectsVolume(0.0f);
    audio.playEffect("sfx/c.wav", false, 1, 0, 1);

    EXPECT_EQ(backend.calls, (std::vector<std::string>{"play music/theme.mp3 loop", "pause",
                                                       "resume", "effect sfx/a.wav",
                                                       "effect sfx/b.wav", "effect sfx/c.wav"}));
    // Each effect carries the volume in force when it was started: 1 before any change, then 0.5,
    // then 0. An effect at volume 0 is still passed on and not skipped.
    EXPECT_EQ(backend.effectVolumes, (std::vector<float>{1.0f, 0.5f, 0.0f}));
}

TEST(AudioEngineBackend, EffectIdsCountUpFromOne) {
    engine::Engine engine;
    RecordingAudio backend;
    engine.audio().setBackend(&backend);
    EXPECT_EQ(engine.audio().effectsPlayed(), 0u);
    for (unsigned expected = 1; expected <= 3; ++expected) {
        // The id returned equals the number of effects played so far, this one included. The count
        // starts at 0, so no effect here gets the id 0.
        EXPECT_EQ(engine.audio().playEffect("sfx/click.wav", false, 1, 0, 1), expected);
    }
    EXPECT_EQ(engine.audio().effectsPlayed(), 3u);
}

// A host that has some methods and records what it was asked.
class FakeAdHost : public engine::AdHost {
public:
    // Clearing a flag makes the host behave as if it lacked that method: the call returns false
    // and leaves shown empty.
    bool hasBanner = true;
    bool hasFullscreen = true;
    std::vector<std::string> shown;

    bool showBannerAd(int value) override {
        if (hasBanner) shown.push_back("banner " + std::to_string(value));
        return hasBanner;
    }
    bool showFullscreenAd() override {
        if (hasFullscreen) shown.push_back("fullscreen");
        return hasFullscreen;
    }
};

// The failure message prints the numeric value, so None appears as 0, Complete as 1 and Lacking as
// 2.
enum class Host { None, Complete, Lacking };

TEST(AdBridgeCalls, TracedThenHandedToTheHostOrLoggedAsMissing) {
    const struct Case {
        Host host;
        bool banner;
        const char* adText;
        const char* method;  // named in the platform log, or null when shown
    } cases[] = {
        {Host::None, true, "banner 7", "showBannerAd"},
        {Host::None, false, "fullscreen", "showFullscreenAd"},
        {Host::Complete, true, "banner 7", nullptr},
        {Host::Complete, false, "fullscreen", nullptr},
        {Host::Lacking, true, "banner 7", "showBannerAd"},
        {Host::Lacking, false, "fullscreen", "showFullscreenAd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.adText) + " host " + std::to_string(static_cast<int>(c.host)));
        engine::Engine engine;
        std::vector<std::string> sunk;
        engine.setPlatformSink([&](engine::LogPriority priority, const std::string& tag,
                                   const std::string& text) {
            // Checked inside the sink so that any platform line of another priority fails the row,
            // even where no line is expected.
            EXPECT_EQ(priority, engine::LogPriority::Error);
            sunk.push_back(tag + " " + text);
        });
        FakeAdHost host;
        // Both flags follow the row, so a lacking host has neither method. For None they are false
        // too, but the host is never set and the bridge has nothing to call.
        host.hasBanner = host.hasFullscreen = c.host == Host::Complete;
        if (c.host != Host::None) engine.ads().setHost(&host);

        if (c.banner) {
            engine.ads().showBannerAd(7);
        } else {
            engine.ads().showFullscreenAd();
        }

        // The ad line is expected in all six rows, whether or not the ad could be shown.
        EXPECT_EQ(textsOn(engine, "ad"), std::vector<std::string>{c.adText});
        if (c.method) {
            ASSERT_EQ(sunk.size(), 1u);
            // rfind with start position 0 can match only at the very beginning, so the result 0
            // means that the text starts with the prefix.
            EXPECT_EQ(sunk[0].rfind("AdBridge ", 0), 0u) << sunk[0];
            EXPECT_NE(sunk[0].find(c.method), std::string::npos) << sunk[0];
            const auto platform = textsOn(engine, "platform");
            ASSERT_EQ(platform.size(), 1u);
            EXPECT_EQ(platform[0].rfind("E AdBridge ", 0), 0u) << platform[0];
            // A failed request must not show up as an ad shown. In the None rows this holds
            // because the host was never connected.
            EXPECT_TRUE(host.shown.empty());
        } else {
            EXPECT_TRUE(sunk.empty());
            EXPECT_EQ(host.shown, std::vector<std::string>{c.adText});
        }
    }
}

TEST(AdBridgeCalls, TheTraceLineComesBeforeTheHostCall) {
    engine::Engine engine;
    class OrderingHost : public engine::AdHost {
    public:
        explicit OrderingHost(engine::Engine& e) : engine_(e) {}
        bool showBannerAd(int) override { return sawTrace(); }
        bool showFullscreenAd() override { return sawTrace(); }
        size_t tracedBefore = 0;

    private:
        // Counts the ad lines from inside the host call. If the bridge traced afterwards, the
        // counts would be 0 and 1 instead of the expected 1 and 2.
        bool sawTrace() {
            tracedBefore = textsOn(engine_, "ad").size();
            return true;
        }
        engine::Engine& engine_;
    } host(engine);
    engine.ads().setHost(&host);
    engine.ads().showBannerAd(1);
    EXPECT_EQ(host.tracedBefore, 1u);
    engine.ads().showFullscreenAd();
    EXPECT_EQ(host.tracedBefore, 2u);
}

}  // namespace
