/*
 * Checks how a trace writer takes over a trace's lines and puts them on a stream. The tests emit
 * through an engine's own trace, then compare the text in a string stream, or ask finish() whether
 * the stream held up.
 */
#include "host/desktop/TraceWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "engine/core/Engine.h"

namespace {

class TraceWriterTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Trace& trace = engine.trace();
    std::ostringstream out;
};

TEST_F(TraceWriterTest, HandsOverKeptLinesThenStreamsNewOnesWithoutKeepingThem) {
    trace.emit("error", "before");
    {
        // The inner scope ends the writer before the last emit, so the final check sees the trace
        // without it.
        host::TraceWriter writer(trace, out);
        trace.setFrame(3);
        trace.emit("state", "scene=X");
        EXPECT_EQ(out.str(), "0 error before\n3 state scene=X\n") << "each line as it is emitted";
        EXPECT_TRUE(trace.lines().empty()) << "nothing is kept in memory while streaming";
        EXPECT_TRUE(writer.finish());
    }
    trace.emit("log", "after");
    EXPECT_EQ(out.str(), "0 error before\n3 state scene=X\n") << "a writer that is gone writes nothing";
}

TEST_F(TraceWriterTest, WritesOnlyTheChannelItIsGiven) {
    host::TraceWriter writer(trace, out, "error");
    trace.emit("error", "shown");
    // "errors" would pass a prefix comparison, and the next line has "error" only in its text;
    // neither may be written.
    trace.emit("errors", "a longer channel name");
    trace.emit("log", "error lookalike");
    trace.emit("error", "");
    EXPECT_EQ(out.str(), "0 error shown\n0 error \n");
}

TEST_F(TraceWriterTest, FinishReportsAStreamThatFailed) {
    host::TraceWriter writer(trace, out);
    out.setstate(std::ios::badbit);
    trace.emit("log", "lost");
    EXPECT_FALSE(writer.finish());
}

}  // namespace
