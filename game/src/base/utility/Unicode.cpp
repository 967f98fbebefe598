/*
 * Walks UTF-8 text from lead byte to lead byte to count characters or cut a text after a given
 * number of them. Both walks take their step from characterLength and stop at a byte that cannot
 * start a character. Continuation bytes are skipped without being checked.
 */
#include "base/utility/Unicode.h"

#include "base/logging/Log.h"

namespace jqv::unicode {

std::size_t characterLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    // Five- and six-byte forms are accepted too, although current UTF-8 ends at four.
    if ((lead & 0xFC) == 0xF8) {
        return 5;
    }
    if ((lead & 0xFE) == 0xFC) {
        return 6;
    }
    return 0;
}

std::size_t countCharacters(const std::string& text)
{
    std::size_t count = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const auto lead = static_cast<unsigned char>(text[position]);
        const std::size_t length = characterLength(lead);
        if (length == 0) {
            log::push(log::Utility, log::Error, "[%x] invalid character code.", lead);
            log::push(log::System, log::Critical, "Assert failed: %s", "invalid character code.");
            break;
        }
        if (position + length > text.size()) {
            break;
        }
        position += length;
        ++count;
    }
    return count;
}

std::string StintString(const std::string& text, int count, bool flag)
{
    std::string result = text;
    std::size_t position = 0;
    int characters = 0;
    while (position < result.size()) {
        const auto lead = static_cast<unsigned char>(result[position]);
        const std::size_t length = characterLength(lead);
        if (length == 0) {
            log::push(log::Utility, log::Error, "[%x] invalid character code.", lead);
            log::push(log::System, log::Critical, "Assert failed: %s", "invalid character code.");
            break;
        }
        if (position + length > result.size()) {
            break;
        }
        // Tested only once another whole character is known to follow, so a text of exactly
        // `count` characters gets no dots: with `flag` set, "abcd" cut to 2 gives "ab...", but
        // "ab" stays "ab".
        if (characters >= count) {
            result.erase(position);
            if (flag) {
                result += "...";
            }
            break;
        }
        position += length;
        ++characters;
    }
    return result;
}

} // namespace jqv::unicode
