/*
 * Holds a game data identifier as a single integer, with its three parts read and written through
 * shifts. Because the whole state is that integer, copying, comparing and storing an identifier
 * cost no more than for a number. Text goes through convert, whose failures end up as the empty
 * identifier, so callers check isValid after reading text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace jqv {

// A three-part identifier of game data: upper 8 bits, middle 8 bits, lower 16 bits; 0 is empty.
class MultiID {
public:
    MultiID() = default;
    // Implicit on purpose of use: a plain packed number can be passed wherever an identifier is
    // expected.
    MultiID(std::uint32_t value) : m_value(value) {}
    MultiID(std::uint8_t upper, std::uint8_t middle, std::uint16_t lower) { set(upper, middle, lower); }
    explicit MultiID(const std::string& text) : m_value(convert(text).m_value) {}

    void set(std::uint32_t value) { m_value = value; }
    void set(std::uint8_t upper, std::uint8_t middle, std::uint16_t lower);
    void set(const MultiID& other) { m_value = other.m_value; }
    // Text that cannot be read overwrites the previous identifier with 0; the old value is not
    // kept.
    void set(const std::string& text) { m_value = convert(text).m_value; }
    void setUpper(std::uint8_t upper);
    void setMiddle(std::uint8_t middle);
    void setLower(std::uint16_t lower);
    void clear() { m_value = 0; }

    std::uint8_t getUpper() const { return static_cast<std::uint8_t>(m_value >> 24); }
    // The cast drops the upper byte that the shift leaves in place: 0x01020003 becomes 0x0102,
    // then 0x02.
    std::uint8_t getMiddle() const { return static_cast<std::uint8_t>(m_value >> 16); }
    std::uint16_t getLower() const { return static_cast<std::uint16_t>(m_value); }
    std::uint32_t getValue() const { return m_value; }
    MultiID getMultiID() const { return *this; }

    // The text "000_000_00000" is well formed yet gives 0, so it cannot be told apart from a
    // failed conversion.
    bool isValid() const { return m_value != 0; }

    // "%03d_%03d_%05d" of the three parts.
    std::string toString() const;

    static std::string convertValueToString(std::uint32_t value);
    static std::string convertMultiIDToString(const MultiID& id);
    static MultiID convert(std::uint32_t value) { return MultiID(value); }
    // Reads the text form; anything else is logged and gives the empty identifier.
    static MultiID convert(const std::string& text);
    static std::uint32_t convertStringToValue(const std::string& text);
    static MultiID convertStringToMultiID(const std::string& text);

    friend bool operator==(const MultiID& a, const MultiID& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const MultiID& a, const MultiID& b) { return a.m_value != b.m_value; }
    // Comparing packed values orders by upper, then middle, then lower part, because the upper
    // part holds the highest bits.
    friend bool operator<(const MultiID& a, const MultiID& b) { return a.m_value < b.m_value; }
    friend bool operator>(const MultiID& a, const MultiID& b) { return a.m_value > b.m_value; }
    friend bool operator<=(const MultiID& a, const MultiID& b) { return a.m_value <= b.m_value; }
    friend bool operator>=(const MultiID& a, const MultiID& b) { return a.m_value >= b.m_value; }

private:
    std::uint32_t m_value = 0;
};

} // namespace jqv
