/*
 * Packs three numbers into one 32-bit identifier and converts it to and from fixed-width text.
 * Writing pads each part with zeros, and reading relies on that fixed layout to find the parts by
 * position. The other conversion functions delegate to toString and convert, so the format lives
 * in those two.
 */
#include "base/utility/MultiID.h"

#include "base/logging/Log.h"

#include <cstdio>

namespace jqv {

namespace {

// Three digits, a separator, three digits, a separator and five digits: 3 + 1 + 3 + 1 + 5.
constexpr std::size_t kTextLength = 13;

// Leading decimal digits; none read as 0.
unsigned long readLeadingDigits(const std::string& part)
{
    unsigned long value = 0;
    for (char ch : part) {
        if (ch < '0' || ch > '9') {
            break;
        }
        value = value * 10 + static_cast<unsigned long>(ch - '0');
    }
    return value;
}

} // namespace

void MultiID::set(std::uint8_t upper, std::uint8_t middle, std::uint16_t lower)
{
    // Parts are widened before shifting so that no bits are lost: 1, 2, 3 gives 0x01020003.
    m_value = (static_cast<std::uint32_t>(upper) << 24) | (static_cast<std::uint32_t>(middle) << 16) | lower;
}

void MultiID::setUpper(std::uint8_t upper)
{
    // The mask empties the old upper byte first; OR alone would mix old and new bits.
    m_value = (m_value & 0x00FFFFFFu) | (static_cast<std::uint32_t>(upper) << 24);
}

void MultiID::setMiddle(std::uint8_t middle)
{
    m_value = (m_value & 0xFF00FFFFu) | (static_cast<std::uint32_t>(middle) << 16);
}

void MultiID::setLower(std::uint16_t lower)
{
    m_value = (m_value & 0xFFFF0000u) | lower;
}

std::string MultiID::toString() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%03d_%03d_%05d", getUpper(), getMiddle(), getLower());
    return text;
}

std::string MultiID::convertValueToString(std::uint32_t value)
{
    return MultiID(value).toString();
}

std::string MultiID::convertMultiIDToString(const MultiID& id)
{
    return id.toString();
}

MultiID MultiID::convert(const std::string& text)
{
    if (text.size() != kTextLength || text[3] != '_' || text[7] != '_') {
        log::push(log::Utility, log::Error, "MultiID convert Error!! %s", text.c_str());
        return MultiID();
    }
    const unsigned long upper = readLeadingDigits(text.substr(0, 3));
    const unsigned long middle = readLeadingDigits(text.substr(4, 3));
    const unsigned long lower = readLeadingDigits(text.substr(8));
    // Three digits reach 999 and five reach 99999, so the ranges are tested before the casts,
    // which would wrap 256 to 0.
    if (upper >= 256 || middle >= 256 || lower >= 65536) {
        log::push(log::Utility, log::Error, "MultiID Overflow Error!! %s", text.c_str());
        return MultiID();
    }
    return MultiID(static_cast<std::uint8_t>(upper), static_cast<std::uint8_t>(middle),
                   static_cast<std::uint16_t>(lower));
}

std::uint32_t MultiID::convertStringToValue(const std::string& text)
{
    return convert(text).getValue();
}

MultiID MultiID::convertStringToMultiID(const std::string& text)
{
    return convert(text);
}

} // namespace jqv
