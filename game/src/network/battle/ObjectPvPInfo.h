#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_PvPTeamInfo.h"

#include <cstdint>

namespace jqv {

// A field object's PvP record and team.
class ObjectPvPInfo : public NetworkObject {
public:
    // Autoreleased.
    static ObjectPvPInfo* create() { return engine::finishCreate(new ObjectPvPInfo(), true); }

    std::uint64_t objectUid{};
    int continuousWinCount{};
    GmClProto::t_PvPTeamInfo teamInfo;

private:
    ObjectPvPInfo() = default;
    ~ObjectPvPInfo() override = default;
};

} // namespace jqv
