#pragma once

#include "entrance/ReleaseScene_Entrance.h"
#include "gui/WindowManager.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

namespace gui {
class Button;
class Component;
class EventArgs;
class Window;
} // namespace gui

namespace download_option {
class DownloadOptionButton;
}

// The title screen: the logo intro over the shared background, then a tap anywhere starts the
// host entry. The tap button's touch flag and the running actions carry the scene's progress.
class ReleaseScene_Title : public ReleaseScene_Entrance {
public:
    enum FlashSlot : int {
        kSlotStartPrompt = 0,
        kSlotStartReaction = 1,
        kSlotLogo = 2,
        kSlotLogoExit = 3,
        kSlotLogoEntrance = 4,
    };

    // Autoreleased.
    static ReleaseScene_Title* create();

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;
    void onEnter() override;
    void onExit() override;
    void onFadeInStart() override;
    void onFinalizeEnd() override;
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onStartFadeIn();
    void onFinishLogoStartAnimation(engine::Ref* pSender);
    void onFinishStartFadeIn();
    void onTapStart(gui::Component* pSender, gui::EventArgs* pArgs);
    void onFinishLogoEndAnimation(engine::Ref* pSender);
    void onFinishFadeOut();

    void onCreateWindowNotify(const WindowEventArgs& pArgs) override;
    void onCloseWindowNotify(const WindowEventArgs& pArgs) override;

    gui::Button* getTapStartButton() const { return m_pTapStartButton.get(); }
    download_option::DownloadOptionButton* getDownloadOptionButton() const
    {
        return m_pDownloadOptionButton.get();
    }

protected:
    ReleaseScene_Title() = default;
    ~ReleaseScene_Title() override = default;

private:
    void loadFlashPlayers();
    void setControlsTouchEnabled(bool enabled);
    void openDownloadOption();
    // Takes the player that ends its one loop out of the scene and out of its slot.
    void removeFinishedPlayer(engine::Ref* pSender);

    engine::RefPtr<gui::Window> m_pWindow;
    engine::RefPtr<gui::Button> m_pTapStartButton;
    std::shared_ptr<download_option::DownloadOptionButton> m_pDownloadOptionButton;
    // Once the start is tapped a closing window no longer makes the tap button touchable.
    bool m_started = false;
};

} // namespace jqv
