#pragma once

#include <string>

namespace jqv {

// Turns every escaped line break (a backslash and "n") into a line feed.
void replaceNewLineString(std::string& text);
std::string replaceNewLineString(const std::string& text);

// Drops a leading UTF-8 byte-order mark.
void trimBomString(std::string& text);

// The decimal form, zero-padded to at least `digits` digits; the sign does not count as a digit.
void convertS32ToString(int value, std::string& out, unsigned digits);

} // namespace jqv
