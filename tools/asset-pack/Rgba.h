/*
 * Builds colours from hex or hue values and derives new ones by blending or scaling, each returned
 * by value with its source unchanged.
 */
#pragma once
// A colour with straight (not premultiplied) alpha, every channel 0..1.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetpack {

struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    // hue in degrees, saturation and value 0..1.
    static Rgba hsv(float hue, float saturation, float value, float alpha = 1.0f) {
        // The double fmod brings negative hues into range: -60 becomes 300, so h is 5 and the
        // default case gives, at full saturation, equal red and blue, a magenta.
        const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
        const float c = value * saturation;
        const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
        const float m = value - c;
        float r = 0, g = 0, b = 0;
        switch (static_cast<int>(h)) {
            case 0: r = c; g = x; break;
            case 1: r = x; g = c; break;
            case 2: g = c; b = x; break;
            case 3: g = x; b = c; break;
            case 4: r = x; b = c; break;
            default: r = c; b = x; break;
        }
        return {r + m, g + m, b + m, alpha};
    }
    // t is not clamped here, so values outside 0..1 run on past p or q; alpha is blended as well.
    static Rgba mix(const Rgba& p, const Rgba& q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), alpha kept.
    Rgba shaded(float amount) const {
        // The target takes this colour's own alpha, so mix leaves alpha as it was.
        const Rgba towards = amount > 0 ? Rgba{1, 1, 1, a} : Rgba{0, 0, 0, a};
        return mix(*this, towards, std::min(std::fabs(amount), 1.0f));
    }
    Rgba scaled(float k) const {
        return {std::clamp(r * k, 0.0f, 1.0f), std::clamp(g * k, 0.0f, 1.0f), std::clamp(b * k, 0.0f, 1.0f), a};
    }
};

}  // namespace assetpack
