/*
 * Holds one float factor per status field together with the arithmetic that the status formulas
 * apply to such sets. The compound operators change the left object, while the free ones return a
 * changed copy. The array view lets calculators pair a factor with the status field of the same
 * index.
 */
#pragma once

#include "item/status/BasicStatus.h"

#include "protocol/common/t_GmBasicStatusRatio.h"

#include <array>
#include <string>

namespace common {
namespace gmcl {

// Multipliers for the 21 fields of a `BasicStatus`, in single precision; 1.0 is neutral.
class BasicStatusRatio {
public:
    BasicStatusRatio() = default;
    explicit BasicStatusRatio(const GmClProto::t_GmBasicStatusRatio& ratio);

    GmClProto::t_GmBasicStatusRatio toProtocol() const;

    // Plain addition of the factors: two neutral ratios add up to 2.0, not 1.0.
    // JobAbilityStatusCalculator::calcRatio subtracts the extra 1.0 when enhancements are merged.
    BasicStatusRatio& operator+=(const BasicStatusRatio& other);
    BasicStatusRatio& operator-=(const BasicStatusRatio& other);
    BasicStatusRatio& operator*=(const BasicStatusRatio& other);
    BasicStatusRatio& operator/=(const BasicStatusRatio& other);
    BasicStatusRatio& operator*=(float factor);

    // A NaN field makes two ratios unequal.
    bool operator==(const BasicStatusRatio& other) const;
    bool operator!=(const BasicStatusRatio& other) const { return !(*this == other); }

    std::string toString() const;

    // The array follows the declaration order of the members below, from hitPoint at 0 to
    // darkResistance at 20; setFields expects the same order and overwrites the whole set.
    std::array<float, BasicStatus::kFieldCount> fields() const;
    void setFields(const std::array<float, BasicStatus::kFieldCount>& values);

    float hitPoint = 1.0F;
    float energyPoint = 1.0F;
    float attack = 1.0F;
    float defense = 1.0F;
    float hitRate = 1.0F;
    float avoidRate = 1.0F;
    float criticalRate = 1.0F;
    float magicAttack = 1.0F;
    float magicDefense = 1.0F;
    float fireAttack = 1.0F;
    float waterAttack = 1.0F;
    float windAttack = 1.0F;
    float earthAttack = 1.0F;
    float lightAttack = 1.0F;
    float darkAttack = 1.0F;
    float fireResistance = 1.0F;
    float waterResistance = 1.0F;
    float windResistance = 1.0F;
    float earthResistance = 1.0F;
    float lightResistance = 1.0F;
    float darkResistance = 1.0F;
};

BasicStatusRatio operator+(BasicStatusRatio lhs, const BasicStatusRatio& rhs);
BasicStatusRatio operator-(BasicStatusRatio lhs, const BasicStatusRatio& rhs);
// R - x: x subtracted from every field.
BasicStatusRatio operator-(BasicStatusRatio lhs, float value);

} // namespace gmcl
} // namespace common
