/*
 * Hands a battle effect's update parameters on together with the uid of the object they apply to.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_BattleEffectUpdateParam.h"

#include <cstdint>

namespace jqv {

// A battle effect changing its entry state.
class BattleEffectUpdate : public NetworkObject {
public:
    // Autoreleased.
    static BattleEffectUpdate* create() { return engine::finishCreate(new BattleEffectUpdate(), true); }

    std::uint64_t objectUid{};
    GmClProto::t_BattleEffectUpdateParam param;

private:
    // Private, so outside code gets its instances from create().
    BattleEffectUpdate() = default;
    ~BattleEffectUpdate() override = default;
};

} // namespace jqv
