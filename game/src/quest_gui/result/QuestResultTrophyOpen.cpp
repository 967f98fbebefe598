/*
 * Runs the window that reveals the trophies won in a quest. init loads the layout, fills the list
 * from the active quest's trophy state and starts the title animation, which leads through
 * actStartBtn to actEnd, where the button becomes touchable. Open starts callbackAllActionEnd,
 * which opens the first item not yet done; that item calls it again on completion, so the walk
 * advances one trophy at a time until End alone is shown. Skip sets m_skip, after which the same
 * walk passes through the list without waiting. The button handlers are attached from onEnter to
 * onExit.
 */
#include "quest_gui/result/QuestResultTrophyOpen.h"

#include "base/object/CCMakeShared.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "quest/QuestManager.h"
#include "quest/QuestStateResultTrophy.h"
#include "quest_gui/result/QuestResultRewardGrid.h"
#include "quest_gui/result/QuestResultTrophyOpenListItem.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kPressedGrey = 130;

// Visibility and touch change together, so a button hidden here is untouchable as well.
void showButton(gui::Button& button, bool shown)
{
    button.setVisible(shown);
    button.setTouchEnabled(shown);
}

} // namespace

QuestResultTrophyOpen* QuestResultTrophyOpen::create(const engine::Rect& rect)
{
    auto* pWindow = new QuestResultTrophyOpen();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// Constructor and destructor are defaulted here, where the gui types that the header only
// forward-declares are complete for the RefPtr members.
QuestResultTrophyOpen::QuestResultTrophyOpen() = default;
QuestResultTrophyOpen::~QuestResultTrophyOpen() = default;

// Orders the list: rarity 5 comes before rarity 3 whatever the ids, and at equal rarity item 20
// comes before item 10. Equal items give false both ways, so the stable sort keeps them in the
// order of the quest state.
bool QuestResultTrophyOpen::compareRarity(const std::shared_ptr<QuestResultTrophyOpenListItem>& pA,
                                          const std::shared_ptr<QuestResultTrophyOpenListItem>& pB)
{
    if (!pA || !pB) {
        return false;
    }
    const QuestTrophyBaseItem& a = pA->getTrophy().base;
    const QuestTrophyBaseItem& b = pB->getTrophy().base;
    return a.rarity != b.rarity ? a.rarity > b.rarity : a.itemID > b.itemID;
}

// The order matters: components must be bound before the list and the time use them unchecked, and
// the list must be filled before the recursive anchor pass so that its items are included. A
// missing component or quest state fails the whole init.
bool QuestResultTrophyOpen::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    setupTrophyList();
    if (!setupTime()) {
        return false;
    }
    m_pRoot->applyToTransformFromAnchorRecursive();
    addChildComponent(m_pRoot.get());
    initAct();
    return true;
}

// Looks the components up by their names in the layout. A single missing name returns false, which
// is what lets the rest of the class dereference these pointers without a check.
bool QuestResultTrophyOpen::initComponent()
{
    m_pLabelTime = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("bmlabelTime");
    m_pBtnEnd = m_pRoot->findChildComponentByName<gui::Button>("btnEnd");
    m_pBtnOpen = m_pRoot->findChildComponentByName<gui::Button>("btnOpen");
    m_pBtnOpenSkip = m_pRoot->findChildComponentByName<gui::Button>("btnOpenSkip");
    m_pScrollArea = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaGetTrophyList");
    m_pImageTitle = m_pRoot->findChildComponentByName<gui::Image>("imageTitle");
    return m_pLabelTime && m_pBtnEnd && m_pBtnOpen && m_pBtnOpenSkip && m_pScrollArea && m_pImageTitle;
}

