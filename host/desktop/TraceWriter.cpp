/*
 * Passes trace lines to a stream, optionally keeping one channel only. The constructor writes the
 * lines already kept before it installs the callback, so the output stays in order.
 */
#include "host/desktop/TraceWriter.h"

namespace host {
namespace {

// "FRAME CHANNEL TEXT": the second word.
std::string_view channelOf(std::string_view line) {
    const size_t start = line.find(' ');
    if (start == std::string_view::npos) return {};
    const size_t end = line.find(' ', start + 1);
    // For "12 error lost" the spaces are at 2 and 8, giving 5 characters, "error".
    return line.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
}

}  // namespace

TraceWriter::TraceWriter(engine::Trace& trace, std::ostream& out, std::string_view onlyChannel)
    : trace_(trace), out_(out), channel_(onlyChannel) {
    for (const std::string& line : trace_.lines()) write(line);
    trace_.clear();
    trace_.setRecording(false);
    // The callback holds `this`, so the destructor must remove it.
    trace_.setWriter([this](const std::string& line) { write(line); });
}

TraceWriter::~TraceWriter() { trace_.setWriter(nullptr); }

void TraceWriter::write(const std::string& line) {
    if (!channel_.empty() && channelOf(line) != channel_) return;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.put('\n');
}

bool TraceWriter::finish() {
    out_.flush();
    return static_cast<bool>(out_);
}

}  // namespace host
