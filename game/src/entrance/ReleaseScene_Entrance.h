#pragma once

#include "entrance/TitleBuildTag.h"
#include "entrance/TitlePlayer.h"
#include "flash/player/FlashPlayer.h"
#include "gui/WindowManager.h"
#include "system/scene/Scene.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <array>
#include <memory>

namespace jqv {

// The base of the entrance scenes over the title background: each one takes the background and the
// build tag over from the entrance scene it replaces, so the animation runs on without a restart.
class ReleaseScene_Entrance : public Scene {
public:
    // The design the root node scales to cover the visible area.
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;
    // The slots of the flash players a scene drives by index; a slot is null where a load failed
    // or once its player has gone.
    static constexpr int kFlashPlayerSlotCount = 5;

    // Loads the packaged micro-bin packs of the package's file list, after dropping every resource.
    static void preloadEntranceSceneResource();
    static void unloadEntranceSceneResource();

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;

    virtual TitlePlayer* getBackGround() const { return m_pBackground.get(); }
    virtual TitleBuildTag* getBuildTagLabel() const { return m_pBuildTag.get(); }
    engine::Node* getRootNode() const { return m_pRootNode.get(); }

    // Null for an empty slot or an index out of range.
    FlashPlayer* getFlashPlayer(int slot) const;

protected:
    ReleaseScene_Entrance() = default;
    ~ReleaseScene_Entrance() override = default;

    // Out-of-range slots are ignored.
    void setFlashPlayer(int slot, FlashPlayer* pPlayer);
    // The back key of an entrance scene: it asks whether to quit the game while the scene is active
    // and `allowed`, and is taken either way; other keys are left to others.
    bool offerExitOnBack(KeypadEventDispatcher::EventInfo* pInfo, bool allowed = true);

    using WindowEventArgs = std::shared_ptr<gui::WindowManager::EventArgs>;
    // The scene hears every window the window manager creates or closes until it stops watching;
    // scenes that show pages under windows hide and show them there.
    void watchWindows();
    void stopWatchingWindows();
    virtual void onCreateWindowNotify(const WindowEventArgs& /*pArgs*/) {}
    virtual void onCloseWindowNotify(const WindowEventArgs& /*pArgs*/) {}

private:
    void takeOver(const ReleaseScene_Entrance& previous);

    std::array<engine::RefPtr<FlashPlayer>, kFlashPlayerSlotCount> m_flashPlayers;
    engine::RefPtr<engine::Node> m_pRootNode;
    engine::RefPtr<TitlePlayer> m_pBackground;
    engine::RefPtr<TitleBuildTag> m_pBuildTag;
};

} // namespace jqv