void QuestResultTrophyOpen::setupTrophyList()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // Nothing is reported from here; setupTime fails init for the same missing quest.
    if (!pQuest) {
        return;
    }
    m_pScrollArea->clearGroupChildren();
    m_listItems.clear();
    // Any other quest state leaves the list empty, and the check at the end then shows End alone.
    if (const auto* pState = dynamic_cast<const QuestStateResultTrophy*>(pQuest->getQuestState())) {
        std::vector<std::shared_ptr<QuestResultTrophyOpenListItem>> lotItems;
        std::vector<std::shared_ptr<QuestResultTrophyOpenListItem>> sixthSense;
        for (const QuestTrophyOpenData& trophy : pState->getItems()) {
            const int kind = trophy.base.kind;
            if (kind != QuestResultTrophyOpenListItem::kKindLotItem &&
                kind != QuestResultTrophyOpenListItem::kKindSixthSense) {
                continue;
            }
            // Not a strong reference: the window owns its items.
            auto pItem = cc_make_shared(
                QuestResultTrophyOpenListItem::create(trophy, [this] { callbackAllActionEnd(); }));
            // An item that could not be created is left out, so the later walks over m_listItems
            // need no null check.
            if (pItem) {
                (kind == QuestResultTrophyOpenListItem::kKindLotItem ? lotItems : sixthSense)
                    .push_back(pItem);
            }
        }
        // The two kinds are sorted apart and joined with the lot items first, so even the rarest
        // sixth sense trophy comes after the most common lot item.
        std::stable_sort(lotItems.begin(), lotItems.end(), compareRarity);
        std::stable_sort(sixthSense.begin(), sixthSense.end(), compareRarity);
        m_listItems = lotItems;
        m_listItems.insert(m_listItems.end(), sixthSense.begin(), sixthSense.end());
        for (const auto& pItem : m_listItems) {
            pItem->getComponent()->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            m_pScrollArea->addChildComponent(pItem->getComponent());
        }
    }
    // Without an item that reached the inventory there is no Open button; actEnd then starts the
    // walk by itself if sixth sense items are present.
    if (!isGetRewardLotItem()) {
        showEndOnly();
    }
}

void QuestResultTrophyOpen::showEndOnly()
{
    showButton(*m_pBtnEnd, true);
    showButton(*m_pBtnOpen, false);
    showButton(*m_pBtnOpenSkip, false);
}

// One trophy must meet both conditions: the lot item kind and at least one opened entry with
// add_space_is_full at 0. A trophy without entries, or with the flag set on each of them, does not
// count.
bool QuestResultTrophyOpen::isGetRewardLotItem() const
{
    return std::any_of(m_listItems.begin(), m_listItems.end(), [](const auto& pItem) {
        const QuestTrophyOpenData& trophy = pItem->getTrophy();
        return trophy.base.kind == QuestResultTrophyOpenListItem::kKindLotItem &&
               std::any_of(trophy.openItems.begin(), trophy.openItems.end(),
                           [](const auto& item) { return item.add_space_is_full == 0; });
    });
}

bool QuestResultTrophyOpen::hasSixthSenseItem() const
{
    return std::any_of(m_listItems.begin(), m_listItems.end(), [](const auto& pItem) {
        return pItem->getTrophy().base.kind == QuestResultTrophyOpenListItem::kKindSixthSense;
    });
}

// Serves init, where false stops the window, and update, which ignores the result, so a quest that
// has gone leaves the last number on the label.
bool QuestResultTrophyOpen::setupTime()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    if (!pQuest || !pQuest->getQuestState()) {
        return false;
    }
    m_pLabelTime->setNumber(static_cast<int>(pQuest->getQuestState()->getRestTime()), true);
    return true;
}

// The title grows from nothing to 1.3 by 1.1 in 0.15 s and settles at 1.0 in another 0.05 s, so
// actStartBtn follows after about 0.2 s. Open takes no touch until actEnd enables it.
void QuestResultTrophyOpen::initAct()
{
    m_pBtnOpen->setTouchEnabled(false);
    m_pImageTitle->setOpacity(0);
    m_pImageTitle->setScale(0.0f);
    m_pLabelTime->setOpacity(0);
    m_pImageTitle->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::Ease::create(engine::EaseKind::In, engine::ScaleTo::create(0.15f, 1.3f, 1.1f), 0.25f),
              engine::FadeTo::create(0.075f, kOpaque)}),
         engine::ScaleTo::create(0.05f, 1.0f),
         engine::Call::create(engine::weakCallback(this, &QuestResultTrophyOpen::actStartBtn))}));
    m_pLabelTime->runAction(engine::FadeIn::create(0.5f));
}

// Open has priority over End. With neither visible the chain stops here and actEnd is not reached.
void QuestResultTrophyOpen::actStartBtn()
{
    gui::Button* pButton = m_pBtnOpen->isVisible()  ? m_pBtnOpen.get()
                           : m_pBtnEnd->isVisible() ? m_pBtnEnd.get()
                                                    : nullptr;
    if (!pButton) {
        return;
    }
    pButton->runAction(engine::Sequence::create(
        {QuestResultRewardGrid::iconPopUp(0.15f, {"0.3f", "1.2f", "1.0f"}),
         engine::Call::create(engine::weakCallback(this, &QuestResultTrophyOpen::actEnd))}));
}

