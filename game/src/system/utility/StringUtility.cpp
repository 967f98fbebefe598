/*
 * Small in-place text helpers: unescaping line breaks, dropping a byte-order mark and writing
 * padded integers.
 */
#include "system/utility/StringUtility.h"

namespace jqv {

void replaceNewLineString(std::string& text)
{
    for (std::size_t found = text.find("\\n"); found != std::string::npos; found = text.find("\\n")) {
        text.replace(found, 2, "\n");
    }
}

std::string replaceNewLineString(const std::string& text)
{
    std::string result = text;
    replaceNewLineString(result);
    return result;
}

void trimBomString(std::string& text)
{
    if (text.size() > 2 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
}

void convertS32ToString(int value, std::string& out, unsigned digits)
{
    const bool negative = value < 0;
    // Negating as unsigned keeps the lowest int in range: -2147483648 gives 2147483648 without
    // signed overflow.
    unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::string reversed;
    // The body runs at least once, so 0 gives "0" and not an empty text.
    do {
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (reversed.size() < digits) {
        // The digits are still reversed, so zeros added at the end come out in front: -7 with 3
        // digits gives "-007".
        reversed.append(digits - reversed.size(), '0');
    }
    out.assign(negative ? "-" : "");
    out.append(reversed.rbegin(), reversed.rend());
}

} // namespace jqv
