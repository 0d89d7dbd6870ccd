#pragma once
// Synthesises the game's short sounds and its title tune as mono float
// samples (-1..1) at 44.1 kHz from a list of notes. Pure arithmetic: the
// same notes always give the same samples.

#include <vector>

namespace assetpack {

enum class Voice {
    Bell,    // sine with soft overtones, ringing out
    Square,  // hollow, reedy; for the "wrong" buzz
    Pluck,   // bright attack, overtones dying first
    Pad,     // slow swell, for chords under the tune
};

struct Note {
    double start = 0;     // seconds
    double length = 0.1;  // seconds until the release begins
    double frequency = 440;
    float loudness = 1.0f;
    Voice voice = Voice::Bell;
};

class ToneSynth {
public:
    static constexpr int sampleRate = 44100;

    // A clip of `seconds`, peak-normalised. With `loop`, sound that rings
    // past the end is folded back onto the start, so the clip repeats
    // without a seam; otherwise it is cut there (with a short fade).
    static std::vector<float> render(const std::vector<Note>& notes, double seconds, bool loop);
    // Equal temperament, A4 (MIDI 69) = 440 Hz.
    static double midi(int note);
};

}  // namespace assetpack
