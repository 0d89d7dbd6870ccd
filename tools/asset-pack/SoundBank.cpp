/*
 * Holds the sound clips as data: file names paired with timed notes, a length in seconds and a
 * loop flag. The short effects are written out in place, while the title tune is assembled from
 * melody, bass and chord tables. Pitches go through ToneSynth::midi, so notes carry frequencies in
 * hertz. Nothing is synthesised here; the seconds and loop fields match the arguments
 * ToneSynth::render takes beside the notes.
 */
#include "SoundBank.h"

#include <utility>

namespace assetpack {

namespace {

double m(int note) { return ToneSynth::midi(note); }

// Midi note numbers of the ones used here.
enum : int { E2 = 40, F2 = 41, A2 = 45, D3 = 50, E3 = 52, F3 = 53, A3 = 57, E4 = 64, F4 = 65, Gs4 = 68, A4 = 69,
             B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G4 = 67, G5 = 79, C6 = 84, E6 = 88, G6 = 91, B6 = 95, E7 = 100 };

std::vector<Note> titleTune() {
    const double beat = 0.5;
    std::vector<Note> notes;
    // Melody: four bars over A minor, F, D minor and E, ending on the
    // dominant so the loop falls back onto its first bar.
    const std::pair<int, double> melody[] = {
        {A4, 1}, {C5, 0.5}, {E5, 0.5}, {D5, 1}, {C5, 1},
        {A4, 0.5}, {F4, 0.5}, {A4, 1}, {C5, 1}, {B4, 1},
        {D5, 1}, {F5, 0.5}, {E5, 0.5}, {D5, 1}, {C5, 1},
        {B4, 1}, {Gs4, 1}, {E4, 1}, {B4, 1},
    };
    // Running position in beats. The melody adds up to 16 beats, which at 0.5 s each gives the 8.0
    // s that all() states for the loop; change one and the other must follow.
    double t = 0;
    for (const auto& [note, beats] : melody) {
        // Sounding for 85% of its slot separates the notes: one beat lasts 0.425 s, and the 0.06 s
        // release ends before the next note at 0.5 s.
        notes.push_back({t * beat, beats * beat * 0.85, m(note), 0.55f, Voice::Bell});
        t += beats;
    }
    const int roots[] = {A2, F2, D3, E2};
    const int chords[][3] = {{A3, C5 - 12, E4}, {F3, A3, C5 - 12}, {D3 + 12, F3 + 12, A3 + 12}, {E3, Gs4 - 12, B4 - 12}};
    for (int bar = 0; bar < 4; ++bar) {
        for (int half = 0; half < 2; ++half)
            notes.push_back({(bar * 4 + half * 2) * beat, 1.6 * beat, m(roots[bar]), 0.7f, Voice::Pluck});
        for (const int note : chords[bar]) notes.push_back({bar * 4 * beat, 3.7 * beat, m(note), 0.12f, Voice::Pad});
    }
    return notes;
}

}  // namespace

std::vector<SoundDesign> SoundBank::all() {
    // The one-shot clips leave room for the release after their last note, such as 0.07 + 0.06 s
    // within the 0.18 s of Button.mp3.
    return {
        {"Mainscreen.mp3", titleTune(), 8.0, true},
        {"Button.mp3", {{0, 0.07, m(E6), 1, Voice::Pluck}}, 0.18, false},
        {"Button_press.mp3", {{0, 0.06, m(G5), 1, Voice::Bell}, {0.06, 0.12, m(C6), 1, Voice::Bell}}, 0.3, false},
        {"Wrong.mp3", {{0, 0.14, m(A3), 1, Voice::Square}, {0.17, 0.2, m(F3), 1, Voice::Square}}, 0.45, false},
        {"Right.mp3",
         {{0, 0.2, m(C5), 1, Voice::Bell}, {0.07, 0.2, m(E5), 1, Voice::Bell}, {0.14, 0.2, m(G5), 1, Voice::Bell},
          {0.21, 0.3, m(C6), 1, Voice::Bell}},
         0.6, false},
        {"Hints.mp3",
         {{0, 0.3, m(E6), 0.7f, Voice::Bell}, {0.08, 0.3, m(G6), 0.7f, Voice::Bell}, {0.16, 0.3, m(B6), 0.7f, Voice::Bell},
          {0.24, 0.4, m(E7), 0.6f, Voice::Bell}},
         0.75, false},
        {"Level complete.mp3",
         {{0, 0.1, m(G4), 1, Voice::Pluck}, {0.12, 0.1, m(C5), 1, Voice::Pluck}, {0.24, 0.1, m(E5), 1, Voice::Pluck},
          {0.36, 0.12, m(G5), 1, Voice::Pluck}, {0.52, 0.9, m(C5), 0.8f, Voice::Bell}, {0.52, 0.9, m(E5), 0.8f, Voice::Bell},
          {0.52, 0.9, m(G5), 0.8f, Voice::Bell}, {0.52, 0.9, m(C6), 0.9f, Voice::Bell}},
         1.6, false},
    };
}

}  // namespace assetpack
