/*
 * Does status arithmetic by copying the named fields into an array, working on it by index and
 * writing it back. The order of `readFields`, `writeFields` and the labels must therefore agree,
 * or values would land in the wrong field. Integer operations wrap around, while the ratio product
 * and the overall power are computed in floats and end in `toStatusValue`, which truncates and
 * saturates.
 */
#include "item/status/BasicStatus.h"

#include "item/status/BasicStatusRatio.h"

#include <cstdint>
#include <sstream>

namespace common {
namespace gmcl {

namespace {

using Fields = std::array<std::int32_t, BasicStatus::kFieldCount>;

// Serves both `BasicStatus` and the protocol's struct, which must share these member names. An
// entry left out of the list would not fail to compile; the last element would silently be 0.
template <class Status> Fields readFields(const Status& s)
{
    return {s.hitPoint,       s.energyPoint,     s.attack,         s.defense,         s.hitRate,
            s.avoidRate,      s.criticalRate,    s.magicAttack,    s.magicDefense,    s.fireAttack,
            s.waterAttack,    s.windAttack,      s.earthAttack,    s.lightAttack,     s.darkAttack,
            s.fireResistance, s.waterResistance, s.windResistance, s.earthResistance, s.lightResistance,
            s.darkResistance};
}

// The exact inverse of `readFields`: a field moved there must get the same index here.
template <class Status> void writeFields(Status& s, const Fields& f)
{
    s.hitPoint = f[0];
    s.energyPoint = f[1];
    s.attack = f[2];
    s.defense = f[3];
    s.hitRate = f[4];
    s.avoidRate = f[5];
    s.criticalRate = f[6];
    s.magicAttack = f[7];
    s.magicDefense = f[8];
    s.fireAttack = f[9];
    s.waterAttack = f[10];
    s.windAttack = f[11];
    s.earthAttack = f[12];
    s.lightAttack = f[13];
    s.darkAttack = f[14];
    s.fireResistance = f[15];
    s.waterResistance = f[16];
    s.windResistance = f[17];
    s.earthResistance = f[18];
    s.lightResistance = f[19];
    s.darkResistance = f[20];
}

// Both operands are copied out before anything is written, so adding a status to itself works.
template <class Op> BasicStatus& combine(BasicStatus& status, const BasicStatus& other, Op op)
{
    Fields lhs = status.fields();
    const Fields rhs = other.fields();
    for (std::size_t i = 0; i < lhs.size(); ++i) {
        lhs[i] = op(lhs[i], rhs[i]);
    }
    status.setFields(lhs);
    return status;
}

} // namespace

// Built once, at the first call; the reference stays valid until the program ends.
const std::array<const char*, BasicStatus::kFieldCount>& basicStatusLabels()
{
    static const std::array<const char*, BasicStatus::kFieldCount> kLabels = {
        "HitPoint",       "EnergyPoint",     "Attack",         "Defense",         "HitRate",
        "AvoidRate",      "CriticalRate",    "MagicAttack",    "MagicDefense",    "FireAttack",
        "WaterAttack",    "WindAttack",      "EarthAttack",    "LightAttack",     "DarkAttack",
        "FireResistance", "WaterResistance", "WindResistance", "EarthResistance", "LightResistance",
        "DarkResistance"};
    return kLabels;
}

BasicStatus::BasicStatus(const GmClProto::t_GmBasicStatus& status)
{
    setFields(readFields(status));
}

GmClProto::t_GmBasicStatus BasicStatus::toProtocol() const
{
    GmClProto::t_GmBasicStatus status;
    writeFields(status, fields());
    return status;
}

std::array<std::int32_t, BasicStatus::kFieldCount> BasicStatus::fields() const
{
    return readFields(*this);
}

void BasicStatus::setFields(const std::array<std::int32_t, kFieldCount>& values)
{
    writeFields(*this, values);
}

BasicStatus& BasicStatus::operator+=(const BasicStatus& other)
{
    return combine(*this, other, [](std::int32_t a, std::int32_t b) { return wrappingAdd(a, b); });
}

BasicStatus& BasicStatus::operator-=(const BasicStatus& other)
{
    return combine(*this, other, [](std::int32_t a, std::int32_t b) { return wrappingSub(a, b); });
}

// Wraps per field as the sums do: 2000000000 times 2 gives -294967296.
BasicStatus& BasicStatus::operator*=(int factor)
{
    Fields values = fields();
    for (std::int32_t& value : values) {
        value = wrappingMul(value, factor);
    }
    setFields(values);
    return *this;
}

BasicStatus& BasicStatus::operator*=(const BasicStatusRatio& ratio)
{
    Fields values = fields();
    const auto factors = ratio.fields();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Truncation is toward zero, so -7 at ratio 0.5 gives -3. A float holds integers exactly
        // only up to 16777216, so 16777217 at ratio 1.0 comes back as 16777216.
        values[i] = toStatusValue(static_cast<float>(values[i]) * factors[i]);
    }
    setFields(values);
    return *this;
}

// Gives one line such as "HitPoint: 10, EnergyPoint: 5, ...", with no separator at the end.
std::string BasicStatus::toString() const
{
    const Fields values = fields();
    const auto& labels = basicStatusLabels();
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) {
            text += ", ";
        }
        text += labels[i];
        text += ": ";
        text += std::to_string(values[i]);
    }
    return text;
}

// Energy and the resistances don't count. With hitPoint 1500, both defenses 326, attack 300,
// magicAttack 100, hitRate 900, criticalRate 100, fireAttack 20 and the rest 0, the defensive part
// is 1000 + 100 + 100 = 1200, the offensive part 200 * 1000 / 1000 = 200, and the result (20 +
// 1400) * 5 = 7100.
int BasicStatus::calcOverallPower() const
{
    // Every step in single precision, rounded on its own; the server rates statuses the same way.
    const float d = (static_cast<float>(hitPoint) / 1.5F + static_cast<float>(defense) / 3.26F) +
                    static_cast<float>(magicDefense) / 3.26F;
    // The avoid rate works in thousandths: 100 turns 1200 into 1320. Regrouping the terms could
    // change the rounding and so the truncated result.
    const float defensive = d * (static_cast<float>(avoidRate) + 1000.0F) / 1000.0F;
    const float o = static_cast<float>(magicAttack) * 0.5F + static_cast<float>(attack) * 0.5F;
    // The two rates scale the attack directly, so with both at 0 the offensive part is 0 however
    // high the attack. Their sum wraps as an integer before it becomes a float.
    const float offensive = o * static_cast<float>(wrappingAdd(hitRate, criticalRate)) / 1000.0F + 0.0F;
    std::int32_t elements = wrappingAdd(fireAttack, waterAttack);
    for (const std::int32_t value : {windAttack, earthAttack, lightAttack, darkAttack}) {
        elements = wrappingAdd(elements, value);
    }
    const float e = static_cast<float>(elements);
    return toStatusValue((e + (defensive + offensive)) * 5.0F);
}

// The left operand is taken by value, so the caller's status stays unchanged.
BasicStatus operator+(BasicStatus lhs, const BasicStatus& rhs)
{
    return lhs += rhs;
}

BasicStatus operator-(BasicStatus lhs, const BasicStatus& rhs)
{
    return lhs -= rhs;
}

BasicStatus operator*(const BasicStatus& status, const BasicStatusRatio& ratio)
{
    BasicStatus result = status;
    return result *= ratio;
}

} // namespace gmcl
} // namespace common
