/*
 * Builds a message pop-up from the layout of its button set, sizes it to the text, puts it on a
 * touch layer and later takes it off again. setup() runs layOut(), attachButtons() and open() in
 * that order, since the buttons need the final size. A tap or the back key ends in close(), which
 * reports the action to the callback, plays the closing animation and then lets closeEnd() detach
 * the pop-up. m_closing keeps that path from running twice, and m_pSelf is the registration handed
 * to the key dispatcher.
 */
#include "hud/PopUpWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowFactory.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace jqv {

namespace {

using Action = NotifyWindow::NotifyWindowButtonAction;

struct ButtonPart {
    const char* name;
    Action action;
};

// Lists the buttons a layout must contain and the action each one reports. For kButtonType_None
// the touch area has to stay first, because attachButtons() resizes the entry at index 0. An
// unknown set gives an empty list.
std::vector<ButtonPart> buttonParts(NotifyWindow::NotifyWindowButtonType buttonType)
{
    switch (buttonType) {
    case NotifyWindow::kButtonType_None:
        return {{"BtnTouch", NotifyWindow::kButtonAction_OK}, {"BtnBG", NotifyWindow::kButtonAction_OK}};
    case NotifyWindow::kButtonType_OK:
        return {{"BtnClose", NotifyWindow::kButtonAction_OK}};
    case NotifyWindow::kButtonType_YesNo:
        return {{"BtnYes", NotifyWindow::kButtonAction_Yes}, {"BtnNo", NotifyWindow::kButtonAction_No}};
    case NotifyWindow::kButtonType_ConsentDisagreement:
        return {{"BtnConsent", NotifyWindow::kButtonAction_Consent},
                {"BtnDisagreement", NotifyWindow::kButtonAction_Disagreement}};
    case NotifyWindow::kButtonType_Update:
        return {{"BtnUpdate", NotifyWindow::kButtonAction_Update}};
    }
    return {};
}

template <class T> T* part(gui::Component* pLayout, const char* name)
{
    return pLayout->findChildComponentByName<T>(name);
}

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(NotifyWindow::PopUpWindow::kActionName);
}

} // namespace

NotifyWindow::PopUpWindow* NotifyWindow::PopUpWindow::create()
{
    auto* pPopUp = new PopUpWindow();
    return engine::finishCreate(pPopUp, pPopUp->init());
}

std::string NotifyWindow::PopUpWindow::layoutPath(NotifyWindowButtonType buttonType)
{
    switch (buttonType) {
    case kButtonType_None:
        return "gui/notify/NotifyPopupWindow_BtnNone.lua";
    case kButtonType_OK:
        return "gui/notify/NotifyPopupWindow_BtnOK.lua";
    case kButtonType_YesNo:
        return "gui/notify/NotifyPopupWindow_BtnYesNo.lua";
    case kButtonType_ConsentDisagreement:
        return "gui/notify/NotifyPopupWindow_BtnConsentDisagreement.lua";
    case kButtonType_Update:
        return "gui/notify/NotifyPopupWindow_BtnUpdate.lua";
    }
    return {};
}

NotifyWindow::NotifyWindowButtonAction
NotifyWindow::PopUpWindow::backKeyAction(NotifyWindowButtonType buttonType)
{
    // A two-button set answers the back key with its refusing button, a one-button set with that
    // button's own action.
    switch (buttonType) {
    case kButtonType_YesNo:
        return kButtonAction_No;
    case kButtonType_ConsentDisagreement:
        return kButtonAction_Disagreement;
    case kButtonType_Update:
        return kButtonAction_Update;
    case kButtonType_None:
    case kButtonType_OK:
        break;
    }
    return kButtonAction_OK;
}

