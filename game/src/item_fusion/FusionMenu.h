#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

namespace jqv {

namespace gui {
class Button;
class Component;
class EventArgs;
class Image9Slice;
} // namespace gui

// The small pop-up of the home menu's fusion button: one button per fusion kind, each closing the
// menu and the feature pages and opening that kind's base selection.
class FusionMenu : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/menu/guiFusionMenu.lua";
    static constexpr int kExtendFlag = 30;
    static constexpr int kGrowHintFlag = 64;
    static constexpr int kGrowHintDoneFlag = 65;
    static constexpr float kPopSeconds = 0.2F;

    // The menu's own kind numbers.
    enum FusionType : int {
        kFusionTypeGrow = 0,
        kFusionTypeDerive = 1,
        kFusionTypeExtend = 2,
    };

    // Null when the layout or one of its parts is missing.
    static FusionMenu* create(const engine::Rect& rect);

    void open(FusionType type);

    void onEnter() override;
    void onExit() override;
    void onClose() override;

    gui::Component* getLayout() const { return m_pLayout.get(); }

protected:
    FusionMenu() = default;
    ~FusionMenu() override = default;

private:
    bool init(const engine::Rect& rect) override;
    bool initComponent();
    void checkSeal();
    void popUp();
    void popDown();
    void onPopDownEnd();
    void onTapGrow(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapDerive(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapExtend(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapReturn(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pBtnGrow = nullptr;
    gui::Button* m_pBtnExtend = nullptr;
    gui::Button* m_pBtnEvolve = nullptr;
    gui::Button* m_pBtnDerive = nullptr;
    gui::Button* m_pBtnReturn = nullptr;
    gui::Image9Slice* m_pImageBG = nullptr;
    gui::Button* m_pBackground = nullptr;
    engine::Vec2 m_panelPosition;
    bool m_poppingDown = false;
};

} // namespace jqv
