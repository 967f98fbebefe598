/*
 * Holds a system number and a player code, turns them into dash-separated text, reads a code back
 * from text and computes a check digit. The player code is cut into groups by division and
 * remainder with 1000, and the longer texts are joined from the group methods. System 7 with code
 * 12345678 reads "007-012-345-678".
 */
#include "community_base/HunterID.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace jqv {

namespace {

constexpr int kGroupSize = 1000;

// Pads with zeros to at least three characters but does not cut longer values: 7 gives "007" and
// 1234 gives "1234".
std::string threeDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}

} // namespace

HunterID::HunterID(int systemNumber, int playerCode) : m_playerCode(playerCode), m_systemNumber(systemNumber)
{
}

void HunterID::set(int systemNumber, int playerCode)
{
    m_systemNumber = systemNumber;
    m_playerCode = playerCode;
}

// Skips leading white space, then stops at the first character that is not a digit, so " +12ab"
// gives 12 and "123-456" gives 123.
void HunterID::setPlayerCode(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // The magnitude is kept within the range of a negative int, so no step can overflow.
    const std::int64_t limit =
        static_cast<std::int64_t>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    bool fits = true;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Testing after each digit keeps the next multiplication far inside 64 bits. "2147483648"
        // exceeds the limit and gives 0, while "-2147483648" still fits.
        if (magnitude > limit) {
            fits = false;
            break;
        }
    }
    m_playerCode = fits ? static_cast<int>(negative ? -magnitude : magnitude) : 0;
}

bool HunterID::operator==(const HunterID& other) const
{
    return m_playerCode == other.m_playerCode && m_systemNumber == other.m_systemNumber;
}

std::string HunterID::toStringSystemNumber() const
{
    return threeDigits(m_systemNumber);
}

std::string HunterID::toStringPlayerCode() const
{
    return toStringPlayerCodeGroup3() + "-" + toStringPlayerCodeGroup2() + "-" + toStringPlayerCodeGroup1();
}

std::string HunterID::toString() const
{
    return toStringSystemNumber() + "-" + toStringPlayerCode();
}

std::string HunterID::toStringPlayerCodeNumeric() const
{
    return std::to_string(m_playerCode);
}

std::string HunterID::toStringPlayerCodeGroup1() const
{
    return threeDigits(m_playerCode % kGroupSize);
}

std::string HunterID::toStringPlayerCodeGroup2() const
{
    return threeDigits((m_playerCode / kGroupSize) % kGroupSize);
}

std::string HunterID::toStringPlayerCodeGroup3() const
{
    // The remainder drops the billions: 1234567890 / 1000000 is 1234, which leaves 234.
    return threeDigits((m_playerCode / (kGroupSize * kGroupSize)) % kGroupSize);
}

int HunterID::getCheckDigitOfVantorCouponSerial() const
{
    // A minus sign among the characters would be summed as if it were a digit, so negative codes
    // leave early.
    if (m_playerCode < 0) {
        return 0;
    }
    char digits[16];
    const int count = std::snprintf(digits, sizeof digits, "%09d", m_playerCode);
    int sum = 0;
    // The rightmost digit is doubled first, since the check digit is appended after it.
    bool doubled = true;
    for (int i = count - 1; i >= 0; --i) {
        int digit = digits[i] - '0';
        if (doubled) {
            digit *= 2;
            // Subtracting 9 equals adding the two digits of the doubled value: 7 becomes 14, then
            // 5.
            digit = digit > 9 ? digit - 9 : digit;
        }
        sum += digit;
        doubled = !doubled;
    }
    // Code 123456789 sums to 43 and gives 7; the outer remainder turns 10 into 0 when the sum is a
    // multiple of ten.
    return (10 - sum % 10) % 10;
}

} // namespace jqv
