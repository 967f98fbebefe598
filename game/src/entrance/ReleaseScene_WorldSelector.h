#pragma once

#include "entrance/ReleaseScene_Entrance.h"
#include "entrance/WorldInfo.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GradientLayer;
}

namespace jqv {

class HandOverButton;
class WorldView;

namespace gui {
class Image;
class ScrollArea;
} // namespace gui

// Lets a player without a known world choose one from the host entry's worlds; the choice is
// confirmed, saved, and the account login follows on the world's host.
class ReleaseScene_WorldSelector : public ReleaseScene_Entrance {
public:
    static constexpr const char* kHeaderImage = "gui/title/world_select01.png";
    static constexpr const char* kTextTable = "world_select_strings";
    static constexpr const char* kConfirmKey = "world_select_confirm_message";
    static constexpr float kFirstCardDelay = 0.25f;
    static constexpr float kCardDelayStep = 0.1f;
    static constexpr float kChosenCloseDelay = 0.5f;

    // Autoreleased.
    static ReleaseScene_WorldSelector* create();
    // The format with its one "%s" replaced by `argument` and "%%" by "%", through the checked
    // formatter, so a patched text cannot make the formatter read what was never passed; any other
    // format logs a Warning and shows the title in place of its first conversion.
    static std::string formatWithTitle(const std::string& format, const std::string& argument);

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;
    void onEnter() override;
    void onExit() override;
    void onFadeInStart() override;
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onSubjectFadeComplete();
    void createPopMessageConfirm(const std::shared_ptr<const WorldInfo>& pInfo);
    void callbackBtnPopMessageConfirm(NotifyWindow::NotifyWindowButtonAction action, int worldNumber);

    void onCreateWindowNotify(const WindowEventArgs& pArgs) override;
    void onCloseWindowNotify(const WindowEventArgs& pArgs) override;

    const std::vector<engine::RefPtr<WorldView>>& getWorldViews() const { return m_views; }
    gui::Image* getHeader() const { return m_pHeader.get(); }
    gui::ScrollArea* getCardList() const { return m_pCardList.get(); }
    HandOverButton* getHandOverButton() const { return m_pHandOverButton.get(); }

protected:
    ReleaseScene_WorldSelector() = default;
    ~ReleaseScene_WorldSelector() override = default;

private:
    void buildCards();
    void setControlsTouchEnabled(bool enabled);
    void setCardsEnabled(bool enabled);
    static void enterWorld(int worldNumber);

    engine::RefPtr<gui::Image> m_pHeader;
    engine::RefPtr<gui::ScrollArea> m_pCardList;
    std::shared_ptr<HandOverButton> m_pHandOverButton;
    engine::RefPtr<engine::GradientLayer> m_pBackdrop;
    std::vector<engine::RefPtr<WorldView>> m_views;
};

} // namespace jqv
