/*
 * Checks how an engine keeps its application object, its trace lines and its log output. An
 * application registers itself with the current engine as it is constructed, and the tests compare
 * the engine's pointer, or the recorded trace lines, with exact expectations. The free log
 * functions take no engine argument, so each test first makes a local engine, which becomes the
 * current one and receives what they write. A trace line reads as frame count, channel, then text,
 * and the log tests rely on that format too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"

namespace {

using engine::Engine;
using engine::GLContextAttrs;

class TestApp final : public engine::Application {
public:
    // The list stays owned by the test and must outlive this object. With the default null nothing
    // is recorded, which suits tests that care about registration alone.
    explicit TestApp(std::vector<std::string>* calls = nullptr) : calls_(calls) {}
    bool applicationDidFinishLaunching() override { return note("launch"); }
    void applicationDidEnterBackground() override { note("background"); }
    void applicationWillEnterForeground() override { note("foreground"); }
    void initGLContextAttrs() override { setGLContextAttrs(GLContextAttrs{}); }

private:
    // Returns true even without a list, so the launch callback built on it always reports success.
    bool note(const char* what) {
        if (calls_) calls_->push_back(what);
        return true;
    }
    std::vector<std::string>* calls_;
};

TEST(ApplicationTest, ConstructingOneRegistersItWithTheCurrentEngine) {
    Engine engine;
    EXPECT_EQ(engine.application(), nullptr);
    std::vector<std::string> calls;
    auto app = std::make_unique<TestApp>(&calls);
    TestApp* raw = app.get();
    // Registration has already happened here, before ownership moves to the engine. The raw
    // pointer is kept because app is empty after the move.
    EXPECT_EQ(engine.application(), raw);
    engine.adoptApplication(std::move(app));
    EXPECT_EQ(engine.application(), raw);
    EXPECT_TRUE(engine.application()->applicationDidFinishLaunching());
    engine.application()->applicationDidEnterBackground();
    engine.application()->applicationWillEnterForeground();
    EXPECT_EQ(calls, (std::vector<std::string>{"launch", "background", "foreground"}));
}

TEST(ApplicationTest, EachEngineHasItsOwnAndLetsGoOfAFreedOne) {
    Engine outer;
    // Never adopted, so the stack keeps ownership. Being declared after the engine, it is
    // destroyed first, while the engine it registered with still exists.
    TestApp outerApp;
    {
        Engine inner;
        EXPECT_EQ(inner.application(), nullptr);
        {
            TestApp innerApp;
            EXPECT_EQ(inner.application(), &innerApp);
            EXPECT_EQ(outer.application(), &outerApp);
        }
        // The inner application died at the brace above while its engine lives on, so that engine
        // must now hold null and not a stale pointer.
        EXPECT_EQ(inner.application(), nullptr);
    }
    // Destroying the inner engine makes the outer one current again, with its own application
    // untouched.
    EXPECT_EQ(&Engine::current(), &outer);
    EXPECT_EQ(outer.application(), &outerApp);
}

TEST(ApplicationTest, AttributesAreHandedToTheEngineAndTraced) {
    using Case = std::tuple<GLContextAttrs, std::string>;
    const Case cases[] = {
        {GLContextAttrs{}, "0 app attributes 8 8 8 8 24 8"},
        {GLContextAttrs{5, 6, 5, 0, 16, 0}, "0 app attributes 5 6 5 0 16 0"},
    };
    for (const auto& [attrs, line] : cases) {
        SCOPED_TRACE(line);
        Engine engine;
        EXPECT_EQ(engine.glContextAttrs(), nullptr);
        engine.adoptApplication(std::make_unique<TestApp>());
        // The default row goes through the virtual hook of the adopted application, the other
        // calls the static setter directly. Both must end up in the current engine and leave one
        // trace line.
        if (attrs == GLContextAttrs{})
            engine.application()->initGLContextAttrs();
        else
            engine::Application::setGLContextAttrs(attrs);
        ASSERT_NE(engine.glContextAttrs(), nullptr);
        EXPECT_EQ(*engine.glContextAttrs(), attrs);
        EXPECT_EQ(engine.trace().lines(), std::vector<std::string>{line});
    }
}

TEST(TraceTest, LinesCarryTheNumberOfFramesDone) {
    Engine engine;
    engine::log("before %d", 1);
    engine.sceneManager().step(1.0 / 60);
    engine.sceneManager().step(1.0 / 60);
    engine::log("Width=%f", 1280.0);
    engine::platformLog(engine::LogPriority::Debug, "main", "native entry");
    engine::reportError("missing.png: no such file");
    engine.trace().emit("state", "HelloWorld");
    // The two steps fall between the first and second message, so the leading number goes from 0
    // to 2 and stays there for every channel. The priority Debug is written as the letter D.
    EXPECT_EQ(engine.trace().lines(),
              (std::vector<std::string>{"0 log before 1", "2 log Width=1280.000000", "2 platform D main native entry",
                                        "2 error missing.png: no such file", "2 state HelloWorld"}));
}

TEST(TraceTest, WriterSeesEveryLineAndRecordingCanBeOff) {
    Engine engine;
    std::vector<std::string> written;
    engine.trace().setWriter([&](const std::string& line) { written.push_back(line); });
    engine.trace().setRecording(false);
    engine::log("%s", "quiet");
    EXPECT_TRUE(engine.trace().lines().empty());
    engine.trace().setRecording(true);
    engine::log("%s", "loud");
    // The writer gets both lines, while the recorded list has only the one logged after recording
    // was turned on again.
    EXPECT_EQ(written, (std::vector<std::string>{"0 log quiet", "0 log loud"}));
    EXPECT_EQ(engine.trace().lines(), std::vector<std::string>{"0 log loud"});
}

TEST(LogTest, FormatsLikePrintfWhateverTheLength) {
    Engine engine;
    // A word of 1000 characters shows that long text comes through uncut, both from the formatter
    // and in the trace line.
    const std::string longWord(1000, 'x');
    struct Case {
        std::string got, want;
    } cases[] = {
        {engine::formatText("%02d:%02d", 1, 5), "01:05"},
        {engine::formatText("scaleFactorx==%f", 1.25), "scaleFactorx==1.250000"},
        {engine::formatText("Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)", 7.0, 640.4),
         "Point(SCALE_RATIO_X*  7,SCALE_RATIO_Y*640)"},
        {engine::formatText("%s!", longWord.c_str()), longWord + "!"},
        {engine::formatText("%d", -5), "-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    engine::log("%s", longWord.c_str());
    EXPECT_EQ(engine.trace().lines().back(), "0 log " + longWord);
}

TEST(LogTest, PlatformLinesReachTheHostSink) {
    Engine engine;
    std::vector<std::string> seen;
    // The sink receives priority, tag and text separately. They are joined with slashes here,
    // unlike the trace, which parts them with spaces.
    engine.setPlatformSink([&](engine::LogPriority p, const std::string& tag, const std::string& text) {
        seen.push_back(std::string(1, engine::priorityLetter(p)) + "/" + tag + "/" + text);
    });
    engine::platformLog(engine::LogPriority::Error, "ads", "no such method");
    engine::platformLog(engine::LogPriority::Info, "main", "up");
    EXPECT_EQ(seen, (std::vector<std::string>{"E/ads/no such method", "I/main/up"}));
    EXPECT_EQ(engine.trace().lines(),
              (std::vector<std::string>{"0 platform E ads no such method", "0 platform I main up"}));
}

}  // namespace
