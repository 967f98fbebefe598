#pragma once

#include "base/port/FeaturePorts.h"

namespace jqv {

class Scene;

// The account login scene on the chosen world host, which the entrance opens once the world is
// known; it is built above the world selector.
class AccountLoginScenePort {
public:
    static constexpr const char* kName = "AccountLoginScenePort";

    virtual ~AccountLoginScenePort() = default;

    // Autoreleased; null without the account login, and the scene manager then keeps the scene.
    virtual Scene* createAccountLoginScene()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // Main thread, after a patch run and the motion table's reload: reads the battle productions
    // again; without the battle nothing is read.
    virtual void reloadBattleProductions() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
