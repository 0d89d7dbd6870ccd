/*
 * Runs argument lists through parseOptions from two tables, one of lists that must be accepted and
 * one of lists that must be refused. An accepted list yields options, which the row's own check
 * inspects; a refused one yields no options and an error whose text names the culprit. A last test
 * looks for the options, the default window size and the given pack path in the help text.
 */
#include "host/desktop/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Options;
using host::parseOptions;

struct GoodCase {
    const char* name;
    std::vector<std::string> args;
    // A plain function pointer, so the lambdas in the table must capture nothing; each looks only
    // at the fields its row is about.
    void (*check)(const Options&);
};

// The rows show that --headless may come before or after --script, that a value may follow a space
// or an equals sign, and that a lone - is a value although it starts with a dash. --help lifts the
// rule that --script needs --headless.
const GoodCase goodCases[] = {
    {"NothingIsAWindowAtTheDefaultSize", {},
     [](const Options& o) {
         EXPECT_FALSE(o.headless);
         EXPECT_EQ(o.window, (engine::Size{1024, 768}));
         EXPECT_FALSE(o.assets);
         EXPECT_FALSE(o.store);
         EXPECT_FALSE(o.trace);
     }},
    {"HeadlessWithAScript", {"--headless", "--script", "a.script"},
     [](const Options& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.script, "a.script");
     }},
    {"ScriptFromStandardInput", {"--script", "-", "--headless"},
     [](const Options& o) { EXPECT_EQ(o.script, "-"); }},
    {"ValuesAfterAnEqualsSign", {"--headless", "--script=x y.script", "--assets=/p", "--window=640x480", "--store=s"},
     [](const Options& o) {
         EXPECT_EQ(o.script, "x y.script");
         EXPECT_EQ(o.assets, "/p");
         EXPECT_EQ(o.window, (engine::Size{640, 480}));
         EXPECT_EQ(o.store, "s");
     }},
    {"WindowModeOptions", {"--window", "1280x720", "--store", "/tmp/st", "--assets", "pack", "--trace"},
     [](const Options& o) {
         EXPECT_FALSE(o.headless);
         EXPECT_EQ(o.window, (engine::Size{1280, 720}));
         EXPECT_EQ(o.store, "/tmp/st");
         EXPECT_EQ(o.assets, "pack");
         EXPECT_TRUE(o.trace);
     }},
    {"LargestAndSmallestWindows", {"--window", "16384x1"},
     [](const Options& o) { EXPECT_EQ(o.window, (engine::Size{16384, 1})); }},
    {"HelpNeedsNoMode", {"--help", "--script", "x"}, [](const Options& o) { EXPECT_TRUE(o.help); }},
    {"Version", {"--version"}, [](const Options& o) { EXPECT_TRUE(o.version); }},
};

class GoodOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptions, AreRead) {
    const host::ParsedOptions parsed = parseOptions(GetParam().args);
    // Stops here when parsing failed, since the next line dereferences the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    GetParam().check(*parsed.options);
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Options, GoodOptions, ::testing::ValuesIn(goodCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* named;  // the message must name this
};

// Window sides run from 1 to 16384: 16385x768 is one too wide, 0x768 has no width, and the side
// too long for an integer must be refused rather than wrap into range. --script --headless fails
// as a missing value, because an option is not swallowed as a FILE.
const BadCase badCases[] = {
    {"UnknownOption", {"--fullscreen"}, "'--fullscreen'"},
    {"UnknownOptionWithValue", {"--speed=2"}, "'--speed'"},
    {"SingleDash", {"-h"}, "'-h'"},
    {"StrayWord", {"play"}, "'play'"},
    {"ScriptWithoutHeadless", {"--script", "a"}, "--headless"},
    {"HeadlessWithoutScript", {"--headless"}, "--script"},
    {"MissingScriptFile", {"--headless", "--script"}, "--script needs a FILE"},
    {"OptionTakenForAValue", {"--script", "--headless"}, "--script needs a FILE"},
    {"EmptyValue", {"--assets="}, "--assets needs a DIR"},
    {"SwitchWithValue", {"--headless=yes", "--script", "a"}, "--headless takes no value"},
    {"GivenTwice", {"--window", "10x10", "--window", "20x20"}, "--window is given twice"},
    {"WindowZeroWide", {"--window", "0x768"}, "'0x768'"},
    {"WindowNegative", {"--window", "-5x768"}, "'-5x768'"},
    {"WindowGarbage", {"--window", "big"}, "'big'"},
    {"WindowOneSide", {"--window", "1024"}, "'1024'"},
    {"WindowMissingHeight", {"--window", "1024x"}, "'1024x'"},
    {"WindowThreeSides", {"--window", "1x2x3"}, "'1x2x3'"},
    {"WindowFractional", {"--window", "1024.5x768"}, "'1024.5x768'"},
    {"WindowUpperCaseX", {"--window", "1024X768"}, "'1024X768'"},
    {"WindowPlusSign", {"--window", "+1024x768"}, "'+1024x768'"},
    {"WindowBlank", {"--window", " 1024x768"}, "' 1024x768'"},
    {"WindowAbsurd", {"--window", "16385x768"}, "'16385x768'"},
    {"WindowOverflow", {"--window", "99999999999999999999x1"}, "'99999999999999999999x1'"},
    {"BadOptionAfterHelp", {"--help", "--nope"}, "'--nope'"},
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedByName) {
    const host::ParsedOptions parsed = parseOptions(GetParam().args);
    EXPECT_FALSE(parsed.options);
    // A substring is enough, so the wording around it may change as long as the culprit is still
    // named.
    EXPECT_NE(parsed.error.find(GetParam().named), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(Options, BadOptions, ::testing::ValuesIn(badCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpText, NamesEveryOptionAndTheDefaultPack) {
    const std::string help = host::helpText("/the/pack");
    for (const char* option : {"--headless", "--script FILE", "--assets DIR", "--window WxH", "--store FILE",
                               "--trace", "--help", "--version", "/the/pack", "1024x768"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
