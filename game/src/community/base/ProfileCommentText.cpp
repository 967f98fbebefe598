/*
 * Limits a profile comment to one line of a permitted length, counting characters rather than
 * bytes.
 */
#include "community/base/ProfileCommentText.h"

#include "common/json11/Json.h"
#include "system/logging/Log.h"
#include "system/utility/Unicode.h"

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
    // The range is tested before the cast, so 2.9 becomes 2 while 0.5, or a value above the limit,
    // gives the default.
    return maximum >= 1 && maximum <= kCommentMaxLengthLimit ? static_cast<int>(maximum)
                                                             : kDefaultCommentMaxLength;
}

std::string cleanComment(const std::string& text, int maximum)
{
    std::string cleaned = text;
    eraseAll(cleaned, '\n');
    eraseAll(cleaned, '\r');
    eraseAll(cleaned, '\t');
    // Counted after the removals, so line breaks and tabs use up none of the allowance.
    if (countCommentCharacters(cleaned) > maximum) {
        cleaned = unicode::StintString(cleaned, maximum, false);
    }
    return cleaned;
}

int countCommentCharacters(const std::string& text)
{
    int count = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const auto lead = static_cast<unsigned char>(text[position]);
        const std::size_t length = unicode::characterLength(lead);
        // A length of zero would never advance the position, so the loop ends here and returns the
        // characters counted so far.
        if (length == 0) {
            log::push(log::Utility, log::Error, "[%x] invalid character code.", lead);
            log::push(log::System, log::Critical, "Assert failed: %s", "invalid character code.");
            break;
        }
        position += length;
        // A last character cut short is not counted: a three-byte lead with one byte after it adds
        // nothing.
        if (position > text.size()) {
            break;
        }
        ++count;
    }
    return count;
}

} // namespace jqv::community
