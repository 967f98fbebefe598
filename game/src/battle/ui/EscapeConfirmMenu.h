/*
 * Declares the window that asks whether to escape and hands the answer to the EscapeButton given
 * to create. It moves from opening, through operating, to fading out, with m_operating true only
 * in the middle stage.
 */
#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace jqv {

class EscapeButton;

namespace gui {
class Button;
class EventArgs;
class Image;
class LabelTTF;
class SolidColorRectangle;
} // namespace gui

// The modal question "escape?" over a dimmed screen; it answers once, and only after its fade-in.
class EscapeConfirmMenu : public gui::Window {
public:
    static constexpr const char* kPanelPath = "gui/npc/npcmessage_popupbase.png";
    static constexpr const char* kConfirmPath = "gui/Battle/bat_escape_button01.png";
    static constexpr const char* kTextTable = "battle_texts";
    static constexpr const char* kHintKey = "battle_escape_texts.escapeHint";
    // Both the backdrop's initial alpha and the value its fade-in ends on.
    static constexpr std::uint8_t kBackdropAlpha = 125;
    // Below the panel, so the cancel area reacts around the panel and not over it.
    static constexpr int kCancelZOrder = 10;
    static constexpr int kPanelZOrder = 20;
    static const engine::Size s_visibleSize;

    static EscapeConfirmMenu* create(const engine::RefPtr<EscapeButton>& pButton);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void callbackConfirm(gui::Component* pComponent, gui::EventArgs* pArgs);
    void callbackCancel(gui::Component* pComponent, gui::EventArgs* pArgs);
    // Called by the last step of the confirm button's fade-in; until then both callbacks have no
    // effect.
    void startOperating();
    bool isOperating() const { return m_operating; }
    gui::Button* getConfirmButton() const { return m_pConfirm; }
    gui::Button* getCancelArea() const { return m_pCancel; }

protected:
    EscapeConfirmMenu() = default;
    ~EscapeConfirmMenu() override = default;

private:
    using gui::Window::init;
    bool init(const engine::RefPtr<EscapeButton>& pButton);
    void startFadeOut();
    void answer(bool confirmed);

    // Held from init to onExit; once it is null, answer does nothing.
    engine::RefPtr<EscapeButton> m_pButton;
    bool m_operating = false;
    // The parts are owned by the window's component tree, and init fails if one of them is
    // missing, so the other methods use them unchecked.
    gui::SolidColorRectangle* m_pBackdrop = nullptr;
    gui::Image* m_pPanel = nullptr;
    gui::Button* m_pCancel = nullptr;
    gui::LabelTTF* m_pHint = nullptr;
    gui::Button* m_pConfirm = nullptr;
};

} // namespace jqv
