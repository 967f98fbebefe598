#include "corelib/json/SerializeString.h"

#include "corelib/foundation/String.h"

#include <algorithm>

namespace tavol {
namespace {

const char* shortEscape(unsigned char byte)
{
    switch (byte) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '/':
        return "\\/";
    case 8:
        return "\\b";
    case 12:
        return "\\f";
    case 10:
        return "\\n";
    case 13:
        return "\\r";
    case 9:
        return "\\t";
    default:
        return nullptr;
    }
}

void appendText(const char* text, std::back_insert_iterator<tavol::string>& out)
{
    for (; *text != '\0'; ++text) {
        *out++ = *text;
    }
}

} // namespace

void serializeString(const tavol::string& text, std::back_insert_iterator<tavol::string> out)
{
    *out++ = '"';
    for (const char character : text) {
        const unsigned char byte = static_cast<unsigned char>(character);
        if (const char* escape = shortEscape(byte)) {
            appendText(escape, out);
        } else if (byte < 32 || byte == 127) {
            foundation::String<256> code;
            code.format("\\u%04x", byte);
            appendText(code.c_str(), out);
        } else {
            *out++ = character;
        }
    }
    *out++ = '"';
}

void copy(const tavol::string& text, std::back_insert_iterator<tavol::string> out)
{
    std::copy(text.begin(), text.end(), out);
}

} // namespace tavol
