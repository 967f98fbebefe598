/*
 * Converts between one packed number and three parts of three digits each, and marks the object
 * when a setter changes it. The constructors go through setID and then clear the mark, so a new or
 * copy-constructed object counts as unchanged, while the defaulted assignment copies the mark of
 * its source.
 */
#include "field_avatar/AvatarTrippleID.h"

#include "base/utility/StringUtility.h"

namespace jqv {

namespace {

constexpr int kPart = 1000;
constexpr int kUpper = 1000000;
constexpr int kNoUpper = 999;
constexpr unsigned kDigits = 3;

std::string padded(int value)
{
    std::string text;
    return convertS32ToString(value, text, kDigits);
}

} // namespace

AvatarTrippleID::AvatarTrippleID(int id)
{
    setID(id);
    m_changed = false;
}

AvatarTrippleID::AvatarTrippleID(int upper, int middle, int lower)
{
    setID(upper, middle, lower);
    m_changed = false;
}

AvatarTrippleID::AvatarTrippleID(const AvatarTrippleID& other)
{
    setID(other.m_upper, other.m_middle, other.m_lower);
    m_changed = false;
}

int AvatarTrippleID::getID() const
{
    // Each part is reduced first, so none spills into its neighbour; for non-negative parts the
    // largest result, 999999999, still fits a 32-bit int.
    return m_upper % kPart * kUpper + m_middle % kPart * kPart + m_lower % kPart;
}

void AvatarTrippleID::setID(int id)
{
    if (id == getID()) {
        return;
    }
    m_changed = true;
    m_upper = id / kUpper % kPart;
    // Subtracting the upper part's thousands leaves the middle part. For 53002007 this is 53002 -
    // 53 * 1000 = 2, with 53 above it and 7 below.
    m_middle = id / kPart - (id / kUpper) * kPart;
    m_lower = id % kPart;
}

void AvatarTrippleID::setID(int upper, int middle, int lower)
{
    if (upper != m_upper || middle != m_middle || lower != m_lower) {
        m_changed = true;
        m_upper = upper % kPart;
        m_middle = middle % kPart;
        m_lower = lower % kPart;
    }
}

// Stores the part as given, unlike setID, which reduces it. getID still reduces it when packing,
// whereas toString hands the stored value on.
void AvatarTrippleID::setUpperID(int upper)
{
    if (upper != m_upper) {
        m_changed = true;
        m_upper = upper;
    }
}

void AvatarTrippleID::setMiddleID(int middle)
{
    if (middle != m_middle) {
        m_changed = true;
        m_middle = middle;
    }
}

void AvatarTrippleID::setLowerID(int lower)
{
    if (lower != m_lower) {
        m_changed = true;
        m_lower = lower;
    }
}

bool AvatarTrippleID::isEmptySite() const
{
    return m_upper == 0 || m_upper == kNoUpper;
}

std::string AvatarTrippleID::toString() const
{
    return getStringFromS32(m_upper, m_middle, m_lower);
}

// Goes through a temporary object to split the number: 53002007 becomes "053_002_007".
std::string AvatarTrippleID::getStringFromS32(int id)
{
    return AvatarTrippleID(id).toString();
}

std::string AvatarTrippleID::getStringFromS32(int upper, int middle, int lower)
{
    return padded(upper) + "_" + padded(middle) + "_" + padded(lower);
}

} // namespace jqv
