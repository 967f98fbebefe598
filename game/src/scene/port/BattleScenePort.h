#pragma once

#include "base/port/FeaturePorts.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace jqv {

// The battle system as the battle scene hosts it. Without it there is no bout: the scene builds its
// own empty layers, waits, and has nothing to hand over or clean up.
class BattleScenePort {
public:
    static constexpr const char* kName = "BattleScenePort";

    virtual ~BattleScenePort() = default;

    virtual bool isInitialized() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The layers a battle prepared before the scene came, or null.
    virtual engine::Node* getBattleSceneHub() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    virtual void pullGiveUpWindow() { FeaturePorts::logNotWired(kName, __func__); }
    // The background music of the upcoming bout, else of the current one; empty without a bout.
    virtual std::string getBoutBgmID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    virtual void updateBoutSwitchable() { FeaturePorts::logNotWired(kName, __func__); }
    // Of the upcoming bout, else the current one; false without a bout.
    virtual bool isBoutInitialized() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool isBoutFinished() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual void activateBout() { FeaturePorts::logNotWired(kName, __func__); }
    // True when the bout's skill selector took the back key.
    virtual bool onTouchBackKeyInBattle()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual std::uint64_t getBattleUID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual void deleteBoutAndTerminate() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
