#pragma once

#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// The answer to targeting an active enemy.
class ActiveEnemyTarget_Response : public NetworkObject {
public:
    // Autoreleased.
    static ActiveEnemyTarget_Response* create()
    {
        return engine::finishCreate(new ActiveEnemyTarget_Response(), true);
    }

    std::uint64_t objectUid{};
    int result{};

private:
    ActiveEnemyTarget_Response() = default;
    ~ActiveEnemyTarget_Response() override = default;
};

} // namespace jqv
