#pragma once

#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// The answer to entering a battle with a field symbol.
class BattleEntry_Response : public NetworkObject {
public:
    // Autoreleased.
    static BattleEntry_Response* create() { return engine::finishCreate(new BattleEntry_Response(), true); }

    std::uint64_t symbolUid{};
    std::uint64_t areaUid{};
    int result{};

private:
    BattleEntry_Response() = default;
    ~BattleEntry_Response() override = default;
};

} // namespace jqv
