#pragma once

#include "protocol/common/t_GmBasicStatus.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace common {
namespace gmcl {

class BasicStatusRatio;

// A character or item status: 21 signed 32-bit values in the protocol's order. Sums wrap around in
// 32 bits as the server's do.
class BasicStatus {
public:
    static constexpr std::size_t kFieldCount = 21;

    BasicStatus() = default;
    explicit BasicStatus(const GmClProto::t_GmBasicStatus& status);

    GmClProto::t_GmBasicStatus toProtocol() const;

    BasicStatus& operator+=(const BasicStatus& other);
    BasicStatus& operator-=(const BasicStatus& other);
    BasicStatus& operator*=(int factor);
    BasicStatus& operator*=(const BasicStatusRatio& ratio);

    bool operator==(const BasicStatus& other) const { return fields() == other.fields(); }
    bool operator!=(const BasicStatus& other) const { return !(*this == other); }

    std::string toString() const;
    int calcOverallPower() const;

    // The fields by index, in the protocol's order.
    std::array<std::int32_t, kFieldCount> fields() const;
    void setFields(const std::array<std::int32_t, kFieldCount>& values);

    std::int32_t hitPoint = 0;
    std::int32_t energyPoint = 0;
    std::int32_t attack = 0;
    std::int32_t defense = 0;
    std::int32_t hitRate = 0;
    std::int32_t avoidRate = 0;
    std::int32_t criticalRate = 0;
    std::int32_t magicAttack = 0;
    std::int32_t magicDefense = 0;
    std::int32_t fireAttack = 0;
    std::int32_t waterAttack = 0;
    std::int32_t windAttack = 0;
    std::int32_t earthAttack = 0;
    std::int32_t lightAttack = 0;
    std::int32_t darkAttack = 0;
    std::int32_t fireResistance = 0;
    std::int32_t waterResistance = 0;
    std::int32_t windResistance = 0;
    std::int32_t earthResistance = 0;
    std::int32_t lightResistance = 0;
    std::int32_t darkResistance = 0;
};

BasicStatus operator+(BasicStatus lhs, const BasicStatus& rhs);
BasicStatus operator-(BasicStatus lhs, const BasicStatus& rhs);
// S x R: every field float(S.i) * R.i in single precision, truncated toward zero and saturated.
BasicStatus operator*(const BasicStatus& status, const BasicStatusRatio& ratio);

// The field steps are inline: every formula runs them per field, per item, per recalculation.

// The one float-to-int step of the formulas: truncation toward zero, the nearest limit beyond the
// 32-bit range, 0 for NaN.
inline std::int32_t toStatusValue(float value)
{
    // Both limits are exact in single precision, so the float comparisons equal the double ones.
    constexpr float kLimit = 2147483648.0F;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kLimit) {
        return INT32_MAX;
    }
    return value <= -kLimit ? INT32_MIN : static_cast<std::int32_t>(value);
}

// The two's-complement reading of an unsigned result, without an implementation-defined cast.
inline std::int32_t fromUnsigned(std::uint32_t value)
{
    if (value <= static_cast<std::uint32_t>(INT32_MAX)) {
        return static_cast<std::int32_t>(value);
    }
    return static_cast<std::int32_t>(value - 0x80000000U) + INT32_MIN;
}

// Two's-complement sum and difference, done in unsigned arithmetic so that wrapping is defined.
inline std::int32_t wrappingAdd(std::int32_t lhs, std::int32_t rhs)
{
    return fromUnsigned(static_cast<std::uint32_t>(lhs) + static_cast<std::uint32_t>(rhs));
}

inline std::int32_t wrappingSub(std::int32_t lhs, std::int32_t rhs)
{
    return fromUnsigned(static_cast<std::uint32_t>(lhs) - static_cast<std::uint32_t>(rhs));
}

inline std::int32_t wrappingMul(std::int32_t lhs, std::int32_t rhs)
{
    return fromUnsigned(static_cast<std::uint32_t>(lhs) * static_cast<std::uint32_t>(rhs));
}

// The labels of the 21 fields as `toString` writes them.
const std::array<const char*, BasicStatus::kFieldCount>& basicStatusLabels();

} // namespace gmcl
} // namespace common
