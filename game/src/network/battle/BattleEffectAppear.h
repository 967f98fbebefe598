#pragma once

#include "network/field/Appear.h"
#include "protocol/login_social_field/t_BattleEffectEncountInfo.h"

#include <cstdint>

namespace jqv {

// A battle effect appearing on the field; its model volume is not kept.
class BattleEffectAppear : public Appear {
public:
    // Autoreleased.
    static BattleEffectAppear* create() { return engine::finishCreate(new BattleEffectAppear(), true); }

    std::uint32_t symbolId{};
    int entryState{};
    GmClProto::t_BattleEffectEncountInfo encountInfo;
    int attributes{};
    std::uint32_t killCount{};

private:
    BattleEffectAppear() = default;
    ~BattleEffectAppear() override = default;
};

} // namespace jqv
