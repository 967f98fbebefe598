/*
 * Shows a quest's trophies as rows in a scroll area inside a window built from a layout file. init
 * finds the named parts, hooks up the end button and hands the active quest's trophies to
 * recvTrophyInfo, which copies them and has setupTrophyList rebuild the rows. m_rows keeps the row
 * objects alive, while the scroll area is given only their components. The end button and the back
 * key both lead to onEventBtnTouchEnd, which has the HUD close the trophy window.
 */
#include "quest_gui/trophy/QuestTrophyBox.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest_gui/board/QuestItemDetail.h"
#include "quest_gui/trophy/QuestTrophyItemOpen.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace jqv {

namespace {

using Rows = std::vector<engine::RefPtr<QuestTrophyItemOpen>>;

// Higher rarity first (the all-ones rarity counts as -1), then the larger item id.
void sortRows(Rows& rows)
{
    // The cast makes 0xFFFFFFFF -1, so rarities come out as 2, 1, 0, -1. std::sort is not stable:
    // rows equal in both rarity and item id may land in either order.
    std::sort(rows.begin(), rows.end(), [](const auto& pLeft, const auto& pRight) {
        const int left = static_cast<int>(pLeft->getItem().rarity);
        const int right = static_cast<int>(pRight->getItem().rarity);
        return left != right ? left > right : pLeft->getItem().itemID > pRight->getItem().itemID;
    });
}

} // namespace

QuestTrophyBox* QuestTrophyBox::create(const engine::Rect& rect)
{
    auto* pBox = new QuestTrophyBox();
    return engine::finishCreate(pBox, pBox->init(rect));
}

QuestTrophyBox::~QuestTrophyBox() = default;

bool QuestTrophyBox::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes(getAttributes() | gui::kWindowAttribute_Exclusive);
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    if (!m_pRoot) {
        return false;
    }
    m_pBtnEnd = m_pRoot->findChildComponentByName<gui::Button>("btnEnd");
    m_pScrollAreaList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaList");
    m_pImageTitle = m_pRoot->findChildComponentByName<gui::Image>("imageTitle");
    // The other methods use these pointers without a null check, so a layout lacking one of the
    // parts must fail here. They are raw pointers into the tree that m_pRoot holds.
    if (!m_pBtnEnd || !m_pScrollAreaList || !m_pImageTitle) {
        return false;
    }
    JQV_GUI_ADD_EVENT_HANDLERS(QuestTrophyBox::onEventBtnTouchEnd, m_pBtnEnd, gui::kEvent_TouchUpInside);
    m_rows.clear();
    // Without an active quest the window still opens, with no rows.
    if (const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne()) {
        recvTrophyInfo(pQuest->getQuestTrophyInfoArray());
    }
    m_pRoot->applyToTransformFromAnchorRecursive();
    addChildComponent(m_pRoot.get());
    startTitleAnimation();
    return true;
}

void QuestTrophyBox::startTitleAnimation()
{
    const float width = m_pImageTitle->getContentSize().width;
    m_pImageTitle->setOpacity(0);
    // The two zero-time steps put the title one width to the left and make it visible, then it
    // slides back to its layout place: at width 200 it moves by -200 and then by +200. Opacity 0
    // beforehand hides it until the sequence starts.
    m_pImageTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0, engine::Vec2(-width, 0)), engine::FadeIn::create(0),
         engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(width, 0))}));
}

void QuestTrophyBox::recvTrophyInfo(const std::vector<QuestTrophyBaseItem>& trophies)
{
    m_trophies = trophies;
    setupTrophyList();
}

void QuestTrophyBox::setupTrophyList()
{
    // Old components leave the group before m_rows lets go of the row objects behind them, so a
    // repeated call replaces the list instead of adding to it.
    if (gui::Group* pGroup = m_pScrollAreaList->getGroup()) {
        pGroup->removeAllChildComponents();
    }
    m_rows.clear();
    Rows trophyRows;
    Rows sixthSenseRows;
    for (const QuestTrophyBaseItem& trophy : m_trophies) {
        QuestTrophyItemOpen* pRow = QuestTrophyItemOpen::create(trophy);
        // A trophy with an unknown rarity or a count of 0 gets no row; the others are still shown.
        if (!pRow) {
            continue;
        }
        if (trophy.kind == kKindTrophy) {
            trophyRows.emplace_back(pRow);
        } else if (trophy.kind == kKindSixthSense) {
            // A row of another kind enters neither list and is not shown.
            sixthSenseRows.emplace_back(pRow);
        }
    }
    sortRows(trophyRows);
    sortRows(sixthSenseRows);
    m_rows = std::move(trophyRows);
    // Each kind is sorted on its own before joining, so a kind 17 row of rarity 2 still comes
    // after a kind 5 row of rarity 0.
    m_rows.insert(m_rows.end(), sixthSenseRows.begin(), sixthSenseRows.end());
    for (const auto& pRow : m_rows) {
        pRow->getComponent()->setAnchorPoint(engine::Vec2(0, 1));
        m_pScrollAreaList->addChildComponent(pRow->getComponent());
    }
}

void QuestTrophyBox::onEventBtnTouchEnd(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    log::push(log::Quest, log::Debug, "QuestTrophyBox::onEventBtnTouchEnd");
    // Taken off before closing, so a second touch on the button cannot ask for the close again.
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestTrophyBox::onEventBtnTouchEnd, m_pBtnEnd, gui::kEvent_TouchUpInside);
    DefaultFrontHUD::closeTrophy();
}

void QuestTrophyBox::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Listeners hear of the back key before the window closes, and the return keeps the base class
    // from handling the same key too. A null pInfo goes on to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onEventBtnTouchEnd(m_pBtnEnd, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestTrophyBox::onExit()
{
    MenuContentWindow::onExit();
    // Closes the item detail window along with the box, so that it does not stay behind alone.
    gui::WindowManager::executeCloseWindow<QuestItemDetail>();
}

} // namespace jqv
