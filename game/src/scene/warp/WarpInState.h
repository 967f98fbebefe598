#pragma once

#include "scene/warp/WarpState.h"

#include <memory>

namespace jqv {
class Scene;
class TransitionEffect;
} // namespace jqv

namespace jqv::warp {

// Tells the bound scene that a warp begins and queues the scene the warp's reason leads to.
class WarpInState : public WarpState {
public:
    WarpInState(std::uint32_t sceneID, std::shared_ptr<WarpData> pData);

    bool onEnter() override;
    void update(float dt) override;
    Type getType() const override { return kWarpIn; }

private:
    void changeSceneByReason() const;
    void changeToBattleIn() const;
    void changeToBattleOut() const;
    void changeToQuestWarp() const;
    void changeToLoading() const;
    static void changeToNewField(TransitionEffect* pEffect);

    std::shared_ptr<WarpData> m_pData;
};

} // namespace jqv::warp
