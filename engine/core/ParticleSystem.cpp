/*
 * Reads particle effects from XML property lists and runs them. A description is parsed strictly,
 * cached in the engine under its file name, and copied into each new system. While in a running
 * scene the system is registered with the engine; every update first moves and ages the live
 * particles, then emits new ones while the effect is active. Drawing blends size and colour from
 * each particle's age. A description that can't be loaded still gives a usable node, one that
 * emits nothing.
 */
#include "engine/core/ParticleSystem.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/AssetMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderBackend.h"

namespace engine {
namespace {

// Enforced twice: the parser rejects a larger count, and the constructor clamps configurations
// that did not come from the parser.
constexpr int kMostParticles = 10000;

// Where each real-valued key lands in the description.
struct RealField {
    const char* key;
    // Returns the address to write to. A function can name one element of a colour array, which a
    // pointer to member can't.
    double* (*field)(ParticleConfig&);
};

const RealField kRealFields[] = {
    {"duration", [](ParticleConfig& c) { return &c.duration; }},
    {"emissionRate", [](ParticleConfig& c) { return &c.emissionRate; }},
    {"lifespan", [](ParticleConfig& c) { return &c.lifespan; }},
    {"lifespanVariance", [](ParticleConfig& c) { return &c.lifespanVariance; }},
    {"angle", [](ParticleConfig& c) { return &c.angle; }},
    {"angleVariance", [](ParticleConfig& c) { return &c.angleVariance; }},
    {"speed", [](ParticleConfig& c) { return &c.speed; }},
    {"speedVariance", [](ParticleConfig& c) { return &c.speedVariance; }},
    {"gravityX", [](ParticleConfig& c) { return &c.gravityX; }},
    {"gravityY", [](ParticleConfig& c) { return &c.gravityY; }},
    {"startSize", [](ParticleConfig& c) { return &c.startSize; }},
    {"endSize", [](ParticleConfig& c) { return &c.endSize; }},
    {"startColorRed", [](ParticleConfig& c) { return &c.startColor[0]; }},
    {"startColorGreen", [](ParticleConfig& c) { return &c.startColor[1]; }},
    {"startColorBlue", [](ParticleConfig& c) { return &c.startColor[2]; }},
    {"startColorAlpha", [](ParticleConfig& c) { return &c.startColor[3]; }},
    {"endColorRed", [](ParticleConfig& c) { return &c.endColor[0]; }},
    {"endColorGreen", [](ParticleConfig& c) { return &c.endColor[1]; }},
    {"endColorBlue", [](ParticleConfig& c) { return &c.endColor[2]; }},
    {"endColorAlpha", [](ParticleConfig& c) { return &c.endColor[3]; }},
    {"sourceVarianceX", [](ParticleConfig& c) { return &c.sourceVarianceX; }},
    {"sourceVarianceY", [](ParticleConfig& c) { return &c.sourceVarianceY; }},
};

const RealField* findRealField(std::string_view key) {
    for (const RealField& f : kRealFields)
        if (key == f.key) return &f;
    return nullptr;
}

// A null text counts as empty, and so does one of blanks only. The result points into the given
// text, so it must not outlive the XML document it came from.
std::string_view trimmed(const char* text) {
    std::string_view s = text ? text : "";
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

template <class T>
std::optional<T> parseNumber(std::string_view s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops quietly at the first character it can't use, so the end is checked as well:
    // "12px" fails, and so does "1.5" read as an integer. A value too large for T comes back in
    // ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string at(const tinyxml2::XMLElement& e) { return "line " + std::to_string(e.GetLineNum()); }

// One <key> and its value element, checked against the key's type.
class Reader {
public:
    Reader(ParticleConfig& config, std::string& error) : config_(config), error_(error) {}

    // Returns false with the error text set when the value is refused, true when it is stored or
    // the key is unknown. A key given twice keeps its last value.
    bool read(const std::string& key, const tinyxml2::XMLElement& value) {
        const std::string_view kind = value.Name();
        if (key == "maxParticles" || key == "randomSeed") {
            if (kind != "integer") return wrongType(key, "<integer>", value);
            // Read wider than the fields that take it, so a count or seed out of range gets a
            // message naming the number instead of being cut down by the cast.
            const auto number = parseNumber<long long>(trimmed(value.GetText()));
            if (!number) return notANumber(key, value);
            if (key == "maxParticles") return setMaxParticles(*number, value);
            return setSeed(*number, value);
        }
        const RealField* field = findRealField(key);
        if (!field) return true;  // keys of other tools: not ours to judge
        // A whole number is fine for a real key, so <integer>5</integer> is stored as 5.0; the
        // reverse is refused above.
        if (kind != "real" && kind != "integer") return wrongType(key, "<real>", value);
        const auto number = parseNumber<double>(trimmed(value.GetText()));
        if (!number) return notANumber(key, value);
        // from_chars accepts "inf" and "nan" as numbers, and either would spread through the
        // particle arithmetic.
        if (!std::isfinite(*number)) return fail(at(value) + ": " + key + " is not finite");
        *field->field(config_) = *number;
        return true;
    }

private:
    bool setMaxParticles(long long n, const tinyxml2::XMLElement& value) {
        if (n < 0 || n > kMostParticles) {
            return fail(at(value) + ": maxParticles is " + std::to_string(n) + ", it must be 0.." +
                        std::to_string(kMostParticles));
        }
        config_.maxParticles = static_cast<int>(n);
        return true;
    }
    bool setSeed(long long n, const tinyxml2::XMLElement& value) {
        // Zero passes here; the constructor swaps it for a fixed seed.
        if (n < 0 || n > 0xFFFFFFFFLL) {
            return fail(at(value) + ": randomSeed " + std::to_string(n) + " is not a 32-bit seed");
        }
        config_.randomSeed = static_cast<std::uint32_t>(n);
        return true;
    }
    bool wrongType(const std::string& key, const char* wanted, const tinyxml2::XMLElement& value) {
        return fail(at(value) + ": " + key + " wants " + wanted + ", found <" + value.Name() + ">");
    }
    bool notANumber(const std::string& key, const tinyxml2::XMLElement& value) {
        return fail(at(value) + ": " + key + " value \"" + std::string(trimmed(value.GetText())) +
                    "\" is not a number of its kind");
    }
    // The result is false in every case, so callers can return it directly.
    bool fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    ParticleConfig& config_;
    std::string& error_;
};

std::uint8_t channel(double unit) {
    // Clamping comes first because the cast would wrap values beyond 255. Rounding makes 0.5,
    // which is 127.5, into 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

}  // namespace

// Returns either a complete description or nothing, so a half-filled config never leaves here. The
// error pointer may be null and is written only on failure.
std::optional<ParticleConfig> ParticleConfig::parse(const std::string& text, std::string* error) {
    std::string reason;
    const auto reject = [&]() -> std::optional<ParticleConfig> {
        if (error) *error = reason;
        return std::nullopt;
    };
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        reason = std::string("not XML: ") + doc.ErrorStr();
        return reject();
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string_view(root->Name()) != "plist") {
        reason = std::string("the root element is <") + (root ? root->Name() : "") +
                 ">, expected <plist>";
        return reject();
    }
    const tinyxml2::XMLElement* dict = root->FirstChildElement("dict");
    if (!dict) {
        reason = "<plist> holds no <dict>";
        return reject();
    }

    ParticleConfig config;
    Reader reader(config, reason);
    // Keys and values alternate as siblings, so each round checks a <key>, takes the element after
    // it as the value and moves on by two. The value of an unknown key is stepped over whole,
    // however deeply it is nested.
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e;) {
        if (std::string_view(e->Name()) != "key") {
            reason = at(*e) + ": expected <key>, found <" + e->Name() + ">";
            return reject();
        }
        const std::string key(trimmed(e->GetText()));
        if (key.empty()) {
            reason = at(*e) + ": empty <key>";
            return reject();
        }
        const tinyxml2::XMLElement* value = e->NextSiblingElement();
        // Without this check a key with no value would take the next key as its value and shift
        // every later pair by one.
        if (!value || std::string_view(value->Name()) == "key") {
            reason = at(*e) + ": key " + key + " has no value";
            return reject();
        }
        if (!reader.read(key, *value)) return reject();
        e = value->NextSiblingElement();
    }
    // Needed because the constructor divides by the lifespan to derive an emission rate.
    if (!(config.lifespan > 0)) {
        reason = "lifespan must be above 0";
        return reject();
    }
    return config;
}

ParticleConfig ParticleSystem::silentConfig() {
    ParticleConfig config;
    config.maxParticles = 0;
    config.emissionRate = 0;
    config.duration = 0;
    return config;
}

std::optional<ParticleConfig> ParticleSystem::load(const std::string& file) {
    std::string text;
    // A missing file is reported by the metrics, once.
    if (!Engine::current().metrics().readText(file, text)) return std::nullopt;
    std::string why;
    std::optional<ParticleConfig> config = ParticleConfig::parse(text, &why);
    if (!config) reportError("particle file " + file + ": " + why + "; the effect emits nothing");
    return config;
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    // Each description is read and parsed once per engine: a find makes a new
    // burst every time, and a bad file is reported once.
    auto& cache = Engine::current().particleConfigs();
    auto found = cache.find(file);
    // A failed load is stored too, as an empty optional, so the file is neither read nor reported
    // again.
    if (found == cache.end()) found = cache.emplace(file, load(file)).first;
    const std::optional<ParticleConfig>& config = found->second;
    auto system = std::make_unique<ParticleSystem>(file, config ? *config : silentConfig());
    // Marks the effect as finished at once, without waiting for a first update to notice its zero
    // duration.
    if (!config) system->active_ = false;
    return system;
}

ParticleSystem::ParticleSystem(const std::string& file, const ParticleConfig& config)
    : file_(file), config_(config) {
    config_.maxParticles = std::clamp(config_.maxParticles, 0, kMostParticles);
    // A negative rate asks for one that keeps the effect just full: 100 particles living 2 seconds
    // give 50 a second.
    if (config_.emissionRate >= 0) {
        emissionRate_ = config_.emissionRate;
    } else if (config_.lifespan > 0) {
        emissionRate_ = config_.maxParticles / config_.lifespan;
    }
    // xorshift never leaves zero, so a zero seed takes a fixed odd one.
    rng_ = config_.randomSeed != 0 ? config_.randomSeed : 0x9E3779B9u;
    // The one allocation: emission never grows the vector past this.
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
}

ParticleSystem::~ParticleSystem() {
    // Covers a system destroyed without onExit, which would otherwise leave the engine holding a
    // dangling pointer. The engine itself may already be gone.
    if (registered_ && Engine::hasCurrent()) Engine::current().removeParticles(this);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // The flag keeps a repeated onEnter from registering the system twice.
    if (!registered_) Engine::current().addParticles(this);
    registered_ = true;
}

void ParticleSystem::onExit() {
    if (registered_) Engine::current().removeParticles(this);
    registered_ = false;
    Node::onExit();
}

float ParticleSystem::random11() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Maps the 32-bit state onto -1..1, with 4294967295 giving 1. The division is done in double
    // because a float can't hold 32 bits exactly.
    return static_cast<float>(static_cast<double>(rng_) / 4294967295.0 * 2.0 - 1.0);
}

void ParticleSystem::emit() {
    // The draws happen in a fixed order so that a seed names one sequence.
    const float life = static_cast<float>(config_.lifespan + config_.lifespanVariance * random11());
    const double degrees = config_.angle + config_.angleVariance * random11();
    const double speed = config_.speed + config_.speedVariance * random11();
    const float x = static_cast<float>(config_.sourceVarianceX * random11());
    const float y = static_cast<float>(config_.sourceVarianceY * random11());
    // A lifespan of 1 with variance 2 and a draw of -0.75 gives -0.5. Leaving only after all five
    // draws keeps the sequence in step, and the caller still counts the emission as spent.
    if (!(life > 0)) return;  // would die before it is seen
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    // The angle runs counter-clockwise from the x axis, so 90 shoots straight up, unlike a node's
    // clockwise rotation.
    particles_.push_back({x, y, static_cast<float>(std::cos(radians) * speed),
                          static_cast<float>(std::sin(radians) * speed), life, 0.0f});
}

void ParticleSystem::advanceParticles(float dt) {
    const float gx = static_cast<float>(config_.gravityX);
    const float gy = static_cast<float>(config_.gravityY);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already shows in the first step: from rest,
        // -100 over 0.1 s gives a speed of -10 and a move of -1.
        p.vx += gx * dt;
        p.vy += gy * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    // Survivors keep their order, so older particles are still drawn beneath newer ones, and the
    // reserved capacity stays.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::emitFor(double dt) {
    // Only the part of this frame that falls within the duration emits.
    const double span =
        config_.duration < 0 ? dt : std::clamp(config_.duration - elapsed_, 0.0, dt);
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;

    const size_t most = static_cast<size_t>(config_.maxParticles);
    // Fractions carry over between frames: 50 a second over 0.05 s is 2.5, so two are emitted and
    // 0.5 waits. Without the carry, a low rate at a high frame rate would never emit.
    emitCarry_ += emissionRate_ * span;
    while (emitCarry_ >= 1 && particles_.size() < most) {
        emit();
        emitCarry_ -= 1;
    }
    // A full effect does not bank emissions for a burst once room frees up.
    emitCarry_ = std::min(emitCarry_, 1.0);
}

void ParticleSystem::update(double dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Moving comes first, so expired particles make room and new ones are first drawn at age zero
    // at their source. It goes on after emission has stopped, letting the last particles live out
    // their time.
    advanceParticles(static_cast<float>(dt));
    if (active_) emitFor(dt);
}

void ParticleSystem::draw(RenderBackend& backend, const Affine& toWorld) const {
    const double opacity = getOpacity() / 255.0;
    for (const Particle& p : particles_) {
        // t runs from 0 at birth towards 1 at death and drives both size and colour.
        const double t = std::clamp(static_cast<double>(p.age / p.life), 0.0, 1.0);
        const auto mix = [t](double from, double to) { return from + (to - from) * t; };
        // Half the side, measured from the centre: from size 20 to 10, halfway through life, gives
        // 15 and so 7.5. A negative size counts as zero.
        const float half =
            static_cast<float>(std::max(0.0, mix(config_.startSize, config_.endSize)) / 2);
        // Particles are kept in the node's own space and transformed only here, so moving, scaling
        // or rotating the node carries the live ones along.
        const Quad quad{{toWorld.apply({p.x - half, p.y - half}),
                         toWorld.apply({p.x + half, p.y - half}),
                         toWorld.apply({p.x + half, p.y + half}),
                         toWorld.apply({p.x - half, p.y + half})}};
        // The node's opacity scales alpha only, and its own colour is not applied.
        const Color4B colour{channel(mix(config_.startColor[0], config_.endColor[0])),
                             channel(mix(config_.startColor[1], config_.endColor[1])),
                             channel(mix(config_.startColor[2], config_.endColor[2])),
                             channel(mix(config_.startColor[3], config_.endColor[3]) * opacity)};
        backend.fillQuad(quad, colour);
    }
}

}  // namespace engine
