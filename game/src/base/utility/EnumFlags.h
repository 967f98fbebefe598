#pragma once

#include <type_traits>

namespace jqv {

// A set of the bits of an enum whose values are single bits (or unions of them), held in `Storage`.
template <class Enum, class Storage = int> class EnumFlags {
public:
    static_assert(std::is_enum_v<Enum>, "EnumFlags holds the bits of an enum");
    static_assert(std::is_integral_v<Storage>, "EnumFlags keeps its bits in an integer");

    constexpr EnumFlags() = default;
    constexpr EnumFlags(Enum flag) : m_value(static_cast<Storage>(flag)) {}
    constexpr explicit EnumFlags(Storage value) : m_value(value) {}

    constexpr Storage value() const { return m_value; }
    constexpr bool isEmpty() const { return m_value == 0; }
    // True when every bit of `flags` is set (an empty `flags` always is).
    constexpr bool has(EnumFlags flags) const { return (m_value & flags.m_value) == flags.m_value; }
    // True when at least one bit of `flags` is set.
    constexpr bool hasAny(EnumFlags flags) const { return (m_value & flags.m_value) != 0; }

    constexpr EnumFlags& set(EnumFlags flags)
    {
        m_value |= flags.m_value;
        return *this;
    }
    constexpr EnumFlags& clear(EnumFlags flags)
    {
        m_value &= ~flags.m_value;
        return *this;
    }

    constexpr EnumFlags operator|(EnumFlags other) const { return EnumFlags(m_value | other.m_value); }
    constexpr EnumFlags operator&(EnumFlags other) const { return EnumFlags(m_value & other.m_value); }
    constexpr bool operator==(EnumFlags other) const { return m_value == other.m_value; }
    constexpr bool operator!=(EnumFlags other) const { return m_value != other.m_value; }

private:
    Storage m_value = 0;
};

} // namespace jqv
