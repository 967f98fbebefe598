#pragma once

#include <optional>
#include <string>

namespace jqv {

// The parts of a launch URI "scheme://command?query": the scheme of word characters, the command up
// to the first "?" or "#" (maybe empty), and the query after the "?" (no "?", "/" or "#", not
// empty when the "?" is there). Matched by a single pass, so any length is safe to parse.
struct LaunchUri {
    std::string command;
    std::string query;

    static std::optional<LaunchUri> parse(const std::string& uri);
};

} // namespace jqv
