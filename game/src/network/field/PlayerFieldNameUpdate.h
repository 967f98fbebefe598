#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_PlayerFieldNameInfo.h"
#include "protocol/common/t_CUID.h"

namespace jqv {

// A new colour for a player's name on the field.
class PlayerFieldNameUpdate : public NetworkObject {
public:
    // Autoreleased.
    static PlayerFieldNameUpdate* create() { return engine::finishCreate(new PlayerFieldNameUpdate(), true); }

    GmClProto::t_CUID cuid;
    GmClProto::t_PlayerFieldNameInfo tFieldNameInfo;

private:
    PlayerFieldNameUpdate() = default;
    ~PlayerFieldNameUpdate() override = default;
};

} // namespace jqv
