/*
 * Fills the login's character record from a protocol list entry by position, so the values must
 * keep the order of the struct's members.
 */
#include "network/login/CharacterInfo.h"

#include "protocol/login_social_field/CharacterListDataOne.h"

namespace jqv::login {

CharacterInfo CharacterInfo::fromListData(const GmClProto::CharacterListDataOne& data)
{
    return CharacterInfo{data.iSlotNo, data.cuid, data.iDeleteTime, data.iFriendCnt, data.iFriendLoginCnt};
}

} // namespace jqv::login
