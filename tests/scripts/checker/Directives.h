#pragma once
// How a scenario script asks the checker to run it: comment lines of the form
// "# KEY VALUE" among the comments before its first command. The detective
// program skips them as comments.
//   # window WxH   run with --window WxH
//   # exit N       the run must end with status N (default 0)
//   # file NAME    the run must leave the file NAME in the test's folder
//                  (removed before the run; a .png must be a PNG)
// A comment with another first word, or with more words, is just a comment;
// a known key with a bad value is an error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scriptcheck {

struct Directives {
    std::optional<std::string> window;
    int exitStatus = 0;
    std::vector<std::string> files;
};

struct ParsedDirectives {
    Directives directives;
    std::optional<std::string> error;  // "LINE: what is wrong"
};

ParsedDirectives parseDirectives(std::string_view script);

}  // namespace scriptcheck
