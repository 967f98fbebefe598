#pragma once

#include "gui/Button.h"
#include "gui/Window.h"
#include "hud/menu/main/SelectorEvent.h"

#include "engine/base/RefPtr.h"

#include <array>

namespace jqv {

namespace gui {
class EventArgs;
}

namespace menu::main {

// The selector bar at the bottom of the front HUD: six buttons whose taps dispatch the selector
// events, and the tutorial hints on the equipment, fusion and other buttons.
class SelectorView : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/menu/menu_selector.lua";
    // The equipment tutorial runs while the first flag stands and the second does not; the fusion
    // hint likewise.
    static constexpr int kFlagEquipTutorialStart = 62;
    static constexpr int kFlagEquipTutorialEnd = 63;
    static constexpr int kFlagFusionHintStart = 64;
    static constexpr int kFlagFusionHintEnd = 65;

    struct ButtonEntry {
        const char* name;
        SelectorEventType event;
    };
    // In the order the handlers are added.
    static const std::array<ButtonEntry, kSelectorEvent_Count> kButtons;

    static SelectorView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setButtonTouchEnabled(bool enabled);
    // Shop, fusion, gacha and other take touch only when enabled.
    void setEquipmentTutorialBtnsEnabled(bool enabled);
    bool isEquipmentTutorialBtnsEnabled() const { return m_buttonsEnabled; }
    void visible(engine::Ref* pObject);
    void invisible(engine::Ref* pObject);
    void updateEquipTutorial();
    void endEquipTutorial();
    void updateFusionTutorial();
    void endFusionTutorial();

    void setHomeTopVisible(bool visible) { m_homeTopVisible = visible; }
    bool isHomeTopVisible() const { return m_homeTopVisible; }

    gui::Button* getButton(SelectorEventType type) const;

protected:
    SelectorView() = default;
    ~SelectorView() override = default;

private:
    void callbackButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void updateEquipmentHint();
    void updateFusionHint();

    bool m_buttonsEnabled = false;
    bool m_homeTopVisible = false;
    engine::RefPtr<gui::Component> m_pLayout;
    std::array<engine::RefPtr<gui::Button>, kSelectorEvent_Count> m_buttons;
};

} // namespace menu::main

} // namespace jqv
