#pragma once
// The debug log, the formatted-text helper and the platform log.
// Formats are printf-style and checked by the compiler: "%f" takes a double,
// "%d" an int. Debug lines go to the trace channel "log"; platform lines to
// "platform" as "PRIORITY TAG TEXT", and to the host's platform sink if set.

#include <functional>
#include <string>

namespace engine {

#if defined(__GNUC__)
#define ENGINE_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define ENGINE_PRINTF(fmt, args)
#endif

void log(const char* format, ...) ENGINE_PRINTF(1, 2);
std::string formatText(const char* format, ...) ENGINE_PRINTF(1, 2);

enum class LogPriority { Verbose, Debug, Info, Warn, Error };
char priorityLetter(LogPriority priority);

void platformLog(LogPriority priority, const std::string& tag, const std::string& text);

// Engine diagnostics (a missing asset, an unreadable store file): trace
// channel "error".
void reportError(const std::string& text);

}  // namespace engine
