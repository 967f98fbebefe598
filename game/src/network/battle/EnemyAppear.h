#pragma once

#include "network/field/Appear.h"
#include "protocol/battle_quest/t_ActiveEnemyParam.h"
#include "protocol/battle_quest/t_IconInfoArray.h"

#include <cstdint>

namespace jqv {

// An enemy symbol appearing on the field; its model volume is not kept.
class EnemyAppear : public Appear {
public:
    // Autoreleased.
    static EnemyAppear* create() { return engine::finishCreate(new EnemyAppear(), true); }

    std::uint32_t symbolId{};
    std::uint32_t level{};
    bool levelHidden{};
    std::uint32_t killCount{};
    GmClProto::t_IconInfoArray iconInfo;
    int attributes{};
    GmClProto::t_ActiveEnemyParam activeEnemyParam;

private:
    EnemyAppear() = default;
    ~EnemyAppear() override = default;
};

} // namespace jqv
