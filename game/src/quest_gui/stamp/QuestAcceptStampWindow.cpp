/*
 * Shows a quest's stamp card as a pop-up that is reused between quests. Opening brings the window
 * to the front, starts the pop-up animation and refreshes two parts from the quest's clear count:
 * the reward grid for the next stamp and the list of stamps. The frames around the grid are
 * resized to fit its rewards. Closing plays the reverse animation and then sends the window to the
 * back, where a later createOrOpen can find it again. The grid's data and callbacks are connected
 * in onEnter and released in onExit, while the reward data object itself lives as long as the
 * window.
 */
#include "quest_gui/stamp/QuestAcceptStampWindow.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollBar.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestSrcManager.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/stamp/QuestStampListView.h"

#include <algorithm>

namespace jqv {

namespace {

// Changes the height alone; the width stays as it is.
void setHeight(gui::Component& component, float height)
{
    component.setContentSize(engine::Size(component.getContentSize().width, height));
}

} // namespace

void QuestAcceptStampWindow::createOrOpen(int questID)
{
    if (const std::shared_ptr<QuestAcceptStampWindow> pOpen =
            gui::WindowManager::searchWindow<QuestAcceptStampWindow>()) {
        pOpen->openUI(questID);
        return;
    }
    // No openUI call is needed on this path, because init ends with one.
    gui::WindowManager::createWindow<QuestAcceptStampWindow>(nullptr, questID);
}

QuestAcceptStampWindow* QuestAcceptStampWindow::create(int questID)
{
    auto* pWindow = new QuestAcceptStampWindow();
    return engine::finishCreate(pWindow, pWindow->init(questID));
}

bool QuestAcceptStampWindow::init(int questID)
{
    if (!MenuContentWindow::init(quest::getPopUpTargetRect())) {
        return false;
    }
    // Clears just the opaque bit and keeps the other attributes that the base init set.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    // Must exist before openUI below, since setupNextReward dereferences it to fill in the
    // rewards.
    m_pNextRewardData = std::make_shared<quest::RewardData>();
    if (!initComponent()) {
        return false;
    }
    openUI(questID);
    return true;
}

// Succeeds only if every part is found, which lets the rest of the class use the parts unchecked.
bool QuestAcceptStampWindow::initComponent()
{
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pImage9BG = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BG");
    m_pGroupGridView = m_pRoot->findChildComponentByName<gui::Group>("groupGridView");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pImageComplete = m_pRoot->findChildComponentByName<gui::Image>("imageComplete");
    m_pGroupNextReward = m_pRoot->findChildComponentByName<gui::Group>("groupNextReward");
    m_pImageNextRewardBG = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageNextRewardBG");
    m_pGridViewNextReward = m_pRoot->findChildComponentByName<gui::GridView>("gridViewNextReward");
    return m_pGroupBase && m_pImage9BG && m_pGroupGridView && m_pBtnClose && m_pImageComplete &&
           m_pGroupNextReward && m_pImageNextRewardBG && m_pGridViewNextReward;
}

void QuestAcceptStampWindow::openUI(int questID)
{
    gui::WindowManager::bringToFront(cc_make_shared<gui::Window>(this));
    // Without the pop-up action the opening stops here, before any refill or change of visibility.
    if (!gui::ActionFactory::getEventActionSpawner(quest::kPopUpActionName)) {
        return;
    }
    quest::runPopUpOpen(*m_pGroupBase, nullptr, nullptr);
    refresh(questID);
    setVisible(true);
}

void QuestAcceptStampWindow::refresh(int questID)
{
    setupNextReward(questID);
    setupStampList(questID);
}

void QuestAcceptStampWindow::setupNextReward(int questID)
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(questID);
    if (!pSrc) {
        return;
    }
    const int clearCount = QuestHistoryManager::getInstance().getHistoryClearCnt(questID);
    // Stamp rewards are looked up by clear number, so after 3 clears the reward of the 4th is
    // shown.
    const QuestRewardSrc& next = pSrc->getStampReward(clearCount + 1);
    // Filled in place instead of replaced, because the grid is given this same shared object in
    // onEnter and would otherwise go on showing the old one.
    quest::fillShowableRewards(*m_pNextRewardData, next.rewards);
    const std::size_t count = m_pNextRewardData->data.size();
    // The height stops growing at kVisibleRewardMax: 20 rewards get the height of 18, and the rest
    // is reached by scrolling.
    const float height = quest::rewardGridHeight(std::min(count, kVisibleRewardMax));

