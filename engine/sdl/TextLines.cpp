/*
 * Cuts a text into views of its lines; nothing is copied, so the caller's characters must outlive
 * the views.
 */
#include "engine/sdl/TextLines.h"

namespace engine {

std::string_view shownText(std::string_view text) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> textLines(std::string_view text) {
    text = shownText(text);
    std::vector<std::string_view> lines;
    for (;;) {
        const size_t end = text.find('\n');
        // Without a further '\n', end is npos and substr takes the rest, so even an empty text
        // gives one empty line.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace engine
