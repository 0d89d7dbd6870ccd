// Particle descriptions come from the asset pack and from other tools' files.
// Whatever the reader accepts must hold the ranges the effect relies on, and
// must run a few frames without trouble; whatever it refuses must say why.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ParticleSystem.h"
#include "fuzz/FuzzCheck.h"

using engine::ParticleConfig;
using fuzz::require;

namespace {

bool allFinite(const ParticleConfig& c) {
    const double numbers[] = {c.duration,      c.emissionRate,  c.lifespan,  c.lifespanVariance,
                              c.angle,         c.angleVariance, c.speed,     c.speedVariance,
                              c.gravityX,      c.gravityY,      c.startSize, c.endSize,
                              c.startColor[0], c.startColor[1], c.startColor[2], c.startColor[3],
                              c.endColor[0],   c.endColor[1],   c.endColor[2],   c.endColor[3],
                              c.sourceVarianceX, c.sourceVarianceY};
    for (double n : numbers)
        if (!std::isfinite(n)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto config = ParticleConfig::parse(text, &error);
    if (!config) {
        require(!error.empty(), "a refused description says why");
        return 0;
    }
    require(config->maxParticles >= 0 && config->maxParticles <= 10000, "maxParticles is 0..10000");
    require(config->lifespan > 0, "lifespan is above 0");
    require(allFinite(*config), "every number is finite");

    // A few frames of the effect: emission, movement and expiry all run.
    engine::ParticleSystem effect("fuzz.plist", *config);
    for (int frame = 0; frame < 3; ++frame) effect.update(1.0 / 60.0);
    require(effect.particleCount() <= static_cast<std::size_t>(config->maxParticles),
            "an effect never holds more than maxParticles");
    return 0;
}
