/*
 * Builds a row of icons for the enchants the active quest offers and shows or hides it as quest
 * events arrive. A progress start rebuilds the row and fades it in, a progress update rebuilds it
 * only when the enchants in use differ from the stored flags, and the end of the intermission or
 * the loss of the quest hides it. Separately, the per-frame update fades the row out while the own
 * character moves, touching opacity but not visibility.
 */
#include "hud/deposit/QuestEnchant.h"

#include "gui/Group.h"
#include "gui/Rect.h"
#include "hud/HUDLayoutManager.h"
#include "hud/deposit/QuestEnchantIcon.h"
#include "hud/port/OwnCharacterPort.h"
#include "quest/QuestEventType.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"

#include "engine/actions/FadeTo.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr int kTopCentre =
    static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter);
constexpr int kTopRight = static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kRight);
constexpr int kHighestBit = 31;

} // namespace

QuestEnchant* QuestEnchant::create()
{
    auto* pRow = new QuestEnchant();
    return engine::finishCreate(pRow, pRow->init());
}

bool QuestEnchant::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setContentSize(HUDLayoutManager::renderSize());
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setAnchor(kTopCentre);
    m_pIconGroup = createGroupBase();
    addChildComponent(m_pIconGroup);
    setupEnchantIcon();
    // Needs the group made above; the mode starts as None, so this call gets past the same-mode
    // check and really hides the row.
    layoutMode(kLayoutMode_Hidden);
    return true;
}

gui::Group* QuestEnchant::createGroupBase()
{
    gui::Group* pGroup = gui::Group::create();
    pGroup->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    pGroup->setAlign(gui::Group::kAlignHorizontal);
    pGroup->setContentSize(engine::Size(145.0f, 42.0f));
    pGroup->setGap(0.0f);
    pGroup->setAnchor(kTopRight);
    pGroup->setAnchorRect(gui::Rect(84.0f, 0.0f, 0.0f, 10.0f));
    return pGroup;
}

int QuestEnchant::activeEnchantFlags()
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? (pQuest->getUsingEnchantBit() | pQuest->getUsingFreeEnchantBit()) : 0;
}

void QuestEnchant::setupEnchantIcon()
{
    m_pIconGroup->removeAllChildComponents();
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    if (!pQuest) {
        return;
    }
    m_enchantFlags = activeEnchantFlags();
    const std::shared_ptr<QuestSrcOne> pSource =
        QuestSrcManager::getInstance().getSrcOne(pQuest->getQuestID());
    if (!pSource) {
        return;
    }
    const auto flags = static_cast<unsigned>(m_enchantFlags);
    for (const QuestSrcEnchant& enchant :
         QuestSrcEnchantTable::getInstance().getEnchants(pSource->getAvailableEnchant())) {
        // The low byte of the index names the bit, capped at 31 because shifting a 32-bit value
        // further is undefined. With flags 0b101, index 0x102 gives bit 2 and a lit icon, index 1
        // an unlit one.
        const int bit = std::min(enchant.index & 0xff, kHighestBit);
        if (QuestEnchantIcon* pIcon = QuestEnchantIcon::create(enchant.iconID, ((flags >> bit) & 1U) != 0)) {
            m_pIconGroup->addChildComponent(pIcon);
        }
    }
}

void QuestEnchant::layoutMode(int mode)
{
    if (mode == m_layoutMode) {
        return;
    }
    m_layoutMode = mode;
    // Ends a fade left from the previous mode or from walking, which would otherwise compete with
    // the new one over the opacity.
    m_pIconGroup->stopAllActions();
    if (mode == kLayoutMode_Hidden || mode == kLayoutMode_Ended) {
        m_pIconGroup->setVisible(false);
    } else if (mode == kLayoutMode_Shown) {
        m_pIconGroup->setVisible(true);
        m_pIconGroup->setOpacity(0);
        m_pIconGroup->runAction(engine::FadeTo::create(kFadeInSeconds, 255));
    }
}

void QuestEnchant::actionEnchantIcon()
{
    for (engine::Node* pChild : m_pIconGroup->getChildren()) {
        if (auto* pIcon = dynamic_cast<QuestEnchantIcon*>(pChild)) {
            pIcon->actionOn();
        }
    }
}

// An icon's lit state is fixed when it is created, so a change means a new row; the glow then
// plays on each lit icon, not just the newly lit one.
void QuestEnchant::onProgressUpdate()
{
    if (activeEnchantFlags() != m_enchantFlags) {
        setupEnchantIcon();
        actionEnchantIcon();
    }
}

void QuestEnchant::onEnter()
{
    gui::Component::onEnter();
    scheduleUpdate();
    // The listeners hold the row weakly, so they do not keep it alive; a successful lock keeps it
    // alive until the handler returns.
    const engine::WeakRef<QuestEnchant> pWeak(this);
    QuestManager::event[kQuestEventProgressStart].addEventListener(this, [pWeak](engine::Ref*) {
        if (const engine::RefPtr<QuestEnchant> pSelf = pWeak.lock()) {
            pSelf->setupEnchantIcon();
            pSelf->layoutMode(kLayoutMode_Shown);
        }
    });
    QuestManager::event[kQuestEventProgressUpdate].addEventListener(this, [pWeak](engine::Ref*) {
        if (const engine::RefPtr<QuestEnchant> pSelf = pWeak.lock()) {
            pSelf->onProgressUpdate();
        }
    });
    for (QuestEventType type : {kQuestEventIntermissionEnd, kQuestEventNoActiveQuest}) {
        QuestManager::event[type].addEventListener(this, [pWeak](engine::Ref*) {
            if (const engine::RefPtr<QuestEnchant> pSelf = pWeak.lock()) {
                pSelf->m_enchantFlags = 0;
                pSelf->layoutMode(kLayoutMode_Ended);
            }
        });
    }
}

void QuestEnchant::onExit()
{
    // Must name the same four events that onEnter subscribes to, or a listener would stay
    // registered after the row has left.
    for (QuestEventType type : {kQuestEventProgressStart, kQuestEventProgressUpdate,
                                kQuestEventIntermissionEnd, kQuestEventNoActiveQuest}) {
        QuestManager::event[type].removeEventListener(this);
    }
    unscheduleUpdate();
    gui::Component::onExit();
}

void QuestEnchant::update(float dt)
{
    const OwnCharacterPort& own = FeaturePorts::get<OwnCharacterPort>();
    // Acts only on the frame where the moving state flips, since restarting the fade each frame
    // would keep it from finishing.
    if (!own.hasSelfCharacter() || own.isSelfMoving() == m_isMoving) {
        return;
    }
    m_isMoving = own.isSelfMoving();
    m_pIconGroup->stopAllActions();
    m_pIconGroup->runAction(engine::FadeTo::create(kMoveFadeSeconds, m_isMoving ? 0 : 255));
    m_pIconGroup->setTouchEnabledForChildlen(!m_isMoving);
}

} // namespace jqv
