/*
 * Formats printf-style text and passes lines on to the engine's trace. One shared formatter turns
 * the variable arguments into a string, both for the debug log and for callers who only want the
 * text. Writing a line needs a current engine; formatting alone does not.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::string vformat(const char* format, va_list args) {
    char small[256];
    va_list copy;
    // Measuring uses up the copy, so args is still fresh for the second pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return {};
    // n leaves out the closing null: 255 characters still fit the buffer, 256 take the second
    // pass.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    Engine::current().trace().emit("log", text);
}

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

char priorityLetter(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose: return 'V';
        case LogPriority::Debug: return 'D';
        case LogPriority::Info: return 'I';
        case LogPriority::Warn: return 'W';
        case LogPriority::Error: return 'E';
    }
    return '?';
}

void platformLog(LogPriority priority, const std::string& tag, const std::string& text) {
    Engine& engine = Engine::current();
    std::string line(1, priorityLetter(priority));
    line += ' ';
    line += tag;
    line += ' ';
    line += text;
    engine.trace().emit("platform", line);
    // The sink gets the three parts, not the joined line.
    if (engine.platformSink()) engine.platformSink()(priority, tag, text);
}

void reportError(const std::string& text) { Engine::current().trace().emit("error", text); }

}  // namespace engine
