/*
 * Shows a countdown on a HUD button. Two events, the start of a quest's progress and the arrival
 * of a voyage's stay time, run setup, which picks the gauge for what is running through useGauge.
 * From then on each scheduled update refreshes that gauge and copies its shown rest into the label
 * and the unit pictures, so the dial and the number come from the same value. Until an event has
 * brought a first gauge, update leaves the label alone.
 */
#include "hud/timer/LimitTimer.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "hud/VoyageMgr.h"
#include "hud/timer/LimitTimerBreak.h"
#include "hud/timer/LimitTimerGaugeQuest.h"
#include "hud/timer/LimitTimerGaugeVoyage.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

namespace jqv {

LimitTimer* LimitTimer::create()
{
    auto* pTimer = new LimitTimer();
    return engine::finishCreate(pTimer, pTimer->init());
}

// Minutes are rounded up, so the number does not fall below the time really left: 60 stays 60
// seconds, 61 gives (61 + 59) / 60 = 2 minutes, 120 still gives 2 and 121 gives 3.
int LimitTimer::displayedNumber(std::int64_t rest)
{
    if (rest <= kSecondsPerMinute) {
        return static_cast<int>(rest);
    }
    return static_cast<int>((rest + kSecondsPerMinute - 1) / kSecondsPerMinute);
}

bool LimitTimer::init()
{
    if (!gui::Button::init()) {
        return false;
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // playPenaltyEffect takes its centre from this size, so it has to match the layout.
    setContentSize(m_pLayout->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    addChildComponent(m_pLayout.get());
    return true;
}

bool LimitTimer::initComponent()
{
    m_pGroupGauge = m_pLayout->findChildComponentByName<gui::Group>("groupGauge");
    m_pImageBG = m_pLayout->findChildComponentByName<gui::Image>("imageBG");
    m_pGroupTimer = m_pLayout->findChildComponentByName<gui::Group>("groupTimer");
    m_pLabelTime = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelTime");
    m_pUnitSec = m_pLayout->findChildComponentByName<gui::Image>("imageUnitSec");
    m_pUnitMinute = m_pLayout->findChildComponentByName<gui::Image>("imageUnitMinute");
    return m_pGroupGauge && m_pImageBG && m_pGroupTimer && m_pLabelTime && m_pUnitSec && m_pUnitMinute;
}

void LimitTimer::onEnter()
{
    gui::Button::onEnter();
    QuestManager::event[kQuestEventProgressStart].addEventListener(this, [this](engine::Ref* pObject) {
        // The extra reference keeps the timer alive until setup returns, even if the others are
        // dropped meanwhile.
        const engine::RefPtr<LimitTimer> pKept(this);
        setup(pObject);
    });
    VoyageMgr::getEventDispatcher()[VoyageMgr::kEvent_StayTimeReceived].addEventListener(
        this, [this](engine::Ref* pObject) {
            const engine::RefPtr<LimitTimer> pKept(this);
            setup(pObject);
        });
    scheduleUpdate();
}

void LimitTimer::onExit()
{
    QuestManager::event[kQuestEventProgressStart].removeEventListener(this);
    VoyageMgr::getEventDispatcher()[VoyageMgr::kEvent_StayTimeReceived].removeEventListener(this);
    unscheduleUpdate();
    gui::Button::onExit();
}

template <class Gauge> void LimitTimer::useGauge()
{
    // A gauge of the right kind stays and is only refreshed. A new one is created before the old
    // one is taken out, so a failed creation leaves the old gauge in place.
    if (!m_pGauge || m_pGauge->getType() != Gauge::kType) {
        Gauge* pGauge = Gauge::create();
        if (!pGauge) {
            return;
        }
        if (m_pGauge) {
            m_pGroupGauge->removeChildComponent(m_pGauge.get());
        }
        m_pGauge = pGauge;
        m_pGroupGauge->addChildComponent(pGauge);
    }
    m_pGauge->update();
}

void LimitTimer::setup(engine::Ref* /*pObject*/)
{
    if (VoyageMgr::isDuringTheStay()) {
        useGauge<LimitTimerGaugeVoyage>();
        return;
    }
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    if (pQuest && pQuest->isStateProgress()) {
        useGauge<LimitTimerGaugeQuest>();
    }
}

void LimitTimer::update(float /*dt*/)
{
    if (!m_pGauge) {
        return;
    }
    m_pGauge->update();
    const std::int64_t rest = m_pGauge->getShownRest();
    m_pLabelTime->setNumber(displayedNumber(rest), true);
    // The two conditions meet without overlap: 60 shows the seconds picture and 61 the minutes
    // one, the same split as in displayedNumber.
    m_pUnitSec->setVisible(rest < kSecondsPerMinute + 1);
    m_pUnitMinute->setVisible(rest > kSecondsPerMinute);
    m_pGroupTimer->setupAlign();
    m_pGroupTimer->setVisible(true);
}

void LimitTimer::playPenaltyEffect()
{
    LimitTimerBreak* pBreak = LimitTimerBreak::create();
    if (!pBreak) {
        return;
    }
    const engine::Size& size = getContentSize();
    pBreak->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(pBreak);
}

} // namespace jqv
