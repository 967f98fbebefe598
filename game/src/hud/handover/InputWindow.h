/*
 * Declares the code input window, its three states and the handlers its buttons and the reply
 * callback run. Layout controls are held by counted references that init fills, and the getters
 * hand out plain pointers that own nothing.
 */
#pragma once

#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/SolidColorRectangle.h"
#include "gui/TextInput.h"
#include "gui/Window.h"
#include "network/authentication/revcode/RevCode.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

namespace jqv::handover {

// The device-change tutorial's code input on the field. While the own character's event flag 77
// stands it only checks the typed code against this device's code; otherwise it asks the server
// whether the code exists and opens the agreement window. The code is never logged.
class InputWindow : public gui::Window {
public:
    // Idle accepts input, Waiting lasts from a sent check to its reply, and Closing lasts from
    // onClose to the end of the closing animation.
    enum State : int { kState_Idle = 0, kState_Waiting = 1, kState_Closing = 2 };

    static constexpr const char* kLayoutFile = "gui/title/handover_input.lua";
    // Read through OwnCharacterPort and sent back as false when the player closes the window in
    // the tutorial.
    static constexpr int kDeviceChangeFlag = 77;

    static InputWindow* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onClose() override;
    int shutdown() const override;

    // The single place that writes m_state after construction, so the state and the enabled
    // controls stay in step.
    void changeState(State state);
    State getState() const { return m_state; }
    static bool isDeviceChangeCodeTutorial();

    void onTapInputButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapDecideButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onForeground(gui::Component* pSender, gui::EventArgs* pArgs);
    void onBackground(gui::Component* pSender, gui::EventArgs* pArgs);
    void onReceiveExistenceCheck(authentication::revcode::RequestResult result,
                                 const authentication::revcode::ExistenceInfo& info);
    void onCompleteCloseAction();

    // This getter and those below return null until init has found the controls.
    gui::TextInput* getTextInput() const { return m_pTextInput.get(); }
    gui::Button* getInputButton() const { return m_pBtnInput.get(); }
    gui::Button* getDecideButton() const { return m_pBtnDecide.get(); }
    gui::Button* getCloseButton() const { return m_pBtnClose.get(); }
    gui::Label* getWarningLabel() const { return m_pWarning.get(); }
    gui::SolidColorRectangle* getBackdrop() const { return m_pBackdrop.get(); }

protected:
    // Protected so that windows come from create, which runs init right after construction.
    explicit InputWindow(const engine::Size& windowSize) : m_windowSize(windowSize) {}
    ~InputWindow() override = default;

private:
    void onTapDecideButtonUnderTutorial();
    void onTapCloseButtonUnderTutorial();
    void updateTutorial();

    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::SolidColorRectangle> m_pBackdrop;
    engine::RefPtr<gui::TextInput> m_pTextInput;
    engine::RefPtr<gui::Button> m_pBtnInput;
    engine::RefPtr<gui::Button> m_pBtnDecide;
    engine::RefPtr<gui::Button> m_pBtnClose;
    engine::RefPtr<gui::Label> m_pWarning;
    State m_state = kState_Idle;
    // Set once from the render size at creation; init uses it for the content size and the layout.
    engine::Size m_windowSize;
    // Handed to buildLayout in init and to openLayout in onEnter, so both work with the same
    // member.
    float m_scale = 1.0f;
};

} // namespace jqv::handover
