/*
 * Compares two protocol values by descending through records and lists until it reaches members
 * that compare directly.
 */
#pragma once

#include "protocol/runtime/TypeSupport.h"

#include <cstring>

namespace GmClProto::testing {

// Field-by-field equality over the generated tables; floats compare by bits.
template <class T> bool sameValue(const T& left, const T& right)
{
    using namespace GmClProto::runtime;
    // Comparing bits also tells 0.0 from -0.0, which == would call equal.
    if constexpr (std::is_same_v<T, float>) {
        // Bit for bit, so that a NaN equals itself. NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        return std::memcmp(&left, &right, sizeof(float)) == 0;
    } else if constexpr (isRecord<T>) {
        bool same = true;
        // The walk visits every field, but after the first difference && skips the remaining
        // comparisons.
        forEachField<T>(
            [&](const auto& field) { same = same && sameValue(left.*field.member, right.*field.member); });
        return same;
    } else if constexpr (isEnum<T>) {
        return left.value == right.value;
    } else if constexpr (isList<T>) {
        // The loop below indexes both lists by the left size, so a shorter right list would be
        // read past its end without this check.
        if (left.get().size() != right.get().size()) {
            return false;
        }
        for (std::size_t index = 0; index < left.get().size(); ++index) {
            if (!sameValue(left.get()[index], right.get()[index])) {
                return false;
            }
        }
        return true;
    } else if constexpr (isStringType<T>) {
        return left.get() == right.get();
    } else {
        return left == right;
    }
}

} // namespace GmClProto::testing