bool NotifyWindow::PopUpWindow::setup(gui::Button* pTargetLayer, const std::string& text,
                                      NotifyWindowButtonType buttonType, Callback callback,
                                      const engine::Size& size, bool isVisibleBlackBackground)
{
    const std::string path = layoutPath(buttonType);
    // An unknown button set has an empty path and ends in the same logged failure as a file that
    // does not load.
    gui::Component* pLayout =
        path.empty() ? nullptr : gui::WindowFactory::getInstance()->createWindowFromFile(path, false);
    if (!pLayout) {
        log::push(log::Hud, log::Error, "Failed to load [notify popup window] file. %s", path.c_str());
        return false;
    }
    m_buttonType = buttonType;
    m_text = text;
    pLayout->setPosition(0.0f, 0.0f);
    if (!layOut(pLayout, text, size, isVisibleBlackBackground) || !attachButtons(pLayout)) {
        return false;
    }
    m_callback = std::move(callback);
    addChildComponent(pLayout);
    open(pTargetLayer);
    return true;
}

bool NotifyWindow::PopUpWindow::layOut(gui::Component* pLayout, const std::string& text,
                                       const engine::Size& size, bool isVisibleBlackBackground)
{
    auto* pBase = part<gui::Image9Slice>(pLayout, "Img9BaseBG");
    auto* pLine = part<gui::Image9Slice>(pLayout, "Img9Line");
    auto* pMark = part<gui::Image>(pLayout, "ImgMarkBG");
    auto* pLabel = part<gui::LabelTTF>(pLayout, "LabelMsg");
    auto* pButtons = part<gui::Group>(pLayout, "GroupBtn");
    auto* pBlack = part<gui::SolidColorRectangle>(pLayout, "BlackBackground");
    if (!pBase || !pLine || !pMark || !pLabel || !pButtons || !pBlack) {
        return false;
    }
    pBlack->setVisible(isVisibleBlackBackground);

    // The requested width is held within 450 to 650, so 300 becomes 450. With the label at x = 30
    // the text gets 450 - 60 = 390, the same margin on both sides.
    const float width = std::clamp(size.width, kMinimumSide, kMaximumSide);
    const float margin = pLabel->getPositionX();
    // A zero height lets the label's height follow its text.
    pLabel->setDimensions(engine::Size(width - 2.0f * margin, 0.0f));
    pLabel->setText(text);
    const float top = margin + pButtons->getContentSize().height;
    // The larger of the requested height and the text's need is taken, within the same limits.
    // With 130 used by margin and buttons, text 400 high needs 530, while text 600 high would need
    // 730 and is held to 650, which leaves the label 520.
    const float height =
        std::clamp(std::max(size.height, top + pLabel->getContentSize().height), kMinimumSide, kMaximumSide);

    pLine->set9SliceScaleSize(engine::Size(width - margin, pLine->getScaledSize().height));
    pLabel->setDimensions(engine::Size(width - 2.0f * margin, height - top));
    pBase->set9SliceScaleSize(engine::Size(width, height));
    const engine::Size& markSize = pMark->getContentSize();
    // The check keeps zero out of the divisions. The mark is fitted along the pop-up's shorter
    // side and never enlarged: a 600 by 600 mark in a 450 by 500 pop-up is scaled by 450 / 600 =
    // 0.75.
    if (markSize.width > 0.0f && markSize.height > 0.0f) {
        pMark->setScale(std::min(1.0f, width <= height ? width / markSize.width : height / markSize.height));
    }
    setContentSize(engine::Size(width, height));
    return true;
}

bool NotifyWindow::PopUpWindow::attachButtons(gui::Component* pLayout)
{
    const std::vector<ButtonPart> buttons = buttonParts(m_buttonType);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonPart& button = buttons[i];
        auto* pButton = part<gui::Button>(pLayout, button.name);
        if (!pButton) {
            return false;
        }
        // The touch area of a pop-up without buttons covers the whole pop-up.
        if (m_buttonType == kButtonType_None && i == 0) {
            pButton->setContentSize(getContentSize());
            pButton->setEnabledContentSize(true);
        }
        // The action travels with the event as a capsule; onButton() casts it back to the same
        // type and ignores an event that carries none.
        pButton->addEventHandler(this, static_cast<EventAction>(&PopUpWindow::onButton),
                                 gui::kEvent_TouchUpInside, cc_make_capsule(button.action));
    }
    return true;
}

