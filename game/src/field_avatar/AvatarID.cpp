/*
 * Keeps one number reduced modulo 1000, raises the change mark when setID receives a value other
 * than the stored one, and renders the number as padded text through convertS32ToString.
 */
#include "field_avatar/AvatarID.h"

#include "base/utility/StringUtility.h"

namespace jqv {

namespace {

constexpr int kModulo = 1000;
constexpr unsigned kDigits = 3;

} // namespace

AvatarID::AvatarID(int id) : m_id(id % kModulo)
{
}

void AvatarID::setID(int id)
{
    if (id != m_id) {
        m_changed = true;
        m_id = id % kModulo;
    }
}

std::string AvatarID::toString() const
{
    return getStringFromS32(m_id);
}

std::string AvatarID::getStringFromS32(int id)
{
    std::string text;
    return convertS32ToString(id % kModulo, text, kDigits);
}

} // namespace jqv
