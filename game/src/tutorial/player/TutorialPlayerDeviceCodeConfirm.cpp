/*
 * Shows one of three arrows, depending on the step asked for and, for the first two steps, on
 * which windows are open. startStep first passes through mayShow, and each step then closes the
 * other arrows of the range before it places its own. finish ends the topic with a message and the
 * fall of flag 76, after which m_finished keeps further steps from showing.
 */
#include "tutorial/player/TutorialPlayerDeviceCodeConfirm.h"

#include "gui/WindowManager.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/other/OtherPageWindow.h"
#include "hud/other/RestoreCharacterWindow.h"
#include "quest/tutorial/TutorialManager.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

namespace jqv {

namespace {

// All three windows must match exactly: (true, false, false) fails when the other page is open on
// top of the home menu.
bool isOpen(bool home, bool other, bool restore)
{
    return (gui::WindowManager::searchWindow<HomeMenuTopPage>() != nullptr) == home &&
           (gui::WindowManager::searchWindow<OtherPageWindow>() != nullptr) == other &&
           (gui::WindowManager::searchWindow<RestoreCharacterWindow>() != nullptr) == restore;
}

} // namespace

void TutorialPlayerDeviceCodeConfirm::resetState()
{
    m_finished = false;
}

bool TutorialPlayerDeviceCodeConfirm::mayShow()
{
    if (isFlagStand(kFlagAsked) && !m_finished && m_canShow) {
        return true;
    }
    // A refused step also takes down arrows left from earlier steps, so switching m_canShow off
    // clears the screen at the next startStep.
    close();
    return false;
}

void TutorialPlayerDeviceCodeConfirm::startStep(int step, engine::Node* pTarget)
{
    if (!mayShow()) {
        return;
    }
    switch (step) {
    case TutorialManager::kDeviceCodeConfirmToMenu:
        toMenu(pTarget);
        break;
    case TutorialManager::kDeviceCodeConfirmToOption:
        toOption(pTarget);
        break;
    case TutorialManager::kDeviceCodeConfirmToCode:
        toCode(pTarget);
        break;
    default:
        break;
    }
}

void TutorialPlayerDeviceCodeConfirm::toMenu(engine::Node* pButton)
{
    // With any of these windows open the call changes nothing, not even the arrows of other steps.
    if (!isOpen(false, false, false)) {
        return;
    }
    closeAllBut(kMenuTag, kCodeTag, kMenuTag);
    TutorialHUD* pLayer = uiLayer();
    if (pButton && pLayer && !getTutorialArrow(pLayer, kMenuTag)) {
        pLayer->startTutorial(0.5F, TutorialArrow::kDirectionUp, TutorialArrow::kLabelNone,
                              worldPositionOf(*pButton), engine::Vec2(-5, 45), kMenuTag);
        maskOff();
    }
}

void TutorialPlayerDeviceCodeConfirm::toOption(engine::Node* pButton)
{
    if (!isOpen(true, false, false)) {
        return;
    }
    closeAllBut(kMenuTag, kCodeTag, kOptionTag);
    if (!pButton) {
        return;
    }
    const engine::Size normal = normalSizeOf(*pButton);
    const engine::Vec2 scale = ancestorScale(*pButton);
    // Moves from the button's origin to its middle: a normal part of 100 x 60 under ancestors
    // scaled by 0.5 adds (25, 15).
    const engine::Vec2 position =
        worldPositionOf(*pButton) + engine::Vec2(normal.width * scale.x / 2, normal.height * scale.y / 2);
    pointAt(kOptionTag, TutorialArrow::kDirectionUp, *pButton, position + engine::Vec2(5, 45),
            engine::Vec2(5, 45), 0.0F);
}

void TutorialPlayerDeviceCodeConfirm::toCode(engine::Node* pButton)
{
    closeAllBut(kMenuTag, kCodeTag, kCodeTag);
    if (!pButton) {
        return;
    }
    pointAt(kCodeTag, TutorialArrow::kDirectionDown, *pButton,
            worldPositionOf(*pButton) + engine::Vec2(-5, -45), engine::Vec2(-5, -45), 0.0F);
}

void TutorialPlayerDeviceCodeConfirm::pointAt(int tag, int direction, engine::Node& target,
                                              const engine::Vec2& movedTo, const engine::Vec2& offset,
                                              float delay)
{
    TutorialHUD* pLayer = uiLayer();
    if (!pLayer) {
        return;
    }
    // Steps may be asked for repeatedly, so an arrow already there is only moved. movedTo is used
    // in this case alone and already contains the offset, while a new arrow gets position and
    // offset apart.
    if (TutorialArrow* pArrow = getTutorialArrow(pLayer, tag)) {
        pArrow->setPosition(movedTo);
        setMaskRect(engine::Rect());
        return;
    }
    pLayer->startTutorial(delay, direction, TutorialArrow::kLabelNone, worldPositionOf(target), offset, tag);
    maskOff();
}

void TutorialPlayerDeviceCodeConfirm::finish()
{
    // Without the flag, or on a second call, only the arrows are closed, so the message is not
    // queued twice.
    if (!isFlagStand(kFlagAsked) || m_finished) {
        close();
        return;
    }
    TutorialManager::closeDeviceCodeConfirmTutorial();
    queueMessage(localText("deviceChange_tutorial_texts", "deviceChangeTexts.tutorial_1_1"));
    sendFlag(kFlagAsked, false);
    // sendFlag only sends the request, so flag 76 may still stand for a while; this keeps the
    // steps from showing in the meantime.
    m_finished = true;
}

void TutorialPlayerDeviceCodeConfirm::close()
{
    closeAllBut(kMenuTag, kCodeTag, kCloseWholeRange);
}

} // namespace jqv
