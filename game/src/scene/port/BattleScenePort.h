#pragma once

#include "system/port/FeaturePorts.h"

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

    virtual bool isInitialized() const { return false; }
    // The layers a battle prepared before the scene came, or null.
    virtual engine::Node* getBattleSceneHub() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    virtual void pullGiveUpWindow() { FeaturePorts::logNotWired(kName, __func__); }
    // The background music of the upcoming bout, else of the current one; empty without a bout.
    virtual std::string getBoutBgmID() const { return {}; }
    virtual void updateBoutSwitchable() {}
    // Of the upcoming bout, else the current one; false without a bout.
    virtual bool isBoutInitialized() const { return false; }
    virtual bool isBoutFinished() const { return false; }
    virtual void activateBout() {}
    // True when the bout's skill selector took the back key.
    virtual bool onTouchBackKeyInBattle() { return false; }
    virtual std::uint64_t getBattleUID() const { return 0; }
    virtual void deleteBoutAndTerminate() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
