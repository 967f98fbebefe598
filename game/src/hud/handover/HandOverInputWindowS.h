#pragma once

#include "gui/Button.h"
#include "gui/TextInput.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class EventArgs;
}

// The input board's first page: the field for a code issued on another device, its warning, and
// the input, confirm and cancel buttons.
class HandOverInputWindowS : public gui::Window {
public:
    static HandOverInputWindowS* create(const engine::Size& size);

    using gui::Window::init;
    virtual bool init(const engine::Size& size);
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    // The board handles the back key.
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override {}

    void setupFadeInAnimations(float delay);
    void onTapInputCode(gui::Component* pSender, gui::EventArgs* pArgs);
    // The typed code; empty without a field.
    std::string getText() const;

    gui::TextInput* getTextInput() const { return m_pTextInput.get(); }
    gui::Button* getInputButton() const { return m_pBtnInput.get(); }
    gui::Button* getConfirmButton() const { return m_pBtnConfirm.get(); }
    gui::Button* getCancelButton() const { return m_pBtnCancel.get(); }

protected:
    HandOverInputWindowS() = default;
    ~HandOverInputWindowS() override = default;

private:
    engine::RefPtr<gui::TextInput> m_pTextInput;
    engine::RefPtr<gui::Button> m_pBtnInput;
    engine::RefPtr<gui::Button> m_pBtnConfirm;
    engine::RefPtr<gui::Button> m_pBtnCancel;
};

} // namespace jqv
