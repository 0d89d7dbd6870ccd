// The scenario checker (tests/scripts): a checker that passes a wrong trace
// would let every scenario pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scripts/checker/Directives.h"
#include "tests/scripts/checker/Expectations.h"

namespace {

using scriptcheck::check;
using scriptcheck::parseExpectations;

const std::vector<std::string> trace{
    "0 app view My Game",
    "0 audio music-play Mainscreen.mp3 loop",
    "0 scene enter HelloWorld",
    "12 audio music-pause",
    "40 scene enter select_Screen",
};
const std::vector<std::string> noErrors;

struct Case {
    const char* name;
    const char* expect;
    bool passes;
};

// A wanted line must be found after the one matched before it, so a trace line serves at most one
// such expectation: the second 0 scene enter HelloWorld finds nothing left. A * in place of the
// frame matches any frame, and one at the end turns the text into a prefix. Lines starting with !
// ignore order and fail on a match anywhere in the trace.
const Case cases[] = {
    {"LinesInOrder", "0 app view My Game\n12 audio music-pause\n", true},
    {"LinesOutOfOrder", "12 audio music-pause\n0 app view My Game\n", false},
    {"SameLineTwiceNeedsItTwice", "0 scene enter HelloWorld\n0 scene enter HelloWorld\n", false},
    {"WholeLineOnly", "0 app view My\n", false},
    {"WrongFrame", "13 audio music-pause\n", false},
    {"PrefixWithStar", "0 app view *\n40 scene *\n", true},
    {"PrefixOutOfOrder", "40 scene *\n0 app *\n", false},
    {"AnyFrame", "* audio music-pause\n* scene enter select_Screen\n", true},
    {"AnyFrameStillWholeText", "* audio music\n", false},
    {"AnyFrameWithPrefix", "* scene enter *\n", true},
    {"AbsentLine", "!0 audio music-resume\n", true},
    {"AbsentLineThatIsThere", "!12 audio music-pause\n", false},
    {"AbsentAnywhereBeforeOrAfter", "40 scene enter select_Screen\n!0 app view My Game\n", false},
    {"AbsentChannel", "!* error *\n", true},
    {"AbsentChannelThatIsThere", "!* audio *\n", false},
    {"EmptyTraceWanted", "!*\n", false},
    {"CommentsAndBlankLines", "# a note\n\n0 app view My Game\n", true},
    {"CrLfEndings", "0 app view My Game\r\n", true},
    {"NothingExpected", "", true},
};

class Expectations : public ::testing::TestWithParam<Case> {};

TEST_P(Expectations, MatchTheTraceAsDocumented) {
    const scriptcheck::ParsedExpectations parsed = parseExpectations(GetParam().expect);
    // A parse failure leaves no items, and the NothingExpected row shows that an empty list
    // passes, so failure is ruled out first.
    ASSERT_FALSE(parsed.error) << *parsed.error;
    const scriptcheck::CheckResult result = check(parsed.items, trace, noErrors);
    EXPECT_EQ(result.passed, GetParam().passes) << result.report;
}

INSTANTIATE_TEST_SUITE_P(ScenarioCheck, Expectations, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScenarioCheck, StandardErrorIsCheckedApartFromTheTrace) {
    const std::vector<std::string> errors{"script:3: unknown command 'jump'"};
    // Three rules in one text: no trace lines at all, one exact error line, and no error line
    // starting with detective:. The second check below breaks only the first rule, the third check
    // breaks both of the others.
    const auto parsed = parseExpectations("!*\nstderr script:3: unknown command 'jump'\n!stderr detective:*\n");
    ASSERT_FALSE(parsed.error);
    EXPECT_TRUE(check(parsed.items, {}, errors).passed);
    EXPECT_FALSE(check(parsed.items, trace, errors).passed) << "the trace must be empty";
    EXPECT_FALSE(check(parsed.items, {}, {"detective: other"}).passed);
}

TEST(ScenarioCheck, AMissingLineIsShownWithTheSameEventAtItsRealFrame) {
    // The second line asks for frame 41 while the event is at 40, so the report gives both the
    // place in the expectations (2) and the trace line with the same event (5), each counted from
    // 1.
    const auto parsed = parseExpectations("0 app view My Game\n41 scene enter select_Screen\n");
    const scriptcheck::CheckResult result = check(parsed.items, trace, noErrors);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.report.find("MISSING 2: 41 scene enter select_Screen"), std::string::npos) << result.report;
    EXPECT_NE(result.report.find("trace:5 has 40 scene enter select_Screen"), std::string::npos) << result.report;
}

// An empty text after ! or stderr is refused outright, and the good line in the third text is
// dropped along with it, so no half-read list can be used.
TEST(ScenarioCheck, AnExpectationWithNoTextIsAnError) {
    for (const char* text : {"!\n", "stderr \n", "0 app view My Game\n!stderr \n"}) {
        const auto parsed = parseExpectations(text);
        EXPECT_TRUE(parsed.error) << text;
        EXPECT_TRUE(parsed.items.empty());
    }
}

// A directive may follow the # with or without a space, and a comment of other words is ignored.
// The command frames 1 ends the leading comments, so the later exit 2 leaves the status at 1.
TEST(ScenarioCheck, DirectivesComeFromTheLeadingComments) {
    const auto parsed = scriptcheck::parseDirectives(
        "# window 1280x720\n#exit 1\n# file shot.png\n# a plain comment of words\n\nframes 1\n# exit 2\n");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.directives.window, "1280x720");
    EXPECT_EQ(parsed.directives.exitStatus, 1) << "a directive after the first command is a comment";
    EXPECT_EQ(parsed.directives.files, std::vector<std::string>{"shot.png"});
}

TEST(ScenarioCheck, DefaultsWithoutDirectives) {
    const auto parsed = scriptcheck::parseDirectives("frames 1\n");
    ASSERT_FALSE(parsed.error);
    EXPECT_FALSE(parsed.directives.window);
    EXPECT_EQ(parsed.directives.exitStatus, 0);
    EXPECT_TRUE(parsed.directives.files.empty());
}

// An exit status must fit in 0 to 255, so 256 and -1 are refused, as is a file path that climbs
// out of its folder through two dots.
TEST(ScenarioCheck, BadDirectiveValuesAreErrors) {
    for (const char* text : {"# exit two\n", "# exit 256\n", "# exit -1\n", "# file ../elsewhere.png\n"}) {
        const auto parsed = scriptcheck::parseDirectives(text);
        ASSERT_TRUE(parsed.error) << text;
        EXPECT_EQ(parsed.error->rfind("1: ", 0), 0u) << *parsed.error;
    }
}

}  // namespace
