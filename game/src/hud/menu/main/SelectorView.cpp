/*
 * Shows the main-menu selector and turns a tap into the dispatch of that button's event, leaving
 * the reaction to the listeners. init binds the buttons, and taps and updates are active only
 * between onEnter and onExit. Each update also reads the tutorial flags, locks or frees buttons
 * and starts or ends the hints, so a flag change takes effect at the next update without a
 * notification.
 */
#include "hud/menu/main/SelectorView.h"

#include "base/object/CCCapsule.h"
#include "gui/Anchor.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowFactory.h"
#include "hud/port/OwnCharacterPort.h"
#include "quest/tutorial/TutorialManager.h"

namespace jqv::menu::main {

namespace {

bool flagStands(int flag)
{
    return FeaturePorts::get<OwnCharacterPort>().isEventFlag(flag);
}

} // namespace

// Pairs the layout's component names with events. m_buttons is indexed by the event and not by the
// position here, so rows may be reordered, but each event needs its row.
const std::array<SelectorView::ButtonEntry, kSelectorEvent_Count> SelectorView::kButtons{{
    {"close", kSelectorEvent_Close},
    {"equipment", kSelectorEvent_Equipment},
    {"fusion", kSelectorEvent_Fusion},
    {"gacha", kSelectorEvent_Gacha},
    {"shop", kSelectorEvent_Shop},
    {"other", kSelectorEvent_Other},
}};

SelectorView* SelectorView::create()
{
    auto* pView = new SelectorView();
    return engine::finishCreate(pView, pView->init());
}

bool SelectorView::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchor(static_cast<int>(gui::Anchor::kBottom) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorPoint({0.5f, 0.0f});
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout) {
        return false;
    }
    addChildComponent(m_pLayout.get());
    setContentSize(m_pLayout->getContentSize());
    for (const ButtonEntry& entry : kButtons) {
        m_buttons.at(entry.event) = m_pLayout->findChildComponentByName<gui::Button>(entry.name);
        // One missing button fails init, which lets onEnter and onExit use the entries untested.
        if (!m_buttons.at(entry.event)) {
            return false;
        }
    }
    return true;
}

// Values outside the table, such as kSelectorEvent_Count, give null instead of an out-of-range
// access.
gui::Button* SelectorView::getButton(SelectorEventType type) const
{
    return type >= 0 && type < kSelectorEvent_Count ? m_buttons.at(type).get() : nullptr;
}

void SelectorView::onEnter()
{
    gui::Window::onEnter();
    for (const ButtonEntry& entry : kButtons) {
        // All buttons share one callback, so the capsule is what tells it which event to dispatch.
        m_buttons.at(entry.event)
            ->addEventHandler(this, static_cast<EventAction>(&SelectorView::callbackButton),
                              gui::kEvent_TouchUpInside, cc_make_capsule(entry.event));
    }
    scheduleUpdate();
}

// Undoes onEnter in reverse order; without the removal, entering again would register the callback
// a second time.
void SelectorView::onExit()
{
    unscheduleUpdate();
    for (const ButtonEntry& entry : kButtons) {
        m_buttons.at(entry.event)
            ->removeEventHandler(this, static_cast<EventAction>(&SelectorView::callbackButton),
                                 gui::kEvent_TouchUpInside);
    }
    gui::Window::onExit();
}

void SelectorView::callbackButton(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pCapsule = dynamic_cast<const CCCapsule<SelectorEventType>*>(pArgs ? pArgs->pData : nullptr);
    if (!pCapsule) {
        return;
    }
    const SelectorEventType type = pCapsule->getValue();
    // Checked before selectorEvent, whose at() would throw on a value outside the table.
    if (type >= 0 && type < kSelectorEvent_Count) {
        selectorEvent(type).dispatch(nullptr);
    }
}

void SelectorView::update(float /*dt*/)
{
    updateEquipmentHint();
    TutorialManager::startDeviceCodeConfirmToOption(getButton(kSelectorEvent_Other));
    updateFusionHint();
}

// While the start flag is set and the end flag is not, the tutorial holds the other feature
// buttons locked. The lock applies even when the home top is hidden; only the hint needs it
// visible.
void SelectorView::updateEquipmentHint()
{
    if (flagStands(kFlagEquipTutorialStart) && !flagStands(kFlagEquipTutorialEnd)) {
        setEquipmentTutorialBtnsEnabled(false);
        if (m_homeTopVisible) {
            updateEquipTutorial();
        }
        return;
    }
    // Frees the buttons once after the tutorial's lock. Doing it on every update would override a
    // setButtonTouchEnabled(false) made elsewhere.
    if (!m_buttonsEnabled) {
        setEquipmentTutorialBtnsEnabled(true);
    }
    TutorialManager::closeEquipTutorial();
}

void SelectorView::updateFusionHint()
{
    if (flagStands(kFlagFusionHintStart) && !flagStands(kFlagFusionHintEnd) && m_homeTopVisible) {
        updateFusionTutorial();
    } else {
        endFusionTutorial();
    }
}

// Leaves m_buttonsEnabled alone, so updateEquipmentHint does not take this switch for its own
// lock.
void SelectorView::setButtonTouchEnabled(bool enabled)
{
    for (const engine::RefPtr<gui::Button>& pButton : m_buttons) {
        if (pButton) {
            pButton->setTouchEnabled(enabled);
        }
    }
}

// Equipment and Close are left out on purpose of the lock: they stay usable while the tutorial
// points at the equipment button.
void SelectorView::setEquipmentTutorialBtnsEnabled(bool enabled)
{
    m_buttonsEnabled = enabled;
    for (const SelectorEventType type :
         {kSelectorEvent_Shop, kSelectorEvent_Fusion, kSelectorEvent_Gacha, kSelectorEvent_Other}) {
        if (gui::Button* pButton = getButton(type)) {
            pButton->setTouchEnabled(enabled);
        }
    }
}

void SelectorView::visible(engine::Ref* /*pObject*/)
{
    setVisible(true);
}

void SelectorView::invisible(engine::Ref* /*pObject*/)
{
    setVisible(false);
}

void SelectorView::updateEquipTutorial()
{
    TutorialManager::startEquipToEquipTutorial(getButton(kSelectorEvent_Equipment));
}

void SelectorView::endEquipTutorial()
{
    TutorialManager::finishEquipTutorial();
}

void SelectorView::updateFusionTutorial()
{
    TutorialManager::startFusionIconNewHint(getButton(kSelectorEvent_Fusion));
}

void SelectorView::endFusionTutorial()
{
    TutorialManager::endFusionIconNewHint();
}

} // namespace jqv::menu::main
