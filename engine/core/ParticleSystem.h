#pragma once
// A particle effect made from a particle description file, an XML property
// list (a <dict> of <key>/<real>|<integer>|<string> pairs) with these keys:
//
//   maxParticles      integer  particles alive at most            (default 100)
//   duration          real     seconds of emission, -1 for ever    (default -1)
//   emissionRate      real     particles per second               (default maxParticles / lifespan)
//   lifespan          real     seconds a particle lives           (default 1)
//   lifespanVariance  real     +/- seconds                        (default 0)
//   angle             real     degrees, 90 is up                  (default 90)
//   angleVariance     real     +/- degrees                        (default 0)
//   speed             real     points per second                  (default 100)
//   speedVariance     real     +/- points per second              (default 0)
//   gravityX, gravityY real    points per second squared          (default 0)
//   startSize, endSize real    side of the square in points       (default 8, 8)
//   startColorRed .. startColorAlpha, endColorRed .. endColorAlpha
//                     real     0..1                               (default 1)
//   sourceVarianceX, sourceVarianceY real  +/- spawn offset       (default 0)
//   randomSeed        integer  seed of the effect's own generator (default 1)
//
// A real key takes <real> or <integer>, an integer key only <integer>; other
// keys are ignored whatever their value. maxParticles is 0..10000, lifespan
// above 0, and every number finite: anything else is an error.
//
// The effect starts emitting as soon as it runs and is simulated frame by
// frame with its own seeded generator, so the same frames give the same
// particles. Particles move in the effect's own space. A missing or
// unreadable file reports an error and makes an effect that emits nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

struct ParticleConfig {
    int maxParticles = 100;
    double duration = -1;
    double emissionRate = -1;  // < 0: maxParticles / lifespan
    double lifespan = 1, lifespanVariance = 0;
    double angle = 90, angleVariance = 0;
    double speed = 100, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double startSize = 8, endSize = 8;
    double startColor[4] = {1, 1, 1, 1};
    double endColor[4] = {1, 1, 1, 1};
    double sourceVarianceX = 0, sourceVarianceY = 0;
    std::uint32_t randomSeed = 1;

    // nullopt, with the reason in `error`, when the text is not such a list.
    static std::optional<ParticleConfig> parse(const std::string& text, std::string* error);
};

class ParticleSystem : public Node {
public:
    static std::unique_ptr<ParticleSystem> create(const std::string& file);
    // Reads and parses a description; nullopt (reported) when unusable.
    static std::optional<ParticleConfig> load(const std::string& file);
    ParticleSystem(const std::string& file, const ParticleConfig& config);
    ~ParticleSystem() override;

    void onEnter() override;
    void onExit() override;

    void update(double dt);
    size_t particleCount() const { return particles_.size(); }
    bool isActive() const { return active_; }
    const std::string& getFile() const { return file_; }

    void draw(RenderBackend& backend, const Affine& toWorld) const override;

private:
    struct Particle {
        float x, y, vx, vy;
        float life, age;
    };
    // What a missing or unreadable file gives: no particle, ever.
    static ParticleConfig silentConfig();

    float random11();  // uniform in [-1, 1]
    void emit();
    void advanceParticles(float dt);
    void emitFor(double dt);

    std::string file_;
    ParticleConfig config_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double emitCarry_ = 0;
    double emissionRate_ = 0;  // particles per second, defaults resolved
    bool active_ = true;
    bool registered_ = false;
    std::uint32_t rng_;
};

}  // namespace engine
