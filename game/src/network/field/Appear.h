#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/e_AppearReason.h"
#include "protocol/battle_quest/t_AreaUID.h"
#include "protocol/battle_quest/t_MapPos.h"
#include "protocol/common/ObjectUID.h"
#include "protocol/common/name_prefix_t.h"

#include <cstdint>
#include <string>

namespace jqv {

// A character or object appearing on the field. NPCs and warp effects have index 0; a warp effect
// is named after its destination area and has no prefix.
class Appear : public NetworkObject {
public:
    std::uint32_t uIndex{};
    GmClProto::ObjectUID objectuid;
    GmClProto::t_AreaUID areaUID;
    GmClProto::t_MapPos mapPos;
    int iAngle{};
    GmClProto::e_AppearReason reason;
    std::string strName;
    GmClProto::name_prefix_t strNamePrefix;
    int iPrefixIconID{};

protected:
    Appear() = default;
    ~Appear() override = default;
};

} // namespace jqv
