/*
 * Supplies the per-type facts that generic property code needs at compile time. Two base templates
 * carry the shared range and formatting code for integers and floating-point numbers; each
 * specialisation adds the type name and picks the id, while bool stands by itself. The primary
 * template is only declared, so an element type without a specialisation, such as long, fails to
 * compile as soon as its traits are used.
 */
#pragma once

#include "corelib/property/Property.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace tavol {

// What each element type of a GeneralProperty maps to: its type id and name,
// the element it stores, its default range and the text of one element.
template <class T> struct PropertyTraits;

namespace detail {

// Element can differ from the type the traits are looked up by: PropertyTraits<char> stores
// unsigned char.
template <class Element, unsigned int Id> struct IntegerPropertyTraits {
    using ElementType = Element;
    static constexpr unsigned int TYPE_ID = Id;
    static Element defaultMinimum() { return std::numeric_limits<Element>::min(); }
    static Element defaultMaximum() { return std::numeric_limits<Element>::max(); }
    static int format(char* out, unsigned int size, Element value)
    {
        // Widening to 64 bits lets one format serve each width, and prints byte types as numbers:
        // an unsigned char of 65 gives "65", not "A". The result is snprintf's, the length the
        // whole text needs, which can exceed what fitted.
        if (std::numeric_limits<Element>::is_signed) {
            return std::snprintf(out, size, "%lld", static_cast<long long>(value));
        }
        return std::snprintf(out, size, "%llu", static_cast<unsigned long long>(value));
    }
};

// "%f" without the process locale: always a decimal point.
template <class Element, unsigned int Id> struct FloatingPropertyTraits {
    using ElementType = Element;
    static constexpr unsigned int TYPE_ID = Id;
    // For floating-point types min() is the smallest positive normal value, so lowest() is needed
    // to let negative numbers in.
    static Element defaultMinimum() { return std::numeric_limits<Element>::lowest(); }
    static Element defaultMaximum() { return std::numeric_limits<Element>::max(); }
    static int format(char* out, unsigned int size, Element value)
    {
        // to_chars writes no terminator, so one byte is held back for it; size must be at least 1.
        // A value of 1.5 gives "1.500000" and returns 8.
        const std::to_chars_result result =
            std::to_chars(out, out + size - 1, value, std::chars_format::fixed, 6);
        // A text that does not fit becomes empty with length 0, where the integer version would
        // cut it short. The largest double needs 309 digits before the point alone.
        if (result.ec != std::errc()) {
            out[0] = '\0';
            return 0;
        }
        *result.ptr = '\0';
        return static_cast<int>(result.ptr - out);
    }
};

} // namespace detail

// The target's plain char is unsigned: "s8" holds 0 to 255 on every platform.
template <> struct PropertyTraits<char> : detail::IntegerPropertyTraits<unsigned char, Property::TYPE_S8> {
    static const char* name() { return "s8"; }
};
// Same element type as "s8" but a different id, so a lookup by id tells the two apart.
template <>
struct PropertyTraits<unsigned char> : detail::IntegerPropertyTraits<unsigned char, Property::TYPE_U8> {
    static const char* name() { return "u8"; }
};
template <> struct PropertyTraits<short> : detail::IntegerPropertyTraits<short, Property::TYPE_S16> {
    static const char* name() { return "s16"; }
};
template <>
struct PropertyTraits<unsigned short> : detail::IntegerPropertyTraits<unsigned short, Property::TYPE_U16> {
    static const char* name() { return "u16"; }
};
template <> struct PropertyTraits<int> : detail::IntegerPropertyTraits<int, Property::TYPE_S32> {
    static const char* name() { return "s32"; }
};
template <>
struct PropertyTraits<unsigned int> : detail::IntegerPropertyTraits<unsigned int, Property::TYPE_U32> {
    static const char* name() { return "u32"; }
};
template <> struct PropertyTraits<long long> : detail::IntegerPropertyTraits<long long, Property::TYPE_S64> {
    static const char* name() { return "s64"; }
};
template <>
struct PropertyTraits<unsigned long long>
    : detail::IntegerPropertyTraits<unsigned long long, Property::TYPE_U64> {
    static const char* name() { return "u64"; }
};
template <> struct PropertyTraits<float> : detail::FloatingPropertyTraits<float, Property::TYPE_FLOAT> {
    static const char* name() { return "float"; }
};
template <> struct PropertyTraits<double> : detail::FloatingPropertyTraits<double, Property::TYPE_DOUBLE> {
    static const char* name() { return "double"; }
};
template <> struct PropertyTraits<bool> {
    using ElementType = bool;
    static constexpr unsigned int TYPE_ID = Property::TYPE_BOOL;
    static const char* name() { return "bool"; }
    static bool defaultMinimum() { return false; }
    static bool defaultMaximum() { return true; }
    static int format(char* out, unsigned int size, bool value)
    {
        return std::snprintf(out, size, "%s", value ? "true" : "false");
    }
};

} // namespace tavol
