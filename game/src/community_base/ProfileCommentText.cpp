/*
 * Turns a table value into a comment length limit and brings a typed comment within a limit,
 * removing line breaks and tabs before the rest is counted and cut.
 */
#include "community_base/ProfileCommentText.h"

#include "base/json11/Json.h"
#include "base/utility/Unicode.h"

#include <algorithm>

namespace jqv::community {

namespace {

void eraseAll(std::string& text, char removed)
{
    text.erase(std::remove(text.begin(), text.end(), removed), text.end());
}

} // namespace

int commentMaxLength(const json11::Json& value)
{
    if (!value.is_number()) {
        return kDefaultCommentMaxLength;
    }
    const double maximum = value.number_value();
    // The range is tested on the double before the cast, so a NaN or huge value is never converted
    // to int: 50.9 gives 50, while 500.5 gives the default.
    return maximum >= 1 && maximum <= kCommentMaxLengthLimit ? static_cast<int>(maximum)
                                                             : kDefaultCommentMaxLength;
}

std::string cleanComment(const std::string& text, int maximum)
{
    std::string cleaned = text;
    eraseAll(cleaned, '\n');
    eraseAll(cleaned, '\r');
    eraseAll(cleaned, '\t');
    if (countCommentCharacters(cleaned) > maximum) {
        cleaned = unicode::StintString(cleaned, maximum, false);
    }
    return cleaned;
}

int countCommentCharacters(const std::string& text)
{
    return static_cast<int>(unicode::countCharacters(text));
}

} // namespace jqv::community
