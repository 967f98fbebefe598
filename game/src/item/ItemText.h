#pragma once

#include <string>

namespace jqv::item {

// The text under the dotted key of a localized table; empty when it is missing or no text.
std::string getLocalizedText(const std::string& table, const std::string& dottedKey);

// Whether a name from a downloaded file may stand as a resource path: not empty, relative, no empty,
// "." or ".." segment, no backslash and no control character.
bool isRelativeResourcePath(const std::string& path);

// The path when it passes the check, otherwise empty after a Warning (once per refused text).
std::string acceptResourcePath(const std::string& path);

} // namespace jqv::item
