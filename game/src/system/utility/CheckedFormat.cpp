#include "system/utility/CheckedFormat.h"

#include <cstdio>
#include <string>
#include <vector>

namespace jqv::checked_format {
namespace {

// One piece of a format: literal text, or a conversion with its flags, width, precision and type.
struct Piece {
    std::string text;
    bool conversion = false;
    char type = 0;
};

bool isFlag(char character)
{
    return character == '-' || character == '+' || character == ' ' || character == '#' || character == '0';
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The length of the conversion at `at` (which holds '%'), through its type character;
// 0 when the text ends before a type.
std::size_t conversionLength(const std::string& format, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < format.size() && isFlag(format[end])) {
        ++end;
    }
    while (end < format.size() && isDigit(format[end])) {
        ++end;
    }
    if (end < format.size() && format[end] == '.') {
        ++end;
        while (end < format.size() && isDigit(format[end])) {
            ++end;
        }
    }
    return end < format.size() ? end + 1 - at : 0;
}

std::vector<Piece> split(const std::string& format)
{
    std::vector<Piece> pieces(1);
    std::size_t at = 0;
    while (at < format.size()) {
        if (format[at] != '%') {
            pieces.back().text += format[at++];
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '%') {
            pieces.back().text += '%';
            at += 2;
            continue;
        }
        const std::size_t length = conversionLength(format, at);
        if (length == 0) {
            // A lone '%' at the end, or one without a type: kept as a conversion the caller cannot fill.
            pieces.push_back(Piece{format.substr(at), true, 0});
            pieces.emplace_back();
            break;
        }
        pieces.push_back(Piece{format.substr(at, length), true, format[at + length - 1]});
        pieces.emplace_back();
        at += length;
    }
    return pieces;
}

// A refused format: the values in place of the first conversions, in order, the rest as written.
std::string fallback(const std::string& format, const std::vector<std::string>& values)
{
    std::string text;
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        if (format[at] != '%' || next == values.size()) {
            text += format[at++];
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '%') {
            text += "%%";
            at += 2;
            continue;
        }
        const std::size_t length = conversionLength(format, at);
        text += values[next++];
        at = length == 0 ? format.size() : at + length;
    }
    return text;
}

// The pieces hold exactly one conversion and it is of one of the types.
const Piece* onlyConversion(const std::vector<Piece>& pieces, const std::string& types)
{
    const Piece* pFound = nullptr;
    for (const Piece& piece : pieces) {
        if (!piece.conversion) {
            continue;
        }
        if (pFound || piece.type == 0 || types.find(piece.type) == std::string::npos) {
            return nullptr;
        }
        pFound = &piece;
    }
    return pFound;
}

std::string join(const std::vector<Piece>& pieces, const std::string& filled)
{
    std::string text;
    for (const Piece& piece : pieces) {
        text += piece.conversion ? filled : piece.text;
    }
    return text;
}

// Width and precision stay below 100, so the number fits the buffer.
bool isSmallConversion(const Piece& conversion)
{
    int digits = 0;
    for (const char character : conversion.text) {
        digits = isDigit(character) ? digits + 1 : 0;
        if (digits > 2) {
            return false;
        }
    }
    return true;
}

std::string formatNumber(const Piece& conversion, int value)
{
    char buffer[256];
    const char* pFormat = conversion.text.c_str();
    // The conversion is checked: flags, width and precision below 100, and one of d, i or u.
    const int length = conversion.type == 'u'
                           ? std::snprintf(buffer, sizeof buffer, pFormat, static_cast<unsigned>(value))
                           : std::snprintf(buffer, sizeof buffer, pFormat, value);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return std::to_string(value);
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string formatReal(const Piece& conversion, double value)
{
    char buffer[512];
    // The conversion is checked: flags, width and precision below 100, and one of f, F, e, E, g or G.
    const int length = std::snprintf(buffer, sizeof buffer, conversion.text.c_str(), value);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return std::to_string(value);
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace

Result formatInteger(const std::string& format, int value)
{
    const std::vector<Piece> pieces = split(format);
    const Piece* pConversion = onlyConversion(pieces, "diu");
    if (!pConversion || !isSmallConversion(*pConversion)) {
        return Result{fallback(format, {std::to_string(value)}), false};
    }
    return Result{join(pieces, formatNumber(*pConversion, value)), true};
}

Result formatFloating(const std::string& format, double value)
{
    const std::vector<Piece> pieces = split(format);
    const Piece* pConversion = onlyConversion(pieces, "fFeEgG");
    if (!pConversion || !isSmallConversion(*pConversion)) {
        return Result{fallback(format, {std::to_string(value)}), false};
    }
    return Result{join(pieces, formatReal(*pConversion, value)), true};
}

Result formatText(const std::string& format, const std::string& value)
{
    const std::vector<Piece> pieces = split(format);
    const Piece* pConversion = onlyConversion(pieces, "s");
    if (!pConversion || pConversion->text != "%s") {
        return Result{fallback(format, {value}), false};
    }
    return Result{join(pieces, value), true};
}

Result formatTexts(const std::string& format, const std::vector<std::string>& values)
{
    const std::vector<Piece> pieces = split(format);
    std::size_t count = 0;
    for (const Piece& piece : pieces) {
        if (piece.conversion && (piece.text != "%s" || ++count > values.size())) {
            return Result{fallback(format, values), false};
        }
    }
    if (count != values.size()) {
        return Result{fallback(format, values), false};
    }
    std::string text;
    std::size_t next = 0;
    for (const Piece& piece : pieces) {
        text += piece.conversion ? values[next++] : piece.text;
    }
    return Result{text, true};
}

Result formatIntegers(const std::string& format, const std::vector<int>& values)
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const int value : values) {
        texts.push_back(std::to_string(value));
    }
    const std::vector<Piece> pieces = split(format);
    std::size_t count = 0;
    for (const Piece& piece : pieces) {
        if (!piece.conversion) {
            continue;
        }
        const bool integer = piece.type != 0 && std::string("diu").find(piece.type) != std::string::npos;
        if (!integer || !isSmallConversion(piece) || ++count > values.size()) {
            return Result{fallback(format, texts), false};
        }
    }
    if (count != values.size()) {
        return Result{fallback(format, texts), false};
    }
    std::string text;
    std::size_t next = 0;
    for (const Piece& piece : pieces) {
        text += piece.conversion ? formatNumber(piece, values[next++]) : piece.text;
    }
    return Result{text, true};
}

Result formatArguments(const std::string& format, const std::vector<Argument>& values)
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const Argument& value : values) {
        texts.push_back(value.isText ? value.text : std::to_string(value.number));
    }
    const std::vector<Piece> pieces = split(format);
    std::size_t count = 0;
    for (const Piece& piece : pieces) {
        if (!piece.conversion) {
            continue;
        }
        if (count == values.size()) {
            return Result{fallback(format, texts), false};
        }
        const Argument& value = values[count++];
        const bool integer = piece.type != 0 && std::string("diu").find(piece.type) != std::string::npos;
        const bool fits = value.isText ? piece.text == "%s" : integer && isSmallConversion(piece);
        if (!fits) {
            return Result{fallback(format, texts), false};
        }
    }
    if (count != values.size()) {
        return Result{fallback(format, texts), false};
    }
    std::string text;
    std::size_t next = 0;
    for (const Piece& piece : pieces) {
        if (!piece.conversion) {
            text += piece.text;
            continue;
        }
        const Argument& value = values[next++];
        text += value.isText ? value.text : formatNumber(piece, value.number);
    }
    return Result{text, true};
}

} // namespace jqv::checked_format
