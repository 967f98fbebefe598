#pragma once

#include "network/field/Appear.h"
#include "protocol/battle_quest/t_PlayerFieldNameInfo.h"

namespace jqv {

// A player character appearing on the field.
class PlayerAppear : public Appear {
public:
    // Autoreleased.
    static PlayerAppear* create() { return engine::finishCreate(new PlayerAppear(), true); }

    float fRunVelocity{};
    GmClProto::t_PlayerFieldNameInfo tFieldNameInfo;

private:
    PlayerAppear() = default;
    ~PlayerAppear() override = default;
};

} // namespace jqv
