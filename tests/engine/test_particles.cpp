/*
 * Checks particle effects from their text description to their drawn quads. Small helpers build
 * property-list text, which is parsed into a ParticleConfig; a system made from that, or from a
 * file name looked up in the fake metrics, is stepped with chosen frame lengths, and a recording
 * backend catches its quads. The parser tests run without an engine, while the others use a
 * fixture that owns one. Emission counts are compared exactly, with rates and frame lengths chosen
 * so that the sums carry no rounding; flight is compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/AssetMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/RenderBackend.h"

namespace {

using engine::ParticleConfig;
using engine::ParticleSystem;

std::vector<std::string> textsOn(engine::Engine& engine, const std::string& channel) {
    return engine.trace().textsOn(channel);
}

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           entries + "</dict>\n</plist>\n";
}
// Seventeen significant digits are enough for a double to come back from text unchanged, which
// lets the parser tests compare values such as 0.1 with EXPECT_EQ.
std::string real(const std::string& key, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return "<key>" + key + "</key><real>" + text + "</real>\n";
}
// Taking long long lets a test write 4000000000, which is above the largest 32-bit int.
std::string integer(const std::string& key, long long value) {
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>\n";
}

class FakeMetrics : public engine::AssetMetrics {
public:
    std::map<std::string, std::string> files;
    engine::Size pictureSize(const std::string&) override { return {}; }
    engine::Size textSize(const std::string&, const std::string&, float) override { return {}; }
    // A missing file is reported here and gives false, with the output string left as it was. The
    // missing-file test expects exactly one report, so the code that calls this must not add
    // another for the same failure.
    bool readText(const std::string& file, std::string& out) override {
        const auto found = files.find(file);
        if (found == files.end()) {
            engine::reportError("text \"" + file + "\" is missing");  // as the real metrics do
            return false;
        }
        out = found->second;
        return true;
    }
};

struct FilledQuad {
    engine::Quad quad;
    engine::Color4B colour;
};

// Records filled quads alone, the form in which particles are drawn. beginFrame does not clear the
// list, so quads would pile up over several draws; the tests take a fresh recorder for each one.
class QuadRecorder : public engine::RenderBackend {
public:
    std::vector<FilledQuad> quads;
    void beginFrame(engine::Size) override {}
    void drawPicture(const std::string&, const engine::Quad&, engine::Color4B) override {}
    void drawText(const std::string&, const std::string&, float, const engine::Quad&,
                  engine::Color4B) override {}
    void fillQuad(const engine::Quad& quad, engine::Color4B colour) override {
        quads.push_back({quad, colour});
    }
    void endFrame() override {}
};

// The midpoint of two opposite corners is the centre however the quad is turned or scaled.
engine::Point centre(const engine::Quad& q) {
    return {(q.corner[0].x + q.corner[2].x) / 2, (q.corner[0].y + q.corner[2].y) / 2};
}

// Every particle's corners and colour, in drawing order.
std::vector<float> snapshot(const ParticleSystem& system) {
    // The default transform leaves the particles in the system's own space. A quad adds nine
    // values, x and y for four corners and then alpha, so systems with different particle counts
    // give lists of different lengths.
    QuadRecorder recorder;
    system.draw(recorder, engine::Affine{});
    std::vector<float> values;
    for (const FilledQuad& f : recorder.quads) {
        for (const engine::Point& p : f.quad.corner) {
            values.push_back(p.x);
            values.push_back(p.y);
        }
        values.push_back(f.colour.a);
    }
    return values;
}

// A description that fails to parse marks the test as failed but does not stop it. The fallback to
// default settings keeps the empty optional from being read.
ParticleConfig parsed(const std::string& entries) {
    std::string error;
    const auto config = ParticleConfig::parse(plist(entries), &error);
    EXPECT_TRUE(config.has_value()) << error;
    return config.value_or(ParticleConfig{});
}

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() { engine.setMetrics(&metrics); }

    engine::Engine engine;
    FakeMetrics metrics;
};

TEST(ParticleConfigParse, ReadsEveryKnownKey) {
    // Related fields get different values, so two keys read into each other's place would show up.
    const ParticleConfig c = parsed(
        integer("maxParticles", 250) + real("duration", 2.5) + real("emissionRate", 30) +
        real("lifespan", 1.25) + real("lifespanVariance", 0.5) + real("angle", 45) +
        real("angleVariance", 10) + real("speed", 120) + real("speedVariance", 20) +
        real("gravityX", -3) + real("gravityY", -98) + real("startSize", 12) +
        real("endSize", 2) + real("startColorRed", 0.1) + real("startColorGreen", 0.2) +
        real("startColorBlue", 0.3) + real("startColorAlpha", 0.4) + real("endColorRed", 0.5) +
        real("endColorGreen", 0.6) + real("endColorBlue", 0.7) + real("endColorAlpha", 0.8) +
        real("sourceVarianceX", 7) + real("sourceVarianceY", 9) +
        integer("randomSeed", 4000000000));
    EXPECT_EQ(c.maxParticles, 250);
    EXPECT_EQ(c.duration, 2.5);
    EXPECT_EQ(c.emissionRate, 30);
    EXPECT_EQ(c.lifespan, 1.25);
    EXPECT_EQ(c.lifespanVariance, 0.5);
    EXPECT_EQ(c.angle, 45);
    EXPECT_EQ(c.angleVariance, 10);
    EXPECT_EQ(c.speed, 120);
    EXPECT_EQ(c.speedVariance, 20);
    EXPECT_EQ(c.gravityX, -3);
    EXPECT_EQ(c.gravityY, -98);
    EXPECT_EQ(c.startSize, 12);
    EXPECT_EQ(c.endSize, 2);
    const double start[4] = {0.1, 0.2, 0.3, 0.4};
    const double end[4] = {0.5, 0.6, 0.7, 0.8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.startColor[i], start[i]) << i;
        EXPECT_EQ(c.endColor[i], end[i]) << i;
    }
    EXPECT_EQ(c.sourceVarianceX, 7);
    EXPECT_EQ(c.sourceVarianceY, 9);
    // This seed does not fit in a signed 32-bit int but does in an unsigned one, whose largest
    // value is 4294967295.
    EXPECT_EQ(c.randomSeed, 4000000000u);
}

TEST(ParticleConfigParse, IgnoresOtherToolsKeysAndKeepsDefaults) {
    // An unknown key is skipped together with its value, even when that value is an array. Blanks
    // around a number are accepted, and 10000 is the largest maxParticles allowed, as the
    // rejection table tries 10001. At the other end 0 is accepted, and an empty dictionary is a
    // valid description made of defaults.
    const ParticleConfig c = parsed(
        "<key>textureFileName</key><string>spark.png</string>\n"
        "<key>blendFuncSource</key><array><integer>1</integer></array>\n"
        "<key>yCoordFlipped</key><true/>\n"
        "<key>speed</key><integer>40</integer>\n"  // a whole number is a real too
        "<key>maxParticles</key><integer> 10000 </integer>\n");
    const ParticleConfig defaults;
    EXPECT_EQ(c.speed, 40);
    EXPECT_EQ(c.maxParticles, 10000);
    EXPECT_EQ(c.duration, defaults.duration);
    EXPECT_EQ(c.lifespan, defaults.lifespan);
    EXPECT_EQ(c.angle, defaults.angle);
    EXPECT_EQ(c.startSize, defaults.startSize);
    EXPECT_EQ(c.randomSeed, defaults.randomSeed);
    EXPECT_EQ(parsed(integer("maxParticles", 0)).maxParticles, 0);
    EXPECT_EQ(parsed("").maxParticles, defaults.maxParticles);
}

TEST(ParticleConfigParse, RejectsWhatItCannotUseAndSaysWhy) {
    // The word looked for ties a refusal to its cause. With two keys in a row the message must
    // name speed, the one left without a value, and a key that would be ignored still needs a
    // value. A number must be used up to its last character, be finite and lie in range: 1.5x, nan
    // and 1e999, which overflows a double, are refused, and so is a lifespan of 0.
    const struct Case {
        std::string text;
        const char* named;  // the reason mentions this
    } cases[] = {
        {"not xml at all", "XML"},
        {"<plist><dict>", "XML"},
        {"<dict><key>speed</key><real>1</real></dict>", "plist"},
        {"<plist><array/></plist>", "dict"},
        {plist("<key>speed</key>"), "speed"},
        {plist("<key>speed</key><key>angle</key><real>1</real>"), "speed"},
        {plist("<key>textureFileName</key>"), "textureFileName"},
        {plist("<real>1</real>"), "<key>"},
        {plist("<key></key><real>1</real>"), "key"},
        {plist("<key>speed</key><string>fast</string>"), "speed"},
        {plist("<key>lifespan</key><true/>"), "lifespan"},
        {plist("<key>angle</key><false/>"), "angle"},
        {plist("<key>maxParticles</key><real>10</real>"), "maxParticles"},
        {plist("<key>speed</key><real>fast</real>"), "speed"},
        {plist("<key>speed</key><real>1.5x</real>"), "speed"},
        {plist("<key>speed</key><real></real>"), "speed"},
        {plist("<key>speed</key><real>nan</real>"), "speed"},
        {plist("<key>gravityY</key><real>-inf</real>"), "gravityY"},
        {plist("<key>speed</key><real>1e999</real>"), "speed"},
        {plist("<key>maxParticles</key><integer>-1</integer>"), "maxParticles"},
        {plist("<key>maxParticles</key><integer>10001</integer>"), "maxParticles"},
        {plist("<key>maxParticles</key><integer>99999999999999999999</integer>"), "maxParticles"},
        {plist("<key>maxParticles</key><integer>12.5</integer>"), "maxParticles"},
        {plist("<key>randomSeed</key><integer>-5</integer>"), "randomSeed"},
        {plist("<key>lifespan</key><real>0</real>"), "lifespan"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParticleConfig::parse(c.text, &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << "\ngave: " << error;
    }
}

TEST_F(ParticleTest, AMissingOrBrokenFileIsReportedAndEmitsNothing) {
    metrics.files["fx/broken.plist"] = plist("<key>speed</key><string>fast</string>");
    const struct Case {
        const char* file;
        const char* reason;  // besides the file's name
    } cases[] = {{"fx/absent.plist", "missing"}, {"fx/broken.plist", "speed"}};
    for (const Case& c : cases) {
        // Both cases write to the same trace, so it is emptied to keep the count at one report per
        // file.
        engine.trace().clear();
        auto system = ParticleSystem::create(c.file);
        ASSERT_NE(system, nullptr);
        auto again = ParticleSystem::create(c.file);  // read once: no second report
        const auto errors = textsOn(engine, "error");
        ASSERT_EQ(errors.size(), 1u) << c.file;
        EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(system->getFile(), c.file);
        // A failed file still gives a system that can be updated like another; three seconds of
        // frames show that it stays empty and inactive.
        for (int i = 0; i < 30; ++i) system->update(0.1);
        EXPECT_EQ(system->particleCount(), 0u);
        EXPECT_FALSE(system->isActive());
    }
}

TEST_F(ParticleTest, AReadableFileMakesAnEffectWithoutSizeThatEmits) {
    metrics.files["fx/spark.plist"] = plist(integer("maxParticles", 10) + real("lifespan", 2));
    auto system = ParticleSystem::create("fx/spark.plist");
    EXPECT_TRUE(textsOn(engine, "error").empty());
    EXPECT_EQ(system->getContentSize(), engine::Size{});
    // With no rate given, 10 particles over a lifespan of 2 make 5 a second, so one second is
    // ample for the first to appear.
    system->update(1.0);
    EXPECT_GT(system->particleCount(), 0u);
    EXPECT_TRUE(system->isActive());
}

// Enough variance that every draw of the generator shows in the particles.
std::string scatteredEffect(long long seed) {
    // At 90 a second and lives of around one second, about 90 particles are alive at a time, well
    // under the limit of 200, so the limit does not shape the result.
    return plist(integer("maxParticles", 200) + real("emissionRate", 90) + real("lifespan", 1) +
                 real("lifespanVariance", 0.5) + real("angleVariance", 180) +
                 real("speedVariance", 60) + real("sourceVarianceX", 10) +
                 real("sourceVarianceY", 5) + real("gravityY", -50) +
                 real("startColorAlpha", 1) + real("endColorAlpha", 0) +
                 integer("randomSeed", seed));
}

TEST_F(ParticleTest, TheSameDescriptionAndFramesGiveTheSameParticles) {
    metrics.files["fx/a.plist"] = scatteredEffect(7);
    metrics.files["fx/b.plist"] = scatteredEffect(8);
    auto first = ParticleSystem::create("fx/a.plist");
    auto second = ParticleSystem::create("fx/a.plist");
    auto other = ParticleSystem::create("fx/b.plist");
    const double frames[] = {1.0 / 60, 1.0 / 30, 0.005, 1.0 / 60, 0.25};
    // The five frame lengths add up to about 0.32 seconds and are gone through 24 times, some 7.7
    // seconds in all. That is several lives long, so the comparison also covers particles that
    // took the place of dead ones.
    for (int i = 0; i < 120; ++i) {
        const double dt = frames[i % 5];
        first->update(dt);
        // Such a frame must not draw from the random generator either, or the two systems would
        // part from here on.
        if (i == 50) second->update(0);  // a frame without time changes nothing
        second->update(dt);
        other->update(dt);
    }
    // Two empty snapshots would be equal as well, so the test first makes sure there is something
    // to compare.
    ASSERT_GT(first->particleCount(), 10u);
    EXPECT_EQ(snapshot(*first), snapshot(*second));
    EXPECT_NE(snapshot(*first), snapshot(*other));
}

struct EmissionCase {
    const char* name;
    std::string entries;
    double dt;
    int frames;
    size_t alive;
};

TEST_F(ParticleTest, EmitsAtItsRateCarryingFractionsBetweenFrames) {
    // The frame lengths are powers of two, so the sums are exact: 8 a second times 1/64 is 0.125,
    // which makes 0.875 and no particle after seven frames, and exactly 1 after eight. At 16 a
    // second, a frame of 0.125 emits 2, and a duration of 0.5 stops that at 8 however many frames
    // follow.
    const EmissionCase cases[] = {
        // An eighth of a particle a frame adds up to one every eighth frame.
        {"fractions", real("emissionRate", 8) + real("lifespan", 100), 1.0 / 64, 7, 0},
        {"fractions", real("emissionRate", 8) + real("lifespan", 100), 1.0 / 64, 8, 1},
        {"fractions", real("emissionRate", 8) + real("lifespan", 100), 1.0 / 64, 64, 8},
        // Without a rate: as many a second as maxParticles over lifespan.
        {"default rate", integer("maxParticles", 10) + real("lifespan", 2), 0.25, 4, 5},
        {"duration", real("emissionRate", 16) + real("duration", 0.5) + real("lifespan", 10),
         0.125, 2, 4},
        {"duration", real("emissionRate", 16) + real("duration", 0.5) + real("lifespan", 10),
         0.125, 4, 8},
        {"duration", real("emissionRate", 16) + real("duration", 0.5) + real("lifespan", 10),
         0.125, 40, 8},
        // Only the part of a frame within the duration emits.
        {"duration", real("emissionRate", 16) + real("duration", 0.5) + real("lifespan", 10),
         2.0, 1, 8},
        {"zero duration", real("emissionRate", 16) + real("duration", 0) + real("lifespan", 10),
         0.125, 8, 0},
        {"lifespan", real("emissionRate", 16) + real("duration", 0.5) + real("lifespan", 0.5),
         0.125, 5, 6},
        {"lifespan", real("emissionRate", 16) + real("duration", 0.5) + real("lifespan", 0.5),
         0.125, 8, 0},
    };
    // In the lifespan cases four frames emit 8 particles. The two from the first frame are gone
    // after the fifth, which leaves 6, and after the eighth frame the last two have gone as well.
    for (const EmissionCase& c : cases) {
        ParticleSystem system("fx", parsed(c.entries));
        for (int i = 0; i < c.frames; ++i) system.update(c.dt);
        EXPECT_EQ(system.particleCount(), c.alive) << c.name << " after " << c.frames;
    }
}

TEST_F(ParticleTest, StopsEmittingOnceItsDurationHasPassed) {
    ParticleSystem system(
        "fx", parsed(real("emissionRate", 40) + real("duration", 1) + real("lifespan", 0.25)));
    double time = 0;
    while (time < 0.9) {
        system.update(1.0 / 60);
        time += 1.0 / 60;
        EXPECT_TRUE(system.isActive()) << time;
    }
    EXPECT_GT(system.particleCount(), 0u);
    // This carries the time to about 1.4 seconds. Emission ended at 1 and the last particle's
    // quarter second was over by 1.25, so the system must now be inactive. The two further seconds
    // at the end show that it does not start again.
    for (int i = 0; i < 30; ++i) system.update(1.0 / 60);
    EXPECT_FALSE(system.isActive());
    for (int i = 0; i < 30; ++i) system.update(1.0 / 60);
    EXPECT_EQ(system.particleCount(), 0u);
    for (int i = 0; i < 120; ++i) system.update(1.0 / 60);
    EXPECT_EQ(system.particleCount(), 0u);
}

TEST_F(ParticleTest, NeverHoldsMoreThanMaxParticles) {
    ParticleSystem system("fx", parsed(integer("maxParticles", 5) + real("emissionRate", 1000) +
                                       real("lifespan", 0.3) + real("lifespanVariance", 0.2)));
    // The lengths run from a frame that owes a single particle, 0.001 seconds at 1000 a second, to
    // one of 2 seconds that outlasts the particles' lives. Even 1/60 of a second asks for about 16
    // where there is room for 5.
    const double frames[] = {1.0 / 60, 0.5, 0.001, 2.0, 1.0 / 30, 0.31};
    size_t most = 0;
    for (int i = 0; i < 300; ++i) {
        system.update(frames[i % 6]);
        ASSERT_LE(system.particleCount(), 5u) << "frame " << i;
        most = std::max(most, system.particleCount());
    }
    // Without this the test would also pass for a system that never came near its limit.
    EXPECT_EQ(most, 5u);
}

TEST_F(ParticleTest, ParticlesFlyAtTheirAngleAndFallWithGravity) {
    const struct Case {
        double angle, speed, gravityX, gravityY;
    } cases[] = {
        {0, 100, 0, 0},  {90, 100, 0, 0},   {180, 50, 0, 0}, {-90, 80, 0, 0},
        {90, 0, 0, -100}, {0, 0, 60, 0},    {45, 100, 0, -200},
    };
    // Angles are in degrees, counted from the positive x axis towards positive y. In the last case
    // cos and sin of 45 degrees times 100 give 70.7 each, and gravity takes 100 off y in one
    // second, so the particle should end near (70.7, -29.3).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " gravity " << c.gravityX << ","
                                        << c.gravityY);
        // At a million a second the first tiny frame already owes 100 particles, so one is sure to
        // appear, and maxParticles holds it to that one. A life of 10 seconds outlasts the flight,
        // so no other particle takes its place.
        ParticleSystem system("fx", parsed(integer("maxParticles", 1) + real("emissionRate", 1e6) +
                                           real("lifespan", 10) + real("angle", c.angle) +
                                           real("speed", c.speed) + real("gravityX", c.gravityX) +
                                           real("gravityY", c.gravityY)));
        system.update(1e-4);  // the one particle appears at the effect's position
        ASSERT_EQ(system.particleCount(), 1u);
        const int steps = 240;
        for (int i = 0; i < steps; ++i) system.update(1.0 / steps);

        QuadRecorder recorder;
        system.draw(recorder, engine::Affine{});
        ASSERT_EQ(recorder.quads.size(), 1u);
        const double radians = c.angle * std::numbers::pi / 180;
        // One second of flight: p = v t + g t^2 / 2.
        const engine::Point at = centre(recorder.quads[0].quad);
        // Moving in steps is not the exact formula: a simple step method is off by gravity times
        // the step length over two, here at most 200 / 240 / 2, or about 0.42. The tolerance of
        // 1.0 leaves room for that.
        EXPECT_NEAR(at.x, std::cos(radians) * c.speed + c.gravityX / 2, 1.0);
        EXPECT_NEAR(at.y, std::sin(radians) * c.speed + c.gravityY / 2, 1.0);
    }
}

TEST_F(ParticleTest, DrawsEachParticleAtItsSizeAndColourInTheNodesWorldSpace) {
    engine::Node parent;
    parent.setPosition(100, 50);
    parent.setScale(2);
    ParticleSystem* system = parent.addChild(std::make_unique<ParticleSystem>(
        "fx", parsed(integer("maxParticles", 1) + real("emissionRate", 1e6) +
                     real("lifespan", 2) + real("speed", 0) + real("startSize", 8) +
                     real("endSize", 16) + real("startColorRed", 1) + real("startColorGreen", 0) +
                     real("startColorBlue", 0) + real("startColorAlpha", 1) +
                     real("endColorRed", 0) + real("endColorGreen", 0) + real("endColorBlue", 1) +
                     real("endColorAlpha", 0))));
    system->setPosition(10, 5);
    system->setOpacity(128);
    system->update(1e-6);

    QuadRecorder born;
    // Drawing starts at the parent, so its position and scale are combined with the system's own
    // on the way down and the quads arrive in world space.
    parent.visit(born, engine::Affine{});
    ASSERT_EQ(born.quads.size(), 1u);
    // Parent at (100,50) scaled 2: the effect's origin is at (120,60), 8 points are 16.
    const engine::Quad& q = born.quads[0].quad;
    const float expectedCorners[4][2] = {{112, 52}, {128, 52}, {128, 68}, {112, 68}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.corner[i].x, expectedCorners[i][0], 0.01) << i;
        EXPECT_NEAR(q.corner[i].y, expectedCorners[i][1], 0.01) << i;
    }
    EXPECT_EQ(born.quads[0].colour, (engine::Color4B{255, 0, 0, 128}));

    system->update(1.0);  // half its life: halfway in size and colour
    QuadRecorder midway;
    parent.visit(midway, engine::Affine{});
    ASSERT_EQ(midway.quads.size(), 1u);
    const engine::Quad& m = midway.quads[0].quad;
    // Halfway between 8 and 16 the size is 12, which the parent's scale turns into 24. The centre
    // has not moved, as the speed is 0.
    EXPECT_NEAR(m.corner[2].x - m.corner[0].x, 24, 0.01);
    EXPECT_NEAR(centre(m).x, 120, 0.01);
    EXPECT_NEAR(centre(m).y, 60, 0.01);
    const engine::Color4B c = midway.quads[0].colour;
    // Red falls from 255 while blue rises to it, so both stand at 127.5; the tolerance of 1 allows
    // rounding either way.
    EXPECT_NEAR(c.r, 127.5, 1);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 127.5, 1);
    EXPECT_NEAR(c.a, 64, 1);  // half alpha of an effect at half opacity

    system->setVisible(false);
    QuadRecorder hidden;
    parent.visit(hidden, engine::Affine{});
    EXPECT_TRUE(hidden.quads.empty());
}

TEST_F(ParticleTest, AdvancesWithTheEngineOnlyWhileRunning) {
    const ParticleConfig config = parsed(real("emissionRate", 10) + real("lifespan", 100));
    auto system = std::make_unique<ParticleSystem>("fx", config);
    // Time reaches a system through the engine's list, which it joins in onEnter; this one has
    // been made but not entered, so a whole second passes it by.
    engine.updateParticles(1.0);
    EXPECT_EQ(system->particleCount(), 0u);  // not entered yet

    system->onEnter();
    system->onEnter();  // entering twice still advances once a frame
    engine.updateParticles(1.0);
    // One second at 10 a second gives 10; a system listed twice would have 20.
    EXPECT_EQ(system->particleCount(), 10u);

    // A single exit is enough even after two enters, and from then on the particle count stands
    // still.
    system->onExit();
    engine.updateParticles(1.0);
    EXPECT_EQ(system->particleCount(), 10u);

    // A running effect that is freed leaves the engine's list with it.
    system->onEnter();
    // The system is freed while still entered, without onExit, so its destructor has to take it
    // off the list. Otherwise the next updateParticles would reach an object that no longer
    // exists.
    system.reset();
    auto survivor = std::make_unique<ParticleSystem>("fx", config);
    survivor->onEnter();
    engine.updateParticles(1.0);
    EXPECT_EQ(survivor->particleCount(), 10u);
    survivor->onExit();
}

}  // namespace
