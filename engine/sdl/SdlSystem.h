#pragma once
// Starts SDL and its image and font libraries for as long as the object lives,
// and shuts them down in reverse order. Headless work (measuring assets,
// software drawing into a memory surface) needs no display and no audio
// device, so video and audio are started only when asked for. Make exactly one,
// before any other SDL object, and keep it until every one of them is gone.
// A part that cannot start is reported once; ok() tells whether all did.

namespace engine {

class SdlSystem {
public:
    struct Parts {
        bool video = false;  // a window and its events
        bool audio = false;  // an audio device for SdlAudio
    };

    SdlSystem();  // headless: no video, no audio
    explicit SdlSystem(Parts parts);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool ok() const { return ok_; }
    bool hasVideo() const { return video_; }
    bool hasAudio() const { return audio_; }

private:
    bool start(bool& flag, bool started, const char* part);

    bool ok_ = true;
    bool core_ = false;
    bool video_ = false;
    bool audio_ = false;
    bool image_ = false;
    bool fonts_ = false;
};

}  // namespace engine
