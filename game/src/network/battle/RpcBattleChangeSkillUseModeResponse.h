#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to changing the skill use mode.
class RpcBattleChangeSkillUseModeResponse : public NetworkObject {
public:
    // Autoreleased.
    static RpcBattleChangeSkillUseModeResponse* create()
    {
        return engine::finishCreate(new RpcBattleChangeSkillUseModeResponse(), true);
    }

    int nowServerMode{};
    int result{};

private:
    RpcBattleChangeSkillUseModeResponse() = default;
    ~RpcBattleChangeSkillUseModeResponse() override = default;
};

} // namespace jqv
