#pragma once

#include <cstddef>
#include <string>

namespace jqv::favorite {

// The UTF-8 characters of a set name, counted by their lead bytes.
struct NameCount {
    std::size_t characters = 0;
    // The byte offset where the first `limit` characters end (the counted end when there are fewer).
    std::size_t limitEnd = 0;
};

// Counts until the end, a sequence that would run past it, or an invalid lead byte (logged).
NameCount countName(const std::string& text, std::size_t limit);

// The text cut to `limit` characters when it has more; otherwise the text unchanged.
std::string limitName(const std::string& text, std::size_t limit);

} // namespace jqv::favorite
