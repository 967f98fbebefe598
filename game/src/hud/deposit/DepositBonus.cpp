/*
 * Keeps a horizontal row of icons built from the bonus table and follows the game while it is on
 * stage. onEnter() subscribes and onExit() unsubscribes: point changes refresh the icons, a table
 * update rebuilds them, and quest events move the row through layoutMode(). update() fades the row
 * as the own character starts or stops moving. Both fades drive the opacity of m_pIconGroup, so
 * each stops its running actions first.
 */
#include "hud/deposit/DepositBonus.h"

#include "gui/Group.h"
#include "gui/Rect.h"
#include "hud/HUDLayoutManager.h"
#include "hud/deposit/DepositBonusIcon.h"
#include "hud/deposit/DepositBonusTable.h"
#include "hud/port/OwnCharacterPort.h"
#include "quest/QuestEventType.h"
#include "quest/QuestManager.h"

#include "engine/actions/FadeTo.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

namespace jqv {
namespace {

constexpr int kTopCentre =
    static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter);
constexpr int kTopLeft = static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kLeft);
constexpr float kFieldTop = 65.0f;
// Used in place of kFieldTop during a quest: 121 - 65 puts the row 56 lower.
constexpr float kQuestTop = 121.0f;
constexpr float kGroupLeft = 50.0f;

} // namespace

DepositBonus* DepositBonus::create(layoutModeIcon mode)
{
    auto* pRow = new DepositBonus();
    return engine::finishCreate(pRow, pRow->init(mode));
}

bool DepositBonus::init(layoutModeIcon mode)
{
    if (!gui::Component::init()) {
        return false;
    }
    setContentSize(HUDLayoutManager::renderSize());
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setAnchor(kTopCentre);
    // The group has to exist before layoutMode() moves and fades it.
    setupIconGroup();
    layoutMode(mode);
    return true;
}

gui::Group* DepositBonus::createGroupBase()
{
    gui::Group* pGroup = gui::Group::create();
    pGroup->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    pGroup->setAlign(gui::Group::kAlignHorizontal);
    pGroup->setContentSize(engine::Size(200.0f, 42.0f));
    pGroup->setGap(10.0f);
    pGroup->setAnchor(kTopLeft);
    pGroup->setAnchorRect(gui::Rect(kFieldTop, 0.0f, kGroupLeft, 0.0f));
    return pGroup;
}

void DepositBonus::setupIconGroup()
{
    // The group itself survives a rebuild, which keeps its position and opacity; only the icons
    // are replaced.
    if (!m_pIconGroup) {
        m_pIconGroup = createGroupBase();
        addChildComponent(m_pIconGroup);
    }
    m_pIconGroup->removeAllChildComponents();
    for (const DepositBonusTable::DepositBonus& row : DepositBonusTable::getInstance()->getTable()) {
        // A row whose icon cannot be built is left out, and the others still show.
        if (DepositBonusIcon* pIcon = DepositBonusIcon::create(row)) {
            m_pIconGroup->addChildComponent(pIcon);
        }
    }
}

void DepositBonus::layoutMode(int mode)
{
    // Repeated events for the current mode do not restart the fade, and kLayoutMode_None is
    // ignored.
    if (mode == m_layoutMode || (mode != kLayoutMode_Field && mode != kLayoutMode_Quest)) {
        return;
    }
    m_layoutMode = mode;
    m_pIconGroup->stopAllActions();
    // Moves the row while it is invisible, so the jump is not seen, then fades it in.
    m_pIconGroup->setOpacity(0);
    m_pIconGroup->setAnchorRect(
        gui::Rect(mode == kLayoutMode_Field ? kFieldTop : kQuestTop, 0.0f, kGroupLeft, 0.0f));
    m_pIconGroup->applyToTransformFromAnchor();
    m_pIconGroup->runAction(engine::FadeTo::create(kFadeInSeconds, 255));
}

void DepositBonus::updateDisplay(bool play)
{
    for (engine::Node* pChild : m_pIconGroup->getChildren()) {
        if (auto* pIcon = dynamic_cast<DepositBonusIcon*>(pChild)) {
            pIcon->updateDisplay(play);
        }
    }
}

void DepositBonus::onEnter()
{
    gui::Component::onEnter();
    scheduleUpdate();
    // Listeners hold a weak reference and so do not keep the row alive; lock() keeps it for the
    // length of one call.
    const engine::WeakRef<DepositBonus> pWeak(this);
    FeaturePorts::get<OwnCharacterPort>().addPaymentPointListener(this, [pWeak]() {
        if (const engine::RefPtr<DepositBonus> pSelf = pWeak.lock()) {
            pSelf->updateDisplay(false);
        }
    });
    QuestManager::event[kQuestEventProgressStart].addEventListener(this, [pWeak](engine::Ref*) {
        if (const engine::RefPtr<DepositBonus> pSelf = pWeak.lock()) {
            pSelf->layoutMode(kLayoutMode_Quest);
        }
    });
    // Both events bring the row back up to the field position.
    for (QuestEventType type : {kQuestEventIntermissionEnd, kQuestEventNoActiveQuest}) {
        QuestManager::event[type].addEventListener(this, [pWeak](engine::Ref*) {
            if (const engine::RefPtr<DepositBonus> pSelf = pWeak.lock()) {
                pSelf->layoutMode(kLayoutMode_Field);
            }
        });
    }
    DepositBonusTable::getInstance()->event[DepositBonusTable::kEvent_Updated].addEventListener(
        this, [pWeak](engine::Ref*) {
            if (const engine::RefPtr<DepositBonus> pSelf = pWeak.lock()) {
                pSelf->setupIconGroup();
            }
        });
}

// Listeners are removed by the same this they were added with; a subscription added in onEnter()
// needs its removal here.
void DepositBonus::onExit()
{
    DepositBonusTable::getInstance()->event[DepositBonusTable::kEvent_Updated].removeEventListener(this);
    for (QuestEventType type :
         {kQuestEventProgressStart, kQuestEventIntermissionEnd, kQuestEventNoActiveQuest}) {
        QuestManager::event[type].removeEventListener(this);
    }
    FeaturePorts::get<OwnCharacterPort>().removePaymentPointListener(this);
    unscheduleUpdate();
    gui::Component::onExit();
}

void DepositBonus::update(float dt)
{
    const OwnCharacterPort& own = FeaturePorts::get<OwnCharacterPort>();
    // Acts on changes only: the first frame of walking starts one fade to 0, the first frame at
    // rest one to 255.
    if (!own.hasSelfCharacter() || own.isSelfMoving() == m_isMoving) {
        return;
    }
    m_isMoving = own.isSelfMoving();
    m_pIconGroup->stopAllActions();
    m_pIconGroup->runAction(engine::FadeTo::create(kMoveFadeSeconds, m_isMoving ? 0 : 255));
}

} // namespace jqv
