#pragma once
// Streams the engine's trace to an output as it is emitted, one line each,
// "FRAME CHANNEL TEXT\n". Installing it hands over the lines the trace kept
// before (a store file that could not be read is reported while the session is
// being made) and turns in-memory recording off, so a long run holds nothing.
// Given a channel, only that channel's lines are written (a window shows
// its "error" lines on standard error). The trace and the stream are borrowed
// and must outlive the writer, which takes itself off the trace when it goes.

#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/Trace.h"

namespace host {

class TraceWriter {
public:
    TraceWriter(engine::Trace& trace, std::ostream& out, std::string_view onlyChannel = {});
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Flushes the stream; false when any line could not be written.
    bool finish();

private:
    void write(const std::string& line);

    engine::Trace& trace_;
    std::ostream& out_;
    std::string channel_;
};

}  // namespace host
