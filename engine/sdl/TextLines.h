#pragma once
// A text as SDL_ttf sets it: newlines at the end are dropped (SDL_ttf would
// draw them as a blank glyph box and add no line), the rest split into lines
// at '\n'. Measuring and drawing both go through here so that a label's size
// is the size of what is drawn.

#include <string_view>
#include <vector>

namespace engine {

std::string_view shownText(std::string_view text);
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace engine
