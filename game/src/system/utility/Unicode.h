#pragma once

#include <string>

namespace jqv::unicode {

// The first `count` UTF-8 characters of the text, with "..." after them when `flag` is set and
// something was cut. A malformed lead byte is logged and leaves the text whole.
std::string StintString(const std::string& text, int count, bool flag);

} // namespace jqv::unicode
