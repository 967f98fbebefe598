#pragma once

#include <string>
#include <type_traits>

namespace jqv {

// Turns every escaped line break (a backslash and "n") into a line feed.
void replaceNewLineString(std::string& text);
std::string replaceNewLineString(const std::string& text);

// Drops a leading UTF-8 byte-order mark.
void trimBomString(std::string& text);

// The decimal form, zero-padded to at least `digits` digits; the sign does not count as a digit.
template <class Integer> std::string& convertIntegerToString(Integer value, std::string& out, unsigned digits)
{
    static_assert(std::is_integral<Integer>::value, "an integer is written");
    using Unsigned = std::make_unsigned_t<Integer>;
    const bool negative = value < 0;
    // Negating in the unsigned type keeps the lowest value representable.
    Unsigned magnitude = negative ? Unsigned(0) - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
    std::string reversed;
    do {
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (reversed.size() < digits) {
        reversed.append(digits - reversed.size(), '0');
    }
    out.assign(negative ? "-" : "");
    out.append(reversed.rbegin(), reversed.rend());
    return out;
}

std::string& convertS32ToString(int value, std::string& out, unsigned digits);

} // namespace jqv
