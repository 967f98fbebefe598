/*
 * Carries out per-field arithmetic, comparison, protocol conversion and text output for a set of
 * float factors. Two templates copy the named members into a fixed array and back, and the rest of
 * the code works on that array by index. Reader and writer must therefore list the members in the
 * same order. Being templates over the member names, they serve both the in-memory class and the
 * protocol struct.
 */
#include "item/status/BasicStatusRatio.h"

#include <locale>
#include <sstream>

namespace common {
namespace gmcl {

namespace {

using Fields = std::array<float, BasicStatus::kFieldCount>;

// The position in this list is the field's index everywhere else: hitPoint is 0, darkAttack 14,
// darkResistance 20. The passive-skill step handles indexes below 15, so moving a field across
// that border changes what passive skills affect. A forgotten entry would still compile and leave
// the tail of the array at 0.
template <class Ratio> Fields readFields(const Ratio& r)
{
    return {r.hitPoint,       r.energyPoint,     r.attack,         r.defense,         r.hitRate,
            r.avoidRate,      r.criticalRate,    r.magicAttack,    r.magicDefense,    r.fireAttack,
            r.waterAttack,    r.windAttack,      r.earthAttack,    r.lightAttack,     r.darkAttack,
            r.fireResistance, r.waterResistance, r.windResistance, r.earthResistance, r.lightResistance,
            r.darkResistance};
}

template <class Ratio> void writeFields(Ratio& r, const Fields& f)
{
    r.hitPoint = f[0];
    r.energyPoint = f[1];
    r.attack = f[2];
    r.defense = f[3];
    r.hitRate = f[4];
    r.avoidRate = f[5];
    r.criticalRate = f[6];
    r.magicAttack = f[7];
    r.magicDefense = f[8];
    r.fireAttack = f[9];
    r.waterAttack = f[10];
    r.windAttack = f[11];
    r.earthAttack = f[12];
    r.lightAttack = f[13];
    r.darkAttack = f[14];
    r.fireResistance = f[15];
    r.waterResistance = f[16];
    r.windResistance = f[17];
    r.earthResistance = f[18];
    r.lightResistance = f[19];
    r.darkResistance = f[20];
}

// Both operands are copied into arrays before anything is written back, so `ratio` and `other` may
// be the same object, as in r -= r.
template <class Op> BasicStatusRatio& combine(BasicStatusRatio& ratio, const BasicStatusRatio& other, Op op)
{
    Fields lhs = ratio.fields();
    const Fields rhs = other.fields();
    for (std::size_t i = 0; i < lhs.size(); ++i) {
        lhs[i] = op(lhs[i], rhs[i]);
    }
    ratio.setFields(lhs);
    return ratio;
}

} // namespace

BasicStatusRatio::BasicStatusRatio(const GmClProto::t_GmBasicStatusRatio& ratio)
{
    setFields(readFields(ratio));
}

GmClProto::t_GmBasicStatusRatio BasicStatusRatio::toProtocol() const
{
    GmClProto::t_GmBasicStatusRatio ratio;
    writeFields(ratio, fields());
    return ratio;
}

std::array<float, BasicStatus::kFieldCount> BasicStatusRatio::fields() const
{
    return readFields(*this);
}

void BasicStatusRatio::setFields(const std::array<float, BasicStatus::kFieldCount>& values)
{
    writeFields(*this, values);
}

BasicStatusRatio& BasicStatusRatio::operator+=(const BasicStatusRatio& other)
{
    return combine(*this, other, [](float a, float b) { return a + b; });
}

BasicStatusRatio& BasicStatusRatio::operator-=(const BasicStatusRatio& other)
{
    return combine(*this, other, [](float a, float b) { return a - b; });
}

BasicStatusRatio& BasicStatusRatio::operator*=(const BasicStatusRatio& other)
{
    return combine(*this, other, [](float a, float b) { return a * b; });
}

// Float division has no guard here: a zero divisor field gives an infinity, and 0 / 0 gives a NaN,
// which then makes the ratio unequal even to itself.
BasicStatusRatio& BasicStatusRatio::operator/=(const BasicStatusRatio& other)
{
    return combine(*this, other, [](float a, float b) { return a / b; });
}

BasicStatusRatio& BasicStatusRatio::operator*=(float factor)
{
    Fields values = fields();
    for (float& value : values) {
        value *= factor;
    }
    setFields(values);
    return *this;
}

bool BasicStatusRatio::operator==(const BasicStatusRatio& other) const
{
    const Fields lhs = fields();
    const Fields rhs = other.fields();
    for (std::size_t i = 0; i < lhs.size(); ++i) {
        if (!(lhs[i] == rhs[i])) {
            return false;
        }
    }
    return true;
}

// Labels are paired with values by index. The stream's default precision of six significant digits
// applies, so 1.0 prints as 1 and 1.2345678 as 1.23457; the text cannot restore the exact value.
std::string BasicStatusRatio::toString() const
{
    // The classic locale keeps the decimal point whatever the process locale is.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    const Fields values = fields();
    const auto& labels = basicStatusLabels();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) {
            text << ", ";
        }
        text << labels[i] << ": " << values[i];
    }
    return text.str();
}

BasicStatusRatio operator+(BasicStatusRatio lhs, const BasicStatusRatio& rhs)
{
    return lhs += rhs;
}

BasicStatusRatio operator-(BasicStatusRatio lhs, const BasicStatusRatio& rhs)
{
    return lhs -= rhs;
}

// Used to turn a factor into its surplus: 1.25 - 1.0 leaves 0.25, the part a status gains on top
// of itself.
BasicStatusRatio operator-(BasicStatusRatio lhs, float value)
{
    Fields values = lhs.fields();
    for (float& field : values) {
        field -= value;
    }
    lhs.setFields(values);
    return lhs;
}

} // namespace gmcl
} // namespace common
