#pragma once

#include <cstddef>
#include <string>

namespace jqv::unicode {

// The byte count a UTF-8 lead byte announces, or 0 when it cannot start a character.
std::size_t characterLength(unsigned char lead);

// The whole UTF-8 characters of the text, up to a malformed lead byte (logged) or a cut-off last
// character.
std::size_t countCharacters(const std::string& text);

// The first `count` UTF-8 characters of the text, with "..." after them when `flag` is set and
// something was cut. A malformed lead byte is logged and leaves the text whole.
std::string StintString(const std::string& text, int count, bool flag);

} // namespace jqv::unicode
