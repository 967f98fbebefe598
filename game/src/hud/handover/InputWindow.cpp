/*
 * Runs the window where a code is typed in: init builds the layout and looks up its controls,
 * onEnter connects the handlers and starts the opening, and onExit disconnects them. Outside the
 * tutorial the decide button sends the text off, and the window sits in kState_Waiting until
 * onReceiveExistenceCheck makes it idle again and opens AgreementWindow or shows a message. In the
 * tutorial the decide and close buttons take other paths, and updateTutorial guides the player and
 * closes the window once the flag has fallen. m_state ties this together: it decides which
 * controls accept touches and what shutdown reports.
 */
#include "hud/handover/InputWindow.h"

#include "base/logging/Log.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"
#include "hud/handover/AgreementWindow.h"
#include "hud/handover/HandOverLayout.h"
#include "hud/port/OwnCharacterPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/authentication/Authentication.h"
#include "quest/tutorial/TutorialManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/FadeTo.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <memory>

namespace jqv::handover {

namespace {

using authentication::revcode::ExistenceInfo;
using authentication::revcode::MessageCategory;
using authentication::revcode::RequestResult;

void showResult(const std::string& text)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(text, parameter, nullptr);
}

} // namespace

InputWindow* InputWindow::create()
{
    auto* pWindow = new InputWindow(HUDLayoutManager::renderSize());
    return engine::finishCreate(pWindow, pWindow->init());
}

bool InputWindow::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(m_windowSize);
    m_pRoot = buildLayout(*this, kLayoutFile, m_windowSize, m_scale);
    // The lookups need a built layout; the check below then covers a missing root and a missing
    // control in one place.
    if (m_pRoot) {
        m_pTextInput = m_pRoot->findChildComponentByName<gui::TextInput>("revcode_input");
        m_pBtnInput = m_pRoot->findChildComponentByName<gui::Button>("revcode_input_button");
        m_pBtnDecide = m_pRoot->findChildComponentByName<gui::Button>("revcode_decide_button");
        m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("revcode_close_button");
        m_pWarning = m_pRoot->findChildComponentByName<gui::Label>("warning_text");
    }
    // The methods below use these pointers without a null test, so a layout that lacks one of the
    // named controls has to fail here.
    if (!m_pRoot || !m_pTextInput || !m_pBtnInput || !m_pBtnDecide || !m_pBtnClose || !m_pWarning) {
        log::push(log::Handover, log::Error, "Failed to initialize handover::InputWindow.");
        return false;
    }
    m_pBackdrop = addBackdrop(*this);
    if (!m_pBackdrop) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    return true;
}

// The flag is read afresh at each call, so a tap or a frame follows its present value and not the
// one at opening.
bool InputWindow::isDeviceChangeCodeTutorial()
{
    return FeaturePorts::get<OwnCharacterPort>().isEventFlag(kDeviceChangeFlag);
}

// Only the idle state accepts input. The text field, the close button and the decide button switch
// together, so while a reply is outstanding the decide button cannot send a second check and the
// close button cannot remove the window.
void InputWindow::changeState(State state)
{
    m_state = state;
    const bool idle = state == kState_Idle;
    // The casts give the braced list a single element type; from three different pointer types the
    // loop could not deduce one.
    for (gui::Component* pControl :
         {static_cast<gui::Component*>(m_pTextInput.get()), static_cast<gui::Component*>(m_pBtnClose.get()),
          static_cast<gui::Component*>(m_pBtnDecide.get())}) {
        pControl->setEnabled(idle);
        pControl->setTouchEnabled(idle);
    }
}

// Passes on two facts, idle and closing; while a check is outstanding both are false.
int InputWindow::shutdown() const
{
    return shutdownStatus(m_state == kState_Idle, m_state == kState_Closing);
}

void InputWindow::onEnter()
{
    gui::Window::onEnter();
    m_pBtnInput->addEventHandler(this, static_cast<EventAction>(&InputWindow::onTapInputButton),
                                 gui::kEvent_TouchUpInside, nullptr);
    m_pBtnDecide->addEventHandler(this, static_cast<EventAction>(&InputWindow::onTapDecideButton),
                                  gui::kEvent_TouchUpInside, nullptr);
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&InputWindow::onTapCloseButton),
                                 gui::kEvent_TouchUpInside, nullptr);
    addEventHandler(this, static_cast<EventAction>(&InputWindow::onForeground), gui::kEvent_Foreground,
                    nullptr);
    addEventHandler(this, static_cast<EventAction>(&InputWindow::onBackground), gui::kEvent_Background,
                    nullptr);
    openLayout(*this, *m_pRoot, m_scale);
    // The opacity is read before it is zeroed, so the fade ends at the value the backdrop was made
    // with.
    const auto opacity = m_pBackdrop->getOpacity();
    m_pBackdrop->setOpacity(0);
    m_pBackdrop->runAction(engine::FadeTo::create(kOpenDuration, opacity));
    // The update is scheduled only if the flag stands on entry; a window opened without it never
    // runs updateTutorial from the frame loop.
    if (isDeviceChangeCodeTutorial()) {
        scheduleUpdate();
        m_pWarning->setText(LocalizeText::get("deviceChange_tutorial_texts", "deviceChangeTexts.tutorial_2_2")
                                .string_value());
    }
}

