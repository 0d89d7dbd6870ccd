/*
 * Makes paints that work out a surface's colour from the point alone. The wall patterns fold the
 * point into a repeating cell and turn its distance from an edge, line or centre into a blend
 * about one pixel wide, which smooths the seams. The floors, planks and checker, first pass the
 * point through floorPoint and then darken towards the horizon.
 */
#include "Patterns.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace assetpack {

namespace {

// The ramp is one pixel wide and centred on the edge: for halfWidth 2 the result is 1 up to
// distance 1.5, 0.5 at 2 and 0 from 2.5.
float edgeBlend(float distanceToLine, float halfWidth) { return std::clamp(halfWidth + 0.5f - distanceToLine, 0.0f, 1.0f); }

// Floor coordinates of a picture point below the horizon: across (x) and
// into the room (depth), both growing with nearness to the viewer.
Vec2 floorPoint(Vec2 p, float horizon) {
    // Runs from 0 at the horizon to 1 at y 768, so the horizon must be less than 768. Points above
    // it count as lying on it.
    const float t = std::max(p.y - horizon, 0.0f) / (768.0f - horizon);
    const float spread = 0.45f + 0.55f * t;
    // Depth goes from about 5.6 at the horizon to 0.85 at y 768 and changes fastest near the
    // horizon, which packs the rows there.
    return {(p.x - 512.0f) / spread, 1.0f / (0.18f + t)};
}

}  // namespace

Paint Patterns::stripes(const Rgba& a, const Rgba& b, float width) {
    return Paint(Paint::Source([=](Vec2 p) {
        const float f = std::fmod(p.x, 2 * width) / width;
        // Distance in pixels to the nearest stripe border. With width 40, x 40 lies on a border
        // and gets the half mix, while x 41 is already pure `b`.
        const float edge = std::clamp(std::min(std::fabs(f - 1.0f), std::min(f, 2.0f - f)) * width, 0.0f, 1.0f);
        const Rgba face = f < 1.0f ? a : b;
        return Rgba::mix(Rgba::mix(a, b, 0.5f), face, edge);
    }));
}

Paint Patterns::diamonds(const Rgba& ground, const Rgba& line, float cell) {
    return Paint(Paint::Source([=](Vec2 p) {
        const float u = (p.x + p.y) / cell, v = (p.x - p.y) / cell;
        // Lines of whole u are cell / sqrt(2) apart, hence the 0.7071 that turns the fraction into
        // pixels.
        const float du = std::fabs(u - std::round(u)) * cell * 0.7071f;
        const float dv = std::fabs(v - std::round(v)) * cell * 0.7071f;
        Rgba c = Rgba::mix(ground, line, edgeBlend(std::min(du, dv), 0.8f));
        const float cu = u - std::floor(u) - 0.5f, cv = v - std::floor(v) - 0.5f;
        const float dot = Vec2{cu, cv}.length() * cell * 0.7071f;
        return Rgba::mix(c, line, edgeBlend(dot, 2.0f) * 0.8f);
    }));
}

Paint Patterns::dots(const Rgba& ground, const Rgba& dot, float spacing, float radius) {
    return Paint(Paint::Source([=](Vec2 p) {
        const float row = std::floor(p.y / spacing);
        // Odd rows move by half a step: with spacing 20 the centres lie at x 10 and 30 in even
        // rows, at 0 and 20 in odd ones.
        const float shift = std::fmod(row, 2.0f) * spacing * 0.5f;
        const float cx = std::fmod(p.x + shift, spacing) - spacing / 2, cy = std::fmod(p.y, spacing) - spacing / 2;
        return Rgba::mix(ground, dot, edgeBlend(Vec2{cx, cy}.length(), radius));
    }));
}

Paint Patterns::bricks(const Rgba& brick, const Rgba& mortar, float width, float height, std::uint32_t seed) {
    return Paint(Paint::Source([=](Vec2 p) {
        const int row = static_cast<int>(std::floor(p.y / height));
        const float x = p.x + (row % 2 == 0 ? 0 : width / 2);
        const int column = static_cast<int>(std::floor(x / width));
        const float fx = x - column * width, fy = p.y - row * height;
        const float gap = std::min({fx, width - fx, fy, height - fy});
        // The cell noise gives one shade to a whole brick; the layered noise varies within it.
        const Rgba face = brick.shaded((Noise::cell(column, row, seed) - 0.5f) * 0.3f).shaded((Noise::layered(p, 6, 2, seed) - 0.5f) * 0.2f);
        // Pure mortar up to 1.5 pixels from the brick's edge and pure brick from 2.5, so a joint
        // is about 4 pixels wide.
        return Rgba::mix(mortar, face, std::clamp(gap - 1.5f, 0.0f, 1.0f));
    }));
}

Paint Patterns::tiles(const Rgba& tile, const Rgba& grout, float size) {
    return Paint(Paint::Source([=](Vec2 p) {
        const float fx = std::fmod(p.x, size), fy = std::fmod(p.y, size);
        const float gap = std::min({fx, size - fx, fy, size - fy});
        const Rgba face = tile.shaded(0.12f * (1 - std::min(fx, fy) / size) - 0.05f);
        return Rgba::mix(grout, face, std::clamp(gap - 1.0f, 0.0f, 1.0f));
    }));
}

Paint Patterns::planks(const Rgba& wood, float horizon, float boardWidth, std::uint32_t seed) {
    return Paint(Paint::Source([=](Vec2 p) {
        const Vec2 f = floorPoint(p, horizon);
        const int board = static_cast<int>(std::floor(f.x / boardWidth));
        const float fx = f.x - board * boardWidth;
        // The offset drawn for each board keeps the end joints of neighbouring boards from lining
        // up.
        const int piece = static_cast<int>(std::floor(f.y * 1.3f + Noise::cell(board, 0, seed) * 3));
        // Multiplying by the spread used in floorPoint turns floor units back into picture pixels,
        // so the seam stays equally thin at every depth.
        const float seam = std::min(fx, boardWidth - fx) * (0.45f + 0.55f * (p.y - horizon) / (768 - horizon));
        const float grain = Noise::layered({f.x * 0.2f, f.y * 60}, 8, 2, seed + board) - 0.5f;
        const Rgba face = wood.shaded((Noise::cell(board, piece, seed) - 0.5f) * 0.25f + grain * 0.15f);
        const float depthShade = std::clamp((p.y - horizon) / (768 - horizon), 0.0f, 1.0f);
        return Rgba::mix(wood.shaded(-0.55f), face, std::clamp(seam - 0.5f, 0.0f, 1.0f)).shaded(-0.25f * (1 - depthShade));
    }));
}

Paint Patterns::checker(const Rgba& a, const Rgba& b, float horizon, float tileWidth) {
    return Paint(Paint::Source([=](Vec2 p) {
        const Vec2 f = floorPoint(p, horizon);
        const int i = static_cast<int>(std::floor(f.x / tileWidth)), j = static_cast<int>(std::floor(f.y * 2.2f));
        // Left of x 512 the sum can be negative and an odd one leaves -1, so the test compares
        // with 0, not with 1.
        const Rgba face = ((i + j) % 2 == 0) ? a : b;
        const float depthShade = std::clamp((p.y - horizon) / (768 - horizon), 0.0f, 1.0f);
        return face.shaded(-0.3f * (1 - depthShade));
    }));
}

}  // namespace assetpack
