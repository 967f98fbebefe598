/*
 * Reads listmax, which becomes 0 when it is missing or not a number.
 */
#include "community_model/FriendInfoListHeader.h"

#include "base/json11/Json.h"

namespace jqv {

void FriendInfoListHeader::updateInfo(const json11::Json& header)
{
    m_listMax = header["listmax"].int_value();
}

} // namespace jqv
