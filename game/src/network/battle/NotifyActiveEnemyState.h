#pragma once

#include "network/NetworkObject.h"

#include <cstdint>

namespace jqv {

// An active enemy changing its state.
class NotifyActiveEnemyState : public NetworkObject {
public:
    // Autoreleased.
    static NotifyActiveEnemyState* create()
    {
        return engine::finishCreate(new NotifyActiveEnemyState(), true);
    }

    std::uint64_t objectUid{};
    int state{};

private:
    NotifyActiveEnemyState() = default;
    ~NotifyActiveEnemyState() override = default;
};

} // namespace jqv