void QuestResultTrophyOpen::actEnd()
{
    if (m_pBtnOpen->isVisible()) {
        m_pBtnOpen->setTouchEnabled(true);
    } else if (m_pBtnEnd->isVisible()) {
        m_pBtnEnd->setTouchEnabled(true);
    }
    // In this case setupTrophyList has hidden Open, so the walk over the items has to start
    // without a tap.
    if (!isGetRewardLotItem() && hasSixthSenseItem()) {
        callbackAllActionEnd();
    }
}

// With items A, B and C, Open starts A and returns; A's completion calls this again, which passes
// over A as done and starts B. After C no item is left, and the loop falls through to showing End.
void QuestResultTrophyOpen::callbackAllActionEnd()
{
    // A copy: an opening may complete at once and walk on from inside this walk.
    const auto items = m_listItems;
    for (const auto& pItem : items) {
        if (pItem->isDone()) {
            continue;
        }
        pItem->openTrophy();
        pItem->setOpenAtOnce(m_skip);
        // Without skip the item just started resumes the walk when it completes. With skip the
        // loop goes straight on, so End can appear while icons are still animating.
        if (!m_skip) {
            return;
        }
    }
    showEndOnly();
}

void QuestResultTrophyOpen::onEventCallBackBtnTouchOpen(gui::Component* /*pSender*/,
                                                        gui::EventArgs* /*pArgs*/)
{
    // Open stays visible, but grey and untouchable, while Skip is offered, so a second tap cannot
    // start another walk.
    m_pBtnOpen->setColor(kPressedGrey, kPressedGrey, kPressedGrey);
    m_pBtnOpen->setTouchEnabled(false);
    showButton(*m_pBtnOpenSkip, true);
    callbackAllActionEnd();
}

void QuestResultTrophyOpen::onEventCallBackBtnTouchOpenSkip(gui::Component* /*pSender*/,
                                                            gui::EventArgs* /*pArgs*/)
{
    // The flag is not cleared again, so a walk resumed by an item that was already opening follows
    // the skip path too.
    m_skip = true;
    callbackAllActionEnd();
}

void QuestResultTrophyOpen::onEventCallBackBtnTouchEnd(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    QuestManager::getInstance().sendNextQuestState();
}

void QuestResultTrophyOpen::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        MenuContentWindow::onKeypadClicked(pInfo);
        return;
    }
    notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
    // Skip must be tested first: once opening has begun, Open is still visible beside it, and
    // testing Open first would make the back key start the opening again.
    if (m_pBtnOpenSkip->isVisible()) {
        onEventCallBackBtnTouchOpenSkip(nullptr, nullptr);
    } else if (m_pBtnOpen->isVisible()) {
        onEventCallBackBtnTouchOpen(nullptr, nullptr);
    } else if (m_pBtnEnd->isVisible()) {
        onEventCallBackBtnTouchEnd(nullptr, nullptr);
    }
}

void QuestResultTrophyOpen::update(float dt)
{
    MenuContentWindow::update(dt);
    setupTime();
}

void QuestResultTrophyOpen::onEnter()
{
    MenuContentWindow::onEnter();
    scheduleUpdate();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultTrophyOpen::onEventCallBackBtnTouchEnd, m_pBtnEnd.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultTrophyOpen::onEventCallBackBtnTouchOpen, m_pBtnOpen.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultTrophyOpen::onEventCallBackBtnTouchOpenSkip, m_pBtnOpenSkip.get(),
                               gui::kEvent_TouchUpInside);
}

// Mirrors onEnter: each handler is removed with the same function, button and event it was added
// with, so a change to one list needs the same change in the other.
void QuestResultTrophyOpen::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestResultTrophyOpen::onEventCallBackBtnTouchEnd, m_pBtnEnd.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestResultTrophyOpen::onEventCallBackBtnTouchOpen, m_pBtnOpen.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestResultTrophyOpen::onEventCallBackBtnTouchOpenSkip,
                                  m_pBtnOpenSkip.get(), gui::kEvent_TouchUpInside);
    unscheduleUpdate();
    MenuContentWindow::onExit();
}

} // namespace jqv
