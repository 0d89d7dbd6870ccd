// The particle descriptions are property lists the engine can read: one
// <dict> of <key>s each followed by a value of the key's type, with every
// setting the effects rely on.

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <map>
#include <string>

#include "PackFiles.h"

namespace {

using packtest::PackFiles;

// Returns each key with its value's element name and text, so <real>1.5</real> under "angle"
// becomes angle -> {"real", "1.5"}. Problems are recorded as test failures and whatever was
// gathered is returned, possibly nothing, so callers check that a key is present before using it.
// If a key occurs twice, the later value wins.
std::map<std::string, std::pair<std::string, std::string>> readDict(const std::string& name) {
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.LoadFile(PackFiles::built().file(name).string().c_str()), tinyxml2::XML_SUCCESS) << name << ": " << doc.ErrorStr();
    const tinyxml2::XMLElement* plist = doc.RootElement();
    std::map<std::string, std::pair<std::string, std::string>> entries;
    if (plist == nullptr || std::string(plist->Name()) != "plist") {
        ADD_FAILURE() << name << " has no <plist> root";
        return entries;
    }
    const tinyxml2::XMLElement* dict = plist->FirstChildElement("dict");
    if (dict == nullptr) {
        ADD_FAILURE() << name << " has no <dict>";
        return entries;
    }
    // Keys and values are siblings in one flat sequence, so each pass consumes two elements: the
    // body moves key onto its value, and the loop's own step then goes on to the next key.
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement(); key != nullptr; key = key->NextSiblingElement()) {
        EXPECT_STREQ(key->Name(), "key") << name;
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (value == nullptr) {
            ADD_FAILURE() << name << ": key " << key->GetText() << " has no value";
            break;
        }
        // GetText gives null for an element without text, and building a string from null is
        // undefined, so an empty string is stored instead.
        entries[key->GetText() ? key->GetText() : ""] = {value->Name(), value->GetText() ? value->GetText() : ""};
        key = value;
    }
    return entries;
}

// The split into two lists decides which element name the test demands: a randomSeed written as
// <real> fails even if its number is whole.
const char* const integerKeys[] = {"maxParticles", "randomSeed"};
const char* const realKeys[] = {"duration", "emissionRate", "lifespan", "lifespanVariance", "angle", "angleVariance", "speed",
                                "speedVariance", "gravityX", "gravityY", "startSize", "endSize", "startColorRed",
                                "startColorGreen", "startColorBlue", "startColorAlpha", "endColorRed", "endColorGreen",
                                "endColorBlue", "endColorAlpha", "sourceVarianceX", "sourceVarianceY"};

class ParticleFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(ParticleFiles, HoldEveryKeyWithAValueOfItsType) {
    const auto entries = readDict(GetParam());
    for (const char* key : integerKeys) {
        // Stops at the first missing key, because at() would throw on it just below.
        ASSERT_TRUE(entries.contains(key)) << key;
        EXPECT_EQ(entries.at(key).first, "integer") << key;
        EXPECT_NO_THROW((void)std::stol(entries.at(key).second)) << key;
    }
    for (const char* key : realKeys) {
        ASSERT_TRUE(entries.contains(key)) << key;
        EXPECT_EQ(entries.at(key).first, "real") << key;
        EXPECT_NO_THROW((void)std::stod(entries.at(key).second)) << key;
    }
    // Each of these names is also in realKeys, so the loop above has already established that they
    // are present. Channels are fractions from 0 to 1, not bytes up to 255.
    for (const std::string colour : {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "endColorRed",
                                     "endColorGreen", "endColorBlue", "endColorAlpha"}) {
        const double v = std::stod(entries.at(colour).second);
        EXPECT_TRUE(v >= 0 && v <= 1) << colour << " = " << v;
    }
    EXPECT_GT(std::stol(entries.at("maxParticles").second), 0);
    EXPECT_GT(std::stod(entries.at("lifespan").second), 0);
    EXPECT_LT(std::stod(entries.at("endColorAlpha").second), std::stod(entries.at("startColorAlpha").second)) << "particles fade out";
}

// The generator supplies readable suffixes, Hint and Find, since the file names contain a dot,
// which GoogleTest does not allow in a test name. It tells only these two apart, so a third file
// needs its own suffix to avoid a duplicate.
INSTANTIATE_TEST_SUITE_P(Pack, ParticleFiles, ::testing::Values("color_star.plist", "color_star1.plist"),
                         [](const auto& info) { return info.param == "color_star.plist" ? std::string("Hint") : std::string("Find"); });

// Compares the two effects with each other. A duration of -1 marks the endless one, while the
// burst must last more than 0 and at most 1 second and throw its particles faster than the hint
// does.
TEST(ParticleEffects, TheHintSparklesForEverAndTheFindBurstsOnce) {
    const auto hint = readDict("color_star.plist");
    const auto find = readDict("color_star1.plist");
    ASSERT_TRUE(hint.contains("duration") && find.contains("duration"));
    EXPECT_EQ(std::stod(hint.at("duration").second), -1);
    const double burst = std::stod(find.at("duration").second);
    EXPECT_GT(burst, 0);
    EXPECT_LE(burst, 1.0);
    EXPECT_GT(std::stod(find.at("speed").second), std::stod(hint.at("speed").second)) << "the burst spreads out";
}

}  // namespace
