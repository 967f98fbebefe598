#include "base/utility/CheckedFormat.h"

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

// Only the flags the signature form allows, width and precision of at most two digits each.
bool isPlainNumberConversion(const Piece& conversion)
{
    if (conversion.type == 0 || std::string("diu").find(conversion.type) == std::string::npos) {
        return false;
    }
    return conversion.text.find('#') == std::string::npos && isSmallConversion(conversion);
}

// The argument in the conversion, or nothing when the two do not fit together.
bool fillArgument(const Piece& conversion, const Argument& argument, std::string& text)
{
    if (const auto* pText = std::get_if<std::string>(&argument)) {
        if (conversion.text != "%s") {
            return false;
        }
        text += *pText;
        return true;
    }
    if (!isPlainNumberConversion(conversion)) {
        return false;
    }
    char buffer[256];
    const char* pFormat = conversion.text.c_str();
    // The conversion is checked: the allowed flags, width and precision below 100, one of d, i or u.
    const int length =
        std::holds_alternative<std::int32_t>(argument)
            ? (conversion.type == 'u'
                   ? std::snprintf(buffer, sizeof buffer, pFormat,
                                   static_cast<unsigned>(std::get<std::int32_t>(argument)))
                   : std::snprintf(buffer, sizeof buffer, pFormat, std::get<std::int32_t>(argument)))
            : (conversion.type == 'u'
                   ? std::snprintf(buffer, sizeof buffer, pFormat, std::get<std::uint32_t>(argument))
                   : std::snprintf(buffer, sizeof buffer, pFormat,
                                   static_cast<int>(std::get<std::uint32_t>(argument))));
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return false;
    }
    text.append(buffer, static_cast<std::size_t>(length));
    return true;
}

// The conversion at `at` (which holds '%') in the wide integer form: flags, width, precision, an
// optional "l" or "ll" and one of d, i or u; its length, or 0 when it is not of that form.
std::size_t wideIntegerLength(const std::string& format, std::size_t at, char& type)
{
    std::size_t end = at + 1;
    while (end < format.size() && isFlag(format[end])) {
        // '#' has no meaning for the integer conversions.
        if (format[end++] == '#') {
            return 0;
        }
    }
    const auto digits = [&format, &end] {
        const std::size_t from = end;
        while (end < format.size() && isDigit(format[end])) {
            ++end;
        }
        return end - from;
    };
    if (digits() > 2) {
        return 0;
    }
    if (end < format.size() && format[end] == '.') {
        ++end;
        if (digits() > 2) {
            return 0;
        }
    }
    for (int length = 0; length < 2 && end < format.size() && format[end] == 'l'; ++length) {
        ++end;
    }
    if (end >= format.size() || std::string("diu").find(format[end]) == std::string::npos) {
        return 0;
    }
    type = format[end];
    return end + 1 - at;
}

// The conversion's flags, width and precision with the length "ll", filled with the value.
bool formatWide(const std::string& conversion, char type, std::uint64_t value, std::string& text)
{
    std::string normalised = conversion.substr(0, conversion.find_first_of("ldiu"));
    normalised += "ll";
    normalised += type;
    char buffer[256];
    // The conversion is checked: flags, width and precision below 100, "ll" and one of d, i or u.
    const int length =
        type == 'u'
            ? std::snprintf(buffer, sizeof buffer, normalised.c_str(), static_cast<unsigned long long>(value))
            : std::snprintf(buffer, sizeof buffer, normalised.c_str(), static_cast<long long>(value));
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return false;
    }
    text.append(buffer, static_cast<std::size_t>(length));
    return true;
}

} // namespace

Result formatSignature(const std::string& format, const std::vector<Argument>& arguments)
{
    std::string text;
    std::size_t next = 0;
    for (const Piece& piece : split(format)) {
        if (!piece.conversion) {
            text += piece.text;
            continue;
        }
        if (next == arguments.size() || !fillArgument(piece, arguments[next++], text)) {
            return Result{format, false};
        }
    }
    if (next != arguments.size()) {
        return Result{format, false};
    }
    return Result{text, true};
}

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

Result formatInteger64(const std::string& format, std::uint64_t value)
{
    std::string text;
    int conversions = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        if (format[at] != '%') {
            text += format[at++];
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '%') {
            text += '%';
            at += 2;
            continue;
        }
        char type = 0;
        const std::size_t length = wideIntegerLength(format, at, type);
        if (length == 0 || ++conversions > 1 || !formatWide(format.substr(at, length), type, value, text)) {
            return Result{format, false};
        }
        at += length;
    }
    if (conversions != 1) {
        return Result{format, false};
    }
    return Result{text, true};
}

} // namespace jqv::checked_format
