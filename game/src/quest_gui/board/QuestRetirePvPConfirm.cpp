/*
 * Asks the player to confirm leaving a PvP quest and reports the answer through a callback. init
 * loads the layout, fills in the points and starts the opening animation; the two buttons lead to
 * select, which reports the result and asks the window manager to close the window. Closing is
 * gradual: onClose marks the shutdown as busy, and the end of the closing animation marks it as
 * ready.
 */
#include "quest_gui/board/QuestRetirePvPConfirm.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest_gui/QuestPopUp.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

#include <utility>

namespace jqv {

namespace {

constexpr std::uint8_t kOpaque = 255;
// Kept as text because it is handed to the action spawner as a string argument.
const char* const kCloseScale = "0.8f";

} // namespace

QuestRetirePvPConfirm* QuestRetirePvPConfirm::create(const engine::Rect& rect, int points, Callback callback)
{
    auto* pWindow = new QuestRetirePvPConfirm();
    return engine::finishCreate(pWindow, pWindow->init(rect, points, std::move(callback)));
}

QuestRetirePvPConfirm::~QuestRetirePvPConfirm() = default;

bool QuestRetirePvPConfirm::init(const engine::Rect& rect, int points, Callback callback)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit alone; the attributes set by the base init stay.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Quest, log::Error, "Failed to load [quest retire pvp confirm] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // Has to follow the loading of the layout and precede setupMessage and startOpenAnimation,
    // which use the parts without checks.
    if (!fetchParts()) {
        log::push(log::Quest, log::Error, "Failed to get component [quest retire pvp confirm].");
        return false;
    }
    m_callback = std::move(callback);
    setupMessage(points);
    startOpenAnimation();
    return true;
}

// All five parts are required; a layout that lacks one makes init fail with a log entry.
bool QuestRetirePvPConfirm::fetchParts()
{
    m_pButtonDecision = m_pRoot->findChildComponentByName<gui::Button>("buttonDecision");
    m_pButtonCancel = m_pRoot->findChildComponentByName<gui::Button>("buttonCancel");
    m_pButtonBlackCurtain = m_pRoot->findChildComponentByName<gui::Button>("buttonBlackCurtain");
    m_pImageBackground = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageBackground");
    m_pLabelMessage = m_pRoot->findChildComponentByName<gui::Label>("labelMessage");
    return m_pButtonDecision && m_pButtonCancel && m_pButtonBlackCurtain && m_pImageBackground &&
           m_pLabelMessage;
}

void QuestRetirePvPConfirm::setupMessage(int points)
{
    // The format comes with the downloaded texts: only its one number is filled.
    const std::string format =
        LocalizeText::get("quest_texts", "quest_retire.pvp_confirm_message_format").string_value();
    m_pLabelMessage->setText(checked_format::formatInteger(format, points).text);
}

void QuestRetirePvPConfirm::startOpenAnimation()
{
    // Both start fully transparent, so the window does not flash up before its first animation
    // step.
    m_pImageBackground->setOpacity(0);
    m_pButtonBlackCurtain->setOpacity(0);
    const gui::IEventActionSpawner* pSpawner =
        gui::ActionFactory::getEventActionSpawner(quest::kPopUpActionName);
    engine::FiniteTimeAction* pOpen =
        pSpawner ? pSpawner->createBeginAction(kAnimationSeconds, nullptr) : nullptr;
    if (!pOpen) {
        return;
    }
    m_pImageBackground->runAction(pOpen);
    // The curtain fades in over the same time as the background's opening action, so both finish
    // together.
    m_pButtonBlackCurtain->runAction(engine::FadeTo::create(kAnimationSeconds, kOpaque));
}

void QuestRetirePvPConfirm::onClose()
{
    // Busy must be set before the animation starts: without a closing action startCloseAnimation
    // reports ready at once, and setting busy afterwards would overwrite that.
    setShutdownStatus(kShutdownBusy);
    startCloseAnimation();
}

void QuestRetirePvPConfirm::startCloseAnimation()
{
    // Both answers are locked first, so a tap during the animation cannot run the callback a
    // second time.
    m_pButtonDecision->setTouchEnabled(false);
    m_pButtonCancel->setTouchEnabled(false);
    const gui::IEventActionSpawner* pSpawner =
        gui::ActionFactory::getEventActionSpawner(quest::kPopUpActionName);
    const gui::IActionSpawner::Arguments arguments{kCloseScale};
    engine::FiniteTimeAction* pClose =
        pSpawner ? pSpawner->createEndAction(kAnimationSeconds, &arguments) : nullptr;
    // Without an action there is nothing to wait for, so the shutdown is reported as ready here
    // and does not stay busy.
    if (!pClose) {
        setShutdownStatus(kShutdownReady);
        return;
    }
    // The final step of the sequence holds this reference, so the window still exists when its
    // status is set.
    const engine::RefPtr<QuestRetirePvPConfirm> pKept(this);
    // Stops an opening animation that may still be running, as it would change the same opacity
    // while the closing one fades out.
    m_pImageBackground->stopAllActions();
    m_pButtonBlackCurtain->stopAllActions();
    m_pButtonBlackCurtain->runAction(engine::FadeTo::create(kAnimationSeconds, 0));
    // Ready is set after the closing action and a further wait of kCloseWaitSeconds, not when the
    // curtain has faded.
    m_pImageBackground->runAction(engine::Sequence::create(
        {pClose, engine::Delay::create(kCloseWaitSeconds),
         engine::Call::create([pKept] { pKept->setShutdownStatus(kShutdownReady); })}));
}

void QuestRetirePvPConfirm::select(ResultState state)
{
    // The answer is reported before the window starts to close. An empty callback is allowed, and
    // the window then just closes.
    if (m_callback) {
        m_callback(state);
    }
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void QuestRetirePvPConfirm::onSelectButtonDecision(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    select(kResultState_Decision);
}

void QuestRetirePvPConfirm::onSelectButtonCancel(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    select(kResultState_Cancel);
}

// The black curtain gets no handler here, so tapping it gives no answer.
void QuestRetirePvPConfirm::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestRetirePvPConfirm::onSelectButtonDecision, m_pButtonDecision,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestRetirePvPConfirm::onSelectButtonCancel, m_pButtonCancel,
                               gui::kEvent_TouchUpInside);
}

// Mirrors onEnter with the same handlers and event, so entering again does not leave two handlers
// on a button, and one tap gives one answer.
void QuestRetirePvPConfirm::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestRetirePvPConfirm::onSelectButtonDecision, m_pButtonDecision,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestRetirePvPConfirm::onSelectButtonCancel, m_pButtonCancel,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