// Mirrors onEnter: each handler is removed with the same action and event it was added with.
void InputWindow::onExit()
{
    unscheduleUpdate();
    m_pBtnInput->removeEventHandler(this, static_cast<EventAction>(&InputWindow::onTapInputButton),
                                    gui::kEvent_TouchUpInside);
    m_pBtnDecide->removeEventHandler(this, static_cast<EventAction>(&InputWindow::onTapDecideButton),
                                     gui::kEvent_TouchUpInside);
    m_pBtnClose->removeEventHandler(this, static_cast<EventAction>(&InputWindow::onTapCloseButton),
                                    gui::kEvent_TouchUpInside);
    removeEventHandler(this, static_cast<EventAction>(&InputWindow::onForeground), gui::kEvent_Foreground);
    removeEventHandler(this, static_cast<EventAction>(&InputWindow::onBackground), gui::kEvent_Background);
    gui::Window::onExit();
}

void InputWindow::onForeground(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pBackdrop->setVisible(true);
}

void InputWindow::onBackground(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pBackdrop->setVisible(false);
}

void InputWindow::onTapInputButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pTextInput->open();
}

void InputWindow::onTapDecideButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isDeviceChangeCodeTutorial()) {
        onTapDecideButtonUnderTutorial();
        return;
    }
    // The callback holds a counted reference, so the window still exists when the reply comes,
    // even if it has left the scene by then.
    const engine::RefPtr<InputWindow> pSelf(this);
    if (authentication::RequestExistenceCheck(m_pTextInput->getText(),
                                              [pSelf](RequestResult result, const ExistenceInfo& info) {
                                                  pSelf->onReceiveExistenceCheck(result, info);
                                              })) {
        // Waiting begins only when the request call returns true; otherwise no reply would come to
        // end it, and the controls stay usable.
        changeState(kState_Waiting);
    }
}

void InputWindow::onTapDecideButtonUnderTutorial()
{
    const authentication::revcode::RevCode saved = authentication::GetSavedRevCode();
    // An empty saved code never counts as a match, so an empty field cannot pass on a device that
    // has no saved code.
    if (!saved.empty() && saved == m_pTextInput->getText()) {
        TutorialManager::codeInputConfirmed();
    } else {
        TutorialManager::codeInputFailed();
    }
}

void InputWindow::onReceiveExistenceCheck(RequestResult result, const ExistenceInfo& info)
{
    // Idle comes before the result is looked at, so the controls work again on success and on
    // failure alike.
    changeState(kState_Idle);
    if (result == RequestResult::Ok) {
        gui::WindowManager::createWindow<AgreementWindow>(nullptr, m_pTextInput->getText(), info);
        return;
    }
    showResult(authentication::revcode::GetDisplayResultMessage(MessageCategory::ExistenceCheck, result));
}

void InputWindow::onTapCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isDeviceChangeCodeTutorial()) {
        onTapCloseButtonUnderTutorial();
        return;
    }
    // A window the manager does not find cannot be closed through it and is detached from its
    // parent instead.
    if (gui::WindowManager::searchWindow<InputWindow>()) {
        gui::WindowManager::executeCloseWindow<InputWindow>();
    } else {
        removeFromParent();
    }
}

// Only asks for the flag to be cleared and leaves the window open; updateTutorial closes it once
// the flag reads false. Without a contract nothing is sent.
void InputWindow::onTapCloseButtonUnderTutorial()
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_CHANGE_EVENT_FLAG(kDeviceChangeFlag, false);
    }
}

void InputWindow::update(float /*dt*/)
{
    updateTutorial();
}

void InputWindow::updateTutorial()
{
    // During the closing animation the guide has to stay shut, and returning here also keeps later
    // frames from requesting the close again.
    if (m_state == kState_Closing) {
        TutorialManager::closeDeviceCodeInputTutorial();
        return;
    }
    // The guide points at the input button while the field is empty, goes away once there is text
    // and comes back if the text is deleted.
    if (m_pTextInput->getText().empty()) {
        TutorialManager::startDeviceCodeInputToCodeInput(m_pBtnInput.get());
    } else {
        TutorialManager::closeDeviceCodeInputTutorial();
    }
    if (!isDeviceChangeCodeTutorial()) {
        gui::WindowManager::executeCloseWindow<InputWindow>();
    }
}

// Closing is set before the animation starts, so the controls are already off and updateTutorial
// cannot bring the guide back while it plays.
void InputWindow::onClose()
{
    TutorialManager::closeDeviceCodeInputTutorial();
    changeState(kState_Closing);
    runClose(*m_pRoot, engine::weakCallback(this, &InputWindow::onCompleteCloseAction));
    m_pBackdrop->runAction(engine::FadeTo::create(kCloseDuration, 0));
}

// Ends the closing state, which also switches the controls on again.
void InputWindow::onCompleteCloseAction()
{
    changeState(kState_Idle);
}

} // namespace jqv::handover