void NotifyWindow::PopUpWindow::open(gui::Button* pTargetLayer)
{
    setCascadeOpacityEnabled(true);
    pTargetLayer->setTouchEnabled(true);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pTargetLayer->addChildComponent(this);
    applyToTransformFromAnchor();

    // The same pointer registers and unregisters the handler, so it is kept until
    // unregisterBackKey().
    m_pSelf = cc_make_shared<engine::Ref>(this);
    if (const std::shared_ptr<KeypadEventDispatcher> pDispatcher = KeypadEventDispatcher::getInstance()) {
        pDispatcher->add(m_pSelf,
                         [this](KeypadEventDispatcher::EventInfo* pInfo) { return onKeypad(pInfo); });
    }
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    // Opacity is cleared only when there is an opening action to raise it again; without one the
    // pop-up simply appears.
    if (engine::FiniteTimeAction* pOpening =
            pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr) {
        setOpacity(0);
        runAction(pOpening);
    }
}

void NotifyWindow::PopUpWindow::onButton(gui::Component* pSender, gui::EventArgs* pArgs)
{
    const auto* pAction = dynamic_cast<const CCCapsule<Action>*>(pArgs ? pArgs->pData : nullptr);
    if (!pAction) {
        return;
    }
    pSender->setTouchEnabled(false);
    close(true, pAction->getValue());
}

bool NotifyWindow::PopUpWindow::onKeypad(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return false;
    }
    close(true, backKeyAction(m_buttonType));
    return true;
}

void NotifyWindow::PopUpWindow::close(bool notify, NotifyWindowButtonAction action)
{
    if (m_closing) {
        return;
    }
    // Set before the callback runs, so that a callback which closes this same pop-up returns at
    // once.
    m_closing = true;
    // Taken first, so that a callback which closes other pop-ups cannot call this one again.
    Callback callback = std::exchange(m_callback, nullptr);
    if (notify && callback) {
        callback(action);
    }
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pClosing =
        pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    // Without a closing action a delay of the same length takes its place, so closeEnd() still
    // runs later from the sequence and never inside close().
    if (!pClosing) {
        pClosing = engine::Delay::create(kCloseDuration);
    }
    // The opening may still be under way; it is stopped and the opacity made full so that the
    // closing starts from a known state.
    stopAllActions();
    setOpacity(255);
    runAction(engine::Sequence::create({pClosing, engine::Call::create([this] { closeEnd(); })}));
}

void NotifyWindow::PopUpWindow::closeEnd()
{
    // Held until the end: leaving the layer drops the last shared owners.
    const engine::RefPtr<PopUpWindow> pKept(this);
    unregisterBackKey();
    gui::Component* pLayer = getParentComponent();
    if (!pLayer) {
        return;
    }
    pLayer->removeChildComponent(this);
    // Pop-ups can share a layer, so its touches are switched off only when the last child has
    // left.
    if (!pLayer->hasChildComponents()) {
        pLayer->setTouchEnabled(false);
    }
}

// Also covers a removal that did not go through closeEnd(); after closeEnd() the key handler is
// already gone and the second unregistering does nothing.
void NotifyWindow::PopUpWindow::onExit()
{
    gui::Window::onExit();
    m_callback = nullptr;
    unregisterBackKey();
}

void NotifyWindow::PopUpWindow::unregisterBackKey()
{
    // Moving the pointer out leaves the member null, which makes a repeated call return early, and
    // the local one keeps its hold until the dispatcher has been told.
    const std::shared_ptr<engine::Ref> pSelf = std::move(m_pSelf);
    if (!pSelf) {
        return;
    }
    if (const std::shared_ptr<KeypadEventDispatcher> pDispatcher = KeypadEventDispatcher::getInstance()) {
        pDispatcher->remove(pSelf);
    }
}

} // namespace jqv
