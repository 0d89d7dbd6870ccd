#pragma once
// How a script line splits into words: runs of characters between blanks
// (spaces and tabs). The program's parser and the scenario checker's reading
// of script directives share it, so both see a line alike.

#include <string_view>
#include <vector>

namespace host {

inline bool isScriptBlank(char c) { return c == ' ' || c == '\t'; }

inline std::vector<std::string_view> scriptWords(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isScriptBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isScriptBlank(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

}  // namespace host
