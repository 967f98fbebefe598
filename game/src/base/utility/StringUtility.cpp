/*
 * Edits strings in place: line break escapes, byte-order marks and padded integers.
 */
#include "base/utility/StringUtility.h"

namespace jqv {

void replaceNewLineString(std::string& text)
{
    // Restarting from the front still ends, since each replacement shortens the text and a line
    // feed cannot form another match.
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

std::string& convertS32ToString(int value, std::string& out, unsigned digits)
{
    return convertIntegerToString(value, out, digits);
}

} // namespace jqv
