#pragma once
// What a fill puts down at each point: a flat colour, a gradient, or either
// roughened by texture noise. Paints are small immutable values.

#include <cstdint>
#include <functional>

#include "Plane.h"
#include "Rgba.h"

namespace assetpack {

class Paint {
public:
    using Source = std::function<Rgba(Vec2)>;

    Paint(const Rgba& colour);  // NOLINT: a colour is the plainest paint
    explicit Paint(Source source);

    Rgba at(Vec2 p) const { return source_(p); }

    // From `a` at point `from` to `b` at point `to`, flat beyond both ends.
    static Paint linear(Vec2 from, Vec2 to, const Rgba& a, const Rgba& b);
    // `inner` at the centre to `outer` at `radius` and beyond.
    static Paint radial(Vec2 centre, float radius, const Rgba& inner, const Rgba& outer);
    // Lightens and darkens by up to `amount` following layered noise of `scale` pixels.
    Paint textured(float amount, float scale, std::uint32_t seed) const;
    // Stretched noise along x, for wood grain.
    Paint grained(float amount, float scale, std::uint32_t seed) const;

private:
    Source source_;
};

}  // namespace assetpack