    gui::GridView& grid = *m_pGridViewNextReward;
    setHeight(grid, height);
    gui::Rect margins = grid.getAnchorRect();
    // A single line gets a small left margin and no scroll bar; with more lines the margin drops
    // to zero and the bar appears.
    margins.left = count <= quest::kRewardsPerLine ? kOneLineLeftMargin : 0.0f;
    grid.setAnchorRect(margins);
    grid.setScrollBarViewMode(count <= quest::kRewardsPerLine ? gui::ScrollBar::kViewMode_Invisible
                                                              : gui::ScrollBar::kViewMode_Visible);
    // Goes back to the first reward, since the reused grid may still be scrolled from the previous
    // quest.
    grid.setFocusIndex(0, kFocusSeconds);
    // Up to 18 rewards fit into the visible area, so scrolling is locked. The lock has to be
    // lifted explicitly because an earlier quest may have set it.
    if (count <= kVisibleRewardMax) {
        grid.enableScrollLock();
    } else {
        grid.disableScrollLock();
    }
    // The container is invalidated first so that the zero-time update and the layout after it work
    // with the new rewards and size.
    grid.invalidateContainer();
    grid.update(0.0f);
    grid.updateLayout();
    grid.applyToTransformFromAnchor();

    // The frames are derived from the capped grid height plus fixed borders. A grid height of 200
    // gives 280 for the reward frame and its group, and 1115 for the base group and background.
    setHeight(*m_pImageNextRewardBG, height + kNextRewardFrameHeight);
    setHeight(*m_pGroupNextReward, height + kNextRewardFrameHeight);
    setHeight(*m_pGroupBase, height + kBodyFrameHeight);
    setHeight(*m_pImage9BG, height + kBodyFrameHeight);
    // Tests the quest's own reward list, not the filled grid data, so rewards that exist but were
    // not put into the grid don't bring up the complete picture.
    m_pImageComplete->setVisible(next.rewards.empty());
}

void QuestAcceptStampWindow::setupStampList(int questID)
{
    const QuestStampListView::CreateParam param{
        questID, QuestHistoryManager::getInstance().getHistoryClearCnt(questID)};
    // An existing list is refreshed in place, so it is added to its group once. While there is
    // none, each refresh tries to create it.
    if (m_pStampListView) {
        m_pStampListView->refresh(param);
        return;
    }
    m_pStampListView = cc_make_shared(QuestStampListView::create(param));
    if (m_pStampListView) {
        m_pGroupGridView->addChildComponent(m_pStampListView.get());
    }
}

// The window moves to the back when the animation ends, not at once, so the closing stays visible.
// The callback is weak, so a window destroyed in the meantime is not called.
void QuestAcceptStampWindow::closeUI()
{
    quest::runPopUpClose(*m_pGroupBase, nullptr,
                         engine::weakCallback(this, &QuestAcceptStampWindow::onCloseAnimationEnd));
}

void QuestAcceptStampWindow::onCloseAnimationEnd()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void QuestAcceptStampWindow::onCloseBtnClicked(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void QuestAcceptStampWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is used up here: listeners are told first, then the window closes, and the base
    // class doesn't see the key. Other keys and a null event go to the base.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Each connection made here is undone in onExit, so the two must be changed together; otherwise
// entering again could register the close handler twice.
void QuestAcceptStampWindow::onEnter()
{
    MenuContentWindow::onEnter();
    m_pGridViewNextReward->setDataContainer(m_pNextRewardData);
    m_pGridViewNextReward->setCreateRenderComponentFunc(quest::rewardIconFactory());
    m_pGridViewNextReward->setCalculateContentSizeFunc(quest::rewardCellSize());
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&QuestAcceptStampWindow::onCloseBtnClicked),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void QuestAcceptStampWindow::onExit()
{
    m_pBtnClose->removeEventHandler(this,
                                    static_cast<EventAction>(&QuestAcceptStampWindow::onCloseBtnClicked),
                                    gui::kEvent_TouchUpInside);
    // The grid lets go of the shared data and both functions, while m_pNextRewardData keeps the
    // rewards for the next onEnter.
    m_pGridViewNextReward->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pGridViewNextReward->setCreateRenderComponentFunc(nullptr);
    m_pGridViewNextReward->setCalculateContentSizeFunc(nullptr);
    // The base runs last here and first in onEnter, so the grid and button are connected only
    // while the base is entered.
    MenuContentWindow::onExit();
}

} // namespace jqv
