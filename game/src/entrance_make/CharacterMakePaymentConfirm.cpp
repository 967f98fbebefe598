/*
 * Runs the popup through one cycle: opening clears the answered flag and starts the animation, the
 * parameter fills the texts, and yes, no and the back key all end in answer(). That passes the
 * first result to the callback and starts the closing animation, whose end closes the window. The
 * price is read once per window, while the points are read again on every opening and whenever
 * they change while the window is on stage.
 */
#include "entrance_make/CharacterMakePaymentConfirm.h"

#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "entrance_make/CharacterMake.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IEventActionSpawner.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"

#include <cinttypes>
#include <cstdio>

namespace jqv {

namespace {

constexpr float kOpenDuration = 0.4f;
constexpr const char* kPriceKey = "charactermake_payment_price";
constexpr const char* kConfirmKey = "charactermake_payment_confirm_check";

// Can return null, so both users check it before creating an action.
const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(CharacterMakePaymentConfirm::kActionName);
}

} // namespace

CharacterMakePaymentConfirm* CharacterMakePaymentConfirm::create(const CreateParam& param)
{
    auto* pWindow = new CharacterMakePaymentConfirm();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

void CharacterMakePaymentConfirm::createOrOpen(const CreateParam& param)
{
    if (const std::shared_ptr<CharacterMakePaymentConfirm> pOpen =
            gui::WindowManager::searchWindow<CharacterMakePaymentConfirm>()) {
        // The new caller takes over the answer. A callback from the earlier opening is dropped
        // without being called.
        pOpen->m_callback = param.callback;
        // Opening again also makes the window answerable again and, when an opening action is
        // available, stops a closing animation that is still running, whose end would close the
        // window.
        pOpen->openUI();
        pOpen->updateParam(param);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<CharacterMakePaymentConfirm>(nullptr, param);
}

std::uint64_t CharacterMakePaymentConfirm::ownedPoints()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // Without an own character manager the points count as 0, so any positive price keeps yes
    // disabled.
    if (!pOwn) {
        return 0;
    }
    const OwnManager::PaymentPoint& points = pOwn->getPaymentPoint();
    return std::uint64_t{points.point} + std::uint64_t{points.freePoint};
}

bool CharacterMakePaymentConfirm::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(param.rect)) {
        return false;
    }
    // Clears only the opaque bit and keeps the other attributes the base class has set.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    m_callback = param.callback;
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    // The price must be known before updateParam, which compares the points with it. While it is
    // still 0, yes would be enabled for everyone.
    initPrice();
    addChildComponent(m_pLayout.get());
    openUI();
    updateParam(param);
    return true;
}

bool CharacterMakePaymentConfirm::initComponent()
{
    m_pLabelPrice = m_pLayout->findChildComponentByName<gui::LabelTTF>("labelPrice");
    m_pLabelCount = m_pLayout->findChildComponentByName<gui::LabelTTF>("labelCount");
    m_pLabelConfirm = m_pLayout->findChildComponentByName<gui::LabelTTF>("labelConfirm");
    m_pGroupBase = m_pLayout->findChildComponentByName<gui::Group>("groupBase");
    m_pGroupCount = m_pLayout->findChildComponentByName<gui::Group>("groupCount");
    m_pBtnYes = m_pLayout->findChildComponentByName<gui::Button>("btnYes");
    m_pBtnNo = m_pLayout->findChildComponentByName<gui::Button>("btnNo");
    return m_pLabelPrice && m_pLabelCount && m_pLabelConfirm && m_pGroupBase && m_pGroupCount && m_pBtnYes &&
           m_pBtnNo;
}

void CharacterMakePaymentConfirm::initPrice()
{
    // Read only while the window is being created; opening the same window again keeps this price.
    m_price = LocalizeText::get(CharacterMake::kTextTable, kPriceKey).int_value();
    char text[32];
    std::snprintf(text, sizeof text, " %d ", m_price);
    m_pLabelPrice->setText(text);
}

void CharacterMakePaymentConfirm::updateParam(const CreateParam& param)
{
    // The name is kept for getName(); the texts shown here do not depend on it.
    m_name = param.name;
    m_pLabelConfirm->setText(LocalizeText::get(CharacterMake::kTextTable, kConfirmKey).string_value());
    setupPaymentPoint();
}

