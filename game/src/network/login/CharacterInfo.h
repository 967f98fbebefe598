#pragma once

#include "protocol/common/t_CUID.h"

#include <memory>
#include <vector>

namespace GmClProto {
class CharacterListDataOne;
}

namespace jqv::login {

// One character of the account, from one entry of the server's character list.
struct CharacterInfo {
    int slotNo = 0;
    GmClProto::t_CUID cuid;
    int deleteTime = 0;
    int friendCount = 0;
    int friendLoginCount = 0;

    static CharacterInfo fromListData(const GmClProto::CharacterListDataOne& data);
};

using CharacterInfoList = std::vector<CharacterInfo>;

} // namespace jqv::login
