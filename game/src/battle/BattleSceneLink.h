#pragma once

#include "scene/port/BattleScenePort.h"

namespace jqv {

// The battle scene's view of the battle singleton: the hub it takes over, the bout it waits on
// and the battle's end.
class BattleSceneLink final : public BattleScenePort {
public:
    bool isInitialized() const override;
    // The scene takes the hub's layers as it asks for them.
    engine::Node* getBattleSceneHub() const override;
    std::string getBoutBgmID() const override;
    void updateBoutSwitchable() override;
    bool isBoutInitialized() const override;
    bool isBoutFinished() const override;
    // The battle activates every bout as it creates it, so the scene has nothing left to start.
    void activateBout() override {}
    bool onTouchBackKeyInBattle() override;
    std::uint64_t getBattleUID() const override;
    void deleteBoutAndTerminate() override;
    void pullGiveUpWindow() override;
};

} // namespace jqv
