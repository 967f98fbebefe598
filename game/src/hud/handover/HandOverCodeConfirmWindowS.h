#pragma once

#include "gui/Button.h"
#include "gui/TextInput.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// The confirm board's page: this device's hand-over code, shown in a field that takes no input,
// with the mail and cancel buttons. This page exists to show the code; it is never logged.
class HandOverCodeConfirmWindowS : public gui::Window {
public:
    static HandOverCodeConfirmWindowS* create(const engine::Size& size);

    using gui::Window::init;
    virtual bool init(const engine::Size& size);
    void setTouchEnabled(bool enabled) override;
    // The board handles the back key.
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override {}

    void initHandOverCode();
    void setupFadeInAnimation(float delay);

    gui::TextInput* getTextInput() const { return m_pTextInput.get(); }
    gui::Button* getMailButton() const { return m_pBtnMail.get(); }
    gui::Button* getCancelButton() const { return m_pBtnCancel.get(); }

protected:
    HandOverCodeConfirmWindowS() = default;
    ~HandOverCodeConfirmWindowS() override = default;

private:
    engine::RefPtr<gui::TextInput> m_pTextInput;
    engine::RefPtr<gui::Button> m_pBtnMail;
    engine::RefPtr<gui::Button> m_pBtnCancel;
};

} // namespace jqv
