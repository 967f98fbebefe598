#pragma once

#include <string>

namespace json11 {
class Json;
}

namespace jqv::community {

constexpr int kDefaultCommentMaxLength = 50;
// A table maximum above this counts as the default.
constexpr int kCommentMaxLengthLimit = 500;

// The table's comment maximum when it is a number in 1 ... kCommentMaxLengthLimit, else the default.
int commentMaxLength(const json11::Json& value);

// The returned text without line feeds, carriage returns and tabs, cut to `maximum` characters when
// it has more; a cut never splits a character.
std::string cleanComment(const std::string& text, int maximum);

// The UTF-8 characters of the text up to its first invalid byte (logged); a character running past
// the end is not counted.
int countCommentCharacters(const std::string& text);

} // namespace jqv::community
