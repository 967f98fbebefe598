#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace jqv::replacer {

struct Pattern {
    std::string placeholder;
    std::string value;
};

// No replaced text grows past this; placeholders that would take it further stay as they are.
constexpr std::size_t kMaxTextLength = 64 * 1024;

// Replaces, for each pattern from the last to the first, every occurrence of its placeholder, while
// the text stays within kMaxTextLength (the first replacement past it stops the rest, logged).
std::string Replace(const std::string& text, const std::vector<Pattern>& patterns);

// Expands placeholders inside the patterns' own values until a pass changes nothing; patterns that
// refer to each other in a cycle stop after one pass more than there are patterns, with a log line.
void Prepare(std::vector<Pattern>& patterns);

} // namespace jqv::replacer
