/*
 * Builds paints as closures from a point to a colour; nothing is computed until `at` is called.
 * Each closure holds copies of what it needs, and texture and grain wrap a copy of their paint, so
 * effects can be stacked while the original stays unchanged.
 */
#include "Paint.h"

#include <algorithm>
#include <utility>

#include "Noise.h"

namespace assetpack {

Paint::Paint(const Rgba& colour) : source_([colour](Vec2) { return colour; }) {}

Paint::Paint(Source source) : source_(std::move(source)) {}

Paint Paint::linear(Vec2 from, Vec2 to, const Rgba& a, const Rgba& b) {
    const Vec2 axis = to - from;
    // The floor avoids a division by zero when both ends coincide; every point then gets `a`.
    const float len2 = std::max(axis.dot(axis), 1e-6f);
    return Paint(Source([=](Vec2 p) { return Rgba::mix(a, b, std::clamp((p - from).dot(axis) / len2, 0.0f, 1.0f)); }));
}

Paint Paint::radial(Vec2 centre, float radius, const Rgba& inner, const Rgba& outer) {
    return Paint(Source([=](Vec2 p) { return Rgba::mix(inner, outer, std::clamp((p - centre).length() / radius, 0.0f, 1.0f)); }));
}

Paint Paint::textured(float amount, float scale, std::uint32_t seed) const {
    return Paint(Source([base = *this, amount, scale, seed](Vec2 p) {
        const float n = Noise::layered(p, scale, 3, seed) * 2 - 1;
        return base.at(p).shaded(n * amount);
    }));
}

Paint Paint::grained(float amount, float scale, std::uint32_t seed) const {
    return Paint(Source([base = *this, amount, scale, seed](Vec2 p) {
        // Squeezing x to 0.08 makes the noise run 12.5 times longer along x than along y.
        const float n = Noise::layered({p.x * 0.08f, p.y}, scale, 2, seed) * 2 - 1;
        return base.at(p).shaded(n * amount);
    }));
}

}  // namespace assetpack
