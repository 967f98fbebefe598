#pragma once

#include "system/scene/Scene.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace engine {
class Layer;
class Node;
class Ref;
} // namespace engine

namespace jqv {

struct SkyColor;

namespace gui {
class Window;
}

// Hosts a bout of the battle system: it takes over the layers a battle prepared, or builds its
// own, and follows the bout from its initialisation to its end.
class ReleaseScene_Battle : public Scene {
public:
    enum Progress : std::uint8_t {
        kProgress_None = 0,
        kProgress_WaitBout = 1,
        kProgress_BoutRunning = 2,
        kProgress_BoutFinished = 3,
    };
    static constexpr int kHudLayerType = 1;
    static constexpr int kUpperWindowZ = 2;
    static constexpr int kTutorialZ = 3;

    // Autoreleased.
    static ReleaseScene_Battle* create();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onInitializeEnd(const std::shared_ptr<Scene>& pCurrent) override;
    void onFadeInStart() override;
    void onFinalizeEnd() override;
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    bool onWarpEnded(const warp::WarpDestinationData& destination) override;

    // False for a null hub.
    bool stitchBattleSceneFrom(engine::Node* pHub);
    void setReleaseSceneBattleBgm(const std::string& id);
    void setupWeatherInfo(const SkyColor& color);
    // A debug action that no control triggers: asks the game server, through the chat channel, to clean
    // the running battle up; nothing without the game-server contract.
    void labelCallback(engine::Ref* pSender);

    Progress getProgress() const { return m_progress; }
    engine::Node* getBaseLayer() const { return m_pBaseLayer.get(); }

private:
    ReleaseScene_Battle() = default;
    ~ReleaseScene_Battle() override;

    void buildLayers();

    Progress m_progress = kProgress_None;
    engine::RefPtr<engine::Node> m_pBaseLayer;
    engine::RefPtr<gui::Window> m_pUIWindow;
    engine::RefPtr<gui::Window> m_pLowerWindow;
    engine::RefPtr<gui::Window> m_pUpperWindow;
    std::string m_bgmID;
};

} // namespace jqv