// With a price of 300, 299 points disable yes and 300 enable it. The test for a price of 0 or less
// comes first because a negative price cast to unsigned would become a huge number that no one
// could pay.
void CharacterMakePaymentConfirm::setupPaymentPoint()
{
    const std::uint64_t owned = ownedPoints();
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIu64, owned);
    m_pLabelCount->setText(text);
    // Aligned after the text is set, since a number with more digits takes more room.
    m_pGroupCount->setupAlign();
    // A negative price from the texts costs nothing.
    const bool enough = m_price <= 0 || owned >= static_cast<std::uint64_t>(m_price);
    m_pBtnYes->setEnabled(enough);
    m_pBtnYes->setTouchEnabled(enough);
}

void CharacterMakePaymentConfirm::openUI()
{
    // Cleared before the early return below, so the window accepts an answer even when no
    // animation is available.
    m_answered = false;
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr;
    // Returning here leaves the group as it is. Hiding it without an action to bring it back would
    // leave an empty popup.
    if (!pAction) {
        return;
    }
    setVisible(true);
    m_pGroupBase->setVisible(false);
    m_pGroupBase->setOpacity(0);
    m_pGroupBase->setScale(0.0f);
    // Ends a closing animation before the new one starts, so that the two do not run on the group
    // together.
    m_pGroupBase->stopAllActions();
    m_pGroupBase->runAction(pAction);
    // Applies the start of the animation at once instead of waiting for the next frame.
    pAction->step(0.0f);
}

void CharacterMakePaymentConfirm::closeUI()
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    // Closing the window hangs on the end of the animation, so the window stays registered for
    // those 0.15 seconds and createOrOpen can still find and reuse it.
    engine::FiniteTimeAction* pAction =
        pEnd
            ? gui::ActionFactory::addEndCallback(pEnd, engine::Call::create(engine::weakCallback(
                                                           this, &CharacterMakePaymentConfirm::onPopUpClose)))
            : nullptr;
    if (!pAction) {
        return;
    }
    m_pGroupBase->stopAllActions();
    m_pGroupBase->runAction(pAction);
    pAction->step(0.0f);
}

void CharacterMakePaymentConfirm::onPopUpClose()
{
    gui::WindowManager::executeCloseWindow<CharacterMakePaymentConfirm>();
}

void CharacterMakePaymentConfirm::answer(bool yes)
{
    if (m_answered) {
        return;
    }
    // Set before the callback runs, so a second tap, or an answer triggered from inside the
    // callback, is ignored.
    m_answered = true;
    if (m_callback) {
        // Called through a copy, because the callback may lead to createOrOpen, which assigns
        // m_callback and would otherwise destroy the function while it is running.
        const std::function<void(bool)> callback = m_callback;
        callback(yes);
    }
    closeUI();
}

void CharacterMakePaymentConfirm::onTapYes(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    answer(true);
}

void CharacterMakePaymentConfirm::onTapNo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    answer(false);
}

void CharacterMakePaymentConfirm::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Back counts as no. Listeners hear of the key before the callback gets its answer; every
    // other key goes to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        answer(false);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void CharacterMakePaymentConfirm::onEnter()
{
    MenuContentWindow::onEnter();
    // Handlers are added on entering and removed on leaving with the same target, method and
    // event, so entering again does not make one tap fire twice.
    m_pBtnYes->addEventHandler(this, static_cast<EventAction>(&CharacterMakePaymentConfirm::onTapYes),
                               gui::kEvent_TouchUpInside, nullptr);
    m_pBtnNo->addEventHandler(this, static_cast<EventAction>(&CharacterMakePaymentConfirm::onTapNo),
                              gui::kEvent_TouchUpInside, nullptr);
    // Points that change while the popup is on stage update the count and the yes button at once.
    // The listener captures this window, so onExit has to remove it.
    if (OwnManager* pOwn = OwnManager::getInstance()) {
        pOwn->event[OwnManager::UpdatePaymentPoint].addEventListener(
            this, [this](engine::Ref*) { setupPaymentPoint(); });
    }
}

void CharacterMakePaymentConfirm::onExit()
{
    // Looked up again rather than remembered, as the manager may have gone since onEnter.
    if (OwnManager* pOwn = OwnManager::getInstance()) {
        pOwn->event[OwnManager::UpdatePaymentPoint].removeEventListener(this);
    }
    m_pBtnYes->removeEventHandler(this, static_cast<EventAction>(&CharacterMakePaymentConfirm::onTapYes),
                                  gui::kEvent_TouchUpInside);
    m_pBtnNo->removeEventHandler(this, static_cast<EventAction>(&CharacterMakePaymentConfirm::onTapNo),
                                 gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
