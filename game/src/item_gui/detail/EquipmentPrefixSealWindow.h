#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image;
class Image9Slice;
} // namespace jqv::gui

namespace jqv {

// The pop-up picture that tells the player the option release is sealed; a tap anywhere or the back
// key closes it. Made once; closing moves it to the back of the window stack for the next opening.
class EquipmentPrefixSealWindow : public MenuContentWindow {
public:
    static constexpr const char* kPicture = "gui/Equipment/soubi03_popup_parts08.png";
    static constexpr const char* kPanelPicture = "gui/common_base/popup.png";
    static constexpr float kPanelWidthMargin = 100.0F;
    static constexpr float kPanelHeightMargin = 70.0F;

    static void createOrOpen();
    static EquipmentPrefixSealWindow* create();

    using MenuContentWindow::init;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void openUI();
    void closeUI();
    void onClosed();

    gui::Image9Slice* getPanel() const { return m_pPanel.get(); }
    gui::Button* getCloseButton() const { return m_pCloseButton.get(); }

protected:
    EquipmentPrefixSealWindow() = default;
    ~EquipmentPrefixSealWindow() override = default;

private:
    void onCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Image> m_pPicture;
    engine::RefPtr<gui::Image9Slice> m_pPanel;
    engine::RefPtr<gui::Button> m_pCloseButton;
};

} // namespace jqv
