/*
 * Keeps the code input window in step with flag 77 and points an arrow at its field. popUpWindow
 * compares the flag with the open window and asks for or closes the window, with m_pWindowAsk
 * holding the state of the request between calls. confirmed and failed report the outcome through
 * queued messages.
 */
#include "tutorial/player/TutorialPlayerDeviceCodeInput.h"

#include "base/logging/Log.h"
#include "gui/WindowManager.h"
#include "hud/handover/InputWindow.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

namespace jqv {

namespace {

constexpr const char* kTexts = "deviceChange_tutorial_texts";
const engine::Vec2 kOffset(5, -30);

} // namespace

void TutorialPlayerDeviceCodeInput::popUpWindow()
{
    const std::shared_ptr<handover::InputWindow> pOpen =
        gui::WindowManager::searchWindow<handover::InputWindow>();
    if (isFlagStand(kFlagAsked)) {
        // Asks only with no window open and no request pending or refused, so repeated calls do
        // not pile up requests. When the flag falls the state returns to None, which permits a new
        // try the next time it stands.
        if (!pOpen && *m_pWindowAsk == WindowAsk::None) {
            askForWindow();
        }
        return;
    }
    *m_pWindowAsk = WindowAsk::None;
    close();
    if (pOpen) {
        gui::WindowManager::closeWindow(pOpen);
    }
}

void TutorialPlayerDeviceCodeInput::askForWindow()
{
    const std::weak_ptr<WindowAsk> pAsk = m_pWindowAsk;
    *m_pWindowAsk = WindowAsk::Queued;
    // The state is already Queued at this point, so an answer that comes before createWindow
    // returns is not overwritten. The callback holds only a weak pointer and does nothing once the
    // player is gone.
    const bool queued = gui::WindowManager::createWindow<handover::InputWindow>(
        [pAsk](const std::shared_ptr<handover::InputWindow>& pWindow) {
            if (const std::shared_ptr<WindowAsk> pState = pAsk.lock()) {
                answerWindowAsk(*pState, pWindow != nullptr);
            }
        });
    if (!queued) {
        answerWindowAsk(*m_pWindowAsk, false);
    }
}

void TutorialPlayerDeviceCodeInput::answerWindowAsk(WindowAsk& ask, bool made)
{
    // A made window needs no state of its own, as popUpWindow finds it by searching; if it is
    // closed while the flag stands, None lets it be asked for again.
    ask = made ? WindowAsk::None : WindowAsk::Refused;
    if (!made) {
        log::push(log::Tutorial, log::Warning,
                  "TutorialPlayerDeviceCodeInput: the hand-over code input window cannot be made; not asked "
                  "again while flag %d stands",
                  kFlagAsked);
    }
}

void TutorialPlayerDeviceCodeInput::startStep(int /*step*/, engine::Node* pTarget)
{
    TutorialHUD* pLayer = uiLayer();
    if (!pTarget || !pLayer) {
        return;
    }
    const engine::Vec2 world = worldPositionOf(*pTarget);
    if (TutorialArrow* pArrow = getTutorialArrow(pLayer, kTag)) {
        // The sum is set by hand because only startTutorial takes the offset apart from the
        // position.
        pArrow->setPosition(world + kOffset);
        return;
    }
    pLayer->startTutorial(0.5F, TutorialArrow::kDirectionDown, TutorialArrow::kLabelNone, world, kOffset,
                          kTag);
    maskOff();
}

void TutorialPlayerDeviceCodeInput::close()
{
    closeAllBut(kTag, kLastTag, kCloseWholeRange);
}

void TutorialPlayerDeviceCodeInput::confirmed()
{
    // Flag 78 is sent when the message is dismissed, but flag 77 is taken back at once, so
    // popUpWindow closes the window without waiting for the player. The callback captures nothing
    // and may run after this object is gone.
    queueMessage(localText(kTexts, "deviceChangeTexts.tutorial_2_3"), [] { sendFlag(kFlagConfirmed, true); });
    close();
    sendFlag(kFlagAsked, false);
}

void TutorialPlayerDeviceCodeInput::failed()
{
    // Flags and arrow stay as they are, so the window remains open for another try.
    queueMessage(localText(kTexts, "deviceChangeTexts.tutorial_2_1"));
}

} // namespace jqv
