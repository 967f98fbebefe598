/*
 * Lays out a quest's stamp card as a scrolling list of rows. refresh() stores the quest and clear
 * count, creates the scroller the first time and rebuilds the row data, one parameter record per
 * row. onEnter() gives the scroller that data and the callbacks that build and measure rows;
 * onExit() empties the data, takes both away and closes the detail windows. Both places that
 * change the row data invalidate the scroller afterwards.
 */
#include "quest_gui/stamp/QuestStampListView.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Scroller.h"
#include "gui/WindowManager.h"
#include "item/port/EquipmentViewPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "quest_gui/board/QuestItemDetail.h"
#include "quest_gui/port/SixthSenseViewPort.h"
#include "quest_gui/stamp/QuestStampRewardDetail.h"

#include <algorithm>

namespace jqv {

namespace {

bool isStampRewardState()
{
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    return pActive && pActive->isStateStampReward();
}

} // namespace

QuestStampListView* QuestStampListView::create(const CreateParam& param)
{
    auto* pView = new QuestStampListView();
    return engine::finishCreate(pView, pView->init(param));
}

bool QuestStampListView::init(const CreateParam& param)
{
    // setupList(), reached through refresh(), dereferences the row data without a check, so it
    // must exist by then.
    m_pRowData = std::make_shared<RowData>();
    if (!gui::Component::init()) {
        return false;
    }
    refresh(param);
    return true;
}

int QuestStampListView::getStampEndCount(int questID)
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(questID);
    if (!pSrc) {
        return 0;
    }
    const int endCount = pSrc->getStampRewardEndCount();
    // An end count of 1200 is logged and cut to 1000; a negative one becomes 0, the same result as
    // for an unknown quest.
    if (endCount > s_stampCountMax) {
        log::push(log::Quest, log::Warning,
                  "QuestStampListView: quest %d ends its card at %d; %d stamps shown", questID, endCount,
                  s_stampCountMax);
        return s_stampCountMax;
    }
    return std::max(endCount, 0);
}

void QuestStampListView::refresh(const CreateParam& param)
{
    m_questID = param.questID;
    m_clearCount = param.clearCount;
    createScrollerStapList();
    setupList();
}

void QuestStampListView::createScrollerStapList()
{
    // refresh() may run many times on one view, but the scroller is built once. Its height is
    // therefore chosen at creation and does not follow a later change of quest state.
    if (m_pScroller) {
        return;
    }
    m_pScroller = cc_make_shared(gui::Scroller::create());
    if (!m_pScroller) {
        return;
    }
    const float height = isStampRewardState() ? s_resultViewHeight : s_questboardViewHeight;
    m_pScroller->setContentSize(engine::Size(kListWidth, height));
    m_pScroller->setGap(0.0f);
    m_pScroller->setAnchor(gui::Anchor::kCenter);
    m_pScroller->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(m_pScroller->getContentSize());
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    applyToTransformFromAnchor();
    addChildComponent(m_pScroller.get());
}

void QuestStampListView::setupList()
{
    if (!QuestSrcManager::getInstance().getSrcOne(m_questID)) {
        return;
    }
    const int endCount = getStampEndCount(m_questID);
    m_pRowData->data.clear();
    // Rounds up so that a part-filled last row counts: 12 stamps give (12 + 4) / 5 = 3 rows, and 0
    // stamps give none.
    const int rows = (endCount + s_columnMax - 1) / s_columnMax;
    for (int row = 0; row < rows; ++row) {
        m_pRowData->data.push_back(std::make_shared<QuestStampRecord::CreateParam>(
            QuestStampRecord::CreateParam{row, endCount, m_clearCount, m_questID}));
    }
    if (!m_pScroller) {
        return;
    }
    m_pScroller->invalidateContainer();
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    m_pScroller->applyToTransformFromAnchor();
    setupFocus();
}

void QuestStampListView::setupFocus()
{
    if (m_pScroller) {
        // Clears count from 1 and rows from 0, hence the minus one: 5 clears focus row 0, 6 clears
        // focus row 1. No clears give row 0 as well.
        const int row = std::max(m_clearCount - 1, 0) / s_columnMax;
        m_pScroller->setFocusIndex(static_cast<std::uint32_t>(row), 0.0f);
    }
}

void QuestStampListView::bindGrid()
{
    if (!m_pScroller) {
        return;
    }
    m_pScroller->setDataContainer(m_pRowData);
    // The callbacks capture nothing and work from the container passed in, so they hold no pointer
    // to this view.
    m_pScroller->setCreateRenderComponentFunc([](gui::Scroller::ComponentPtr& pRecycled,
                                                 gui::Scroller::DataContainerPtr& pData,
                                                 std::uint32_t index) -> gui::Scroller::ComponentPtr {
        const auto pRows = std::dynamic_pointer_cast<RowData>(pData);
        if (!pRows || index >= pRows->data.size()) {
            return nullptr;
        }
        const QuestStampRecord::CreateParam& row = *pRows->data[index];
        // A QuestStampRecord offered for reuse is refilled in place; with anything else, or null,
        // a new row is created.
        if (const auto pRecord = std::dynamic_pointer_cast<QuestStampRecord>(pRecycled)) {
            pRecord->setup(row);
            return pRecord;
        }
        return cc_make_shared<gui::Component>(QuestStampRecord::create(row));
    });
    m_pScroller->setCalculateContentSizeFunc([](const engine::Vec2& position,
                                                gui::Scroller::DataContainerPtr& /*pData*/,
                                                std::uint32_t /*index*/) {
        // Every row has the same size; the width of 610 is five stamps of 122.
        return engine::Rect(position.x, position.y, kRowWidth, s_stampHeight);
    });
    m_pScroller->setScrollingStartLocation(gui::Scroller::kStartLocationTop);
    m_pScroller->setTouchEnabled(true);
    setupFocus();
}

void QuestStampListView::unbindGrid()
{
    if (m_pScroller) {
        // The rows are dropped while the container is still attached, so the scroller is laid out
        // empty before it loses its data and callbacks.
        m_pRowData->data.clear();
        m_pScroller->invalidateContainer();
        m_pScroller->updateLayout();
        m_pScroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
        m_pScroller->setCreateRenderComponentFunc(nullptr);
        m_pScroller->setCalculateContentSizeFunc(nullptr);
        m_pScroller->setVisible(false);
    }
    // The card's icons and stamps may have opened these.
    FeaturePorts::get<SixthSenseViewPort>().closeRewardDetail();
    gui::WindowManager::executeCloseWindow<QuestItemDetail>();
    FeaturePorts::get<EquipmentViewPort>().closeDetailWindow();
    gui::WindowManager::executeCloseWindow<QuestStampRewardDetail>();
}

void QuestStampListView::onStamp()
{
    if (!m_pScroller) {
        return;
    }
    // Only rows the scroller holds at this moment are reached. Each passes the call to its stamps,
    // and the one whose number equals the clear count shows its picture.
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        if (auto* pRecord = dynamic_cast<QuestStampRecord*>(row.second.get())) {
            pRecord->onStamp();
        }
    }
}

void QuestStampListView::setTouchEnabled(bool enabled)
{
    gui::Component::setTouchEnabled(enabled);
    if (m_pScroller) {
        m_pScroller->setTouchEnabled(enabled);
    }
}

void QuestStampListView::onEnter()
{
    gui::Component::onEnter();
    bindGrid();
}

void QuestStampListView::onExit()
{
    unbindGrid();
    gui::Component::onExit();
}

} // namespace jqv
