/*
 * Additive synthesis: a note is a sum of sine partials chosen by its voice, shaped by an envelope
 * and added into one buffer of doubles. Only after the notes are mixed is the buffer scaled to a
 * fixed peak, so loudness sets balance within a clip and not between clips.
 */
#include "ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetpack {

namespace {

constexpr double release = 0.06;

struct Partial {
    double ratio;
    double weight;
    double decayPerSecond;  // extra decay of this partial
};

std::vector<Partial> partialsOf(Voice voice) {
    switch (voice) {
        case Voice::Bell: return {{1, 1.0, 0}, {2, 0.35, 2}, {3.01, 0.15, 4}, {4.2, 0.06, 8}};
        case Voice::Square: return {{1, 1.0, 0}, {3, 1 / 3.0, 0}, {5, 1 / 5.0, 0}, {7, 1 / 7.0, 0}, {9, 1 / 9.0, 0}};
        case Voice::Pluck: return {{1, 1.0, 0}, {2, 0.5, 6}, {3, 0.3, 10}, {4, 0.18, 14}, {5, 0.1, 18}};
        // The 1.004 partial sits just beside the fundamental and beats slowly against it: at 440
        // Hz they differ by 1.76 Hz.
        case Voice::Pad: return {{1, 1.0, 0}, {2, 0.3, 0}, {3, 0.12, 0}, {1.004, 0.6, 0}};
    }
    return {{1, 1.0, 0}};
}

double envelope(Voice voice, double t, double length) {
    // The Pad swell is capped at a third of the note, so short notes still reach full level.
    const double attack = voice == Voice::Pad ? std::min(0.25, length / 3) : 0.004;
    double level = t < attack ? t / attack : 1.0;
    switch (voice) {
        case Voice::Bell: level *= std::exp(-3.0 * t / std::max(length, 0.05)); break;
        case Voice::Pluck: level *= std::exp(-5.0 * t / std::max(length, 0.05)); break;
        case Voice::Square:
        case Voice::Pad: break;
    }
    // The release scales whatever level is left down to zero in a straight line; 0.03 s past the
    // end it is halved.
    if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
    return level;
}

}  // namespace

double ToneSynth::midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<float> ToneSynth::render(const std::vector<Note>& notes, double seconds, bool loop) {
    const auto total = static_cast<size_t>(std::lround(seconds * sampleRate));
    std::vector<double> mix(total, 0.0);
    for (const Note& note : notes) {
        const std::vector<Partial> partials = partialsOf(note.voice);
        const auto first = static_cast<size_t>(std::lround(note.start * sampleRate));
        // Includes the release tail, which would otherwise stop with a click.
        const auto count = static_cast<size_t>(std::lround((note.length + release) * sampleRate));
        for (size_t i = 0; i < count; ++i) {
            size_t at = first + i;
            if (at >= total) {
                if (!loop) break;
                // The remainder wraps a tail to the start however many times it passes the end.
                at %= total;
            }
            const double t = static_cast<double>(i) / sampleRate;
            double value = 0;
            for (const Partial& p : partials)
                value += p.weight * std::exp(-p.decayPerSecond * t) *
                         std::sin(2 * std::numbers::pi * note.frequency * p.ratio * t);
            mix[at] += value * envelope(note.voice, t, note.length) * note.loudness;
        }
    }
    // The tiny floor keeps an empty or silent mix from dividing by zero.
    double peak = 1e-9;
    for (double v : mix) peak = std::max(peak, std::fabs(v));
    const double gain = 0.8 / peak;
    std::vector<float> samples(total);
    // One-shot clips fade over their last 10 ms, 441 samples. A loop gets none, since a fade would
    // be heard as a dip at the seam.
    const size_t fade = loop ? 0 : std::min<size_t>(total, sampleRate / 100);
    for (size_t i = 0; i < total; ++i) {
        double v = mix[i] * gain;
        if (i + fade >= total && fade > 0) v *= static_cast<double>(total - i) / fade;
        samples[i] = static_cast<float>(v);
    }
    return samples;
}

}  // namespace assetpack
