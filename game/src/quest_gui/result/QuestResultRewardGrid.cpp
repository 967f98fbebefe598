/*
 * Fills a grid with reward icons and plays them in as one timed chain. The records that can show
 * as icons are kept in a shared container, from which the grid asks for icons by index once
 * install has hooked it up. startIconActions gives the icons already present a pop-in whose delay
 * grows along the rows, while icons made later get their delay in createView. Steps at a row's end
 * open icons and scroll on, and the last icon's steps run the callback given at construction.
 * setGrid has to come before install, which does nothing on a null grid.
 */
#include "quest_gui/result/QuestResultRewardGrid.h"

#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Rect.h"
#include "gui/ScrollBar.h"
#include "quest_gui/icon/QuestRewardIconResult.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

namespace jqv {

engine::FiniteTimeAction* QuestResultRewardGrid::iconPopUp(float duration,
                                                           const std::vector<std::string>& scales)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    engine::FiniteTimeAction* pAction = pSpawner ? pSpawner->createAction(duration, &scales) : nullptr;
    // A missing spawner and a spawner that returns null both lead to the fallback, which still
    // lasts `duration`, so later steps in a sequence keep their timing.
    if (pAction) {
        return pAction;
    }
    return engine::Sequence::create(
        {engine::Show::create(), engine::FadeIn::create(0.0f), engine::Delay::create(duration)});
}

// Only the owner's address is stored: a counted reference here would keep an owner that contains
// this object alive forever.
QuestResultRewardGrid::QuestResultRewardGrid(engine::Ref& owner, std::function<void()> afterLast)
    : m_pOwner(&owner), m_afterLast(std::move(afterLast))
{
}

void QuestResultRewardGrid::setupRewards(const std::vector<QuestRewardRecord>& rewards)
{
    // The container is refilled, never replaced, so a grid that received it in install sees the
    // new records.
    m_pData->data.clear();
    for (const QuestRewardRecord& reward : rewards) {
        // Dropped kinds leave no gap, so indices and the last-icon test count only the kept
        // records.
        if (QuestRewardIcon::canCreateIcon(reward.kind)) {
            m_pData->data.push_back(std::make_shared<QuestRewardRecord>(reward));
        }
    }
    if (!m_pGrid) {
        return;
    }
    // Six rewards fill one row, which is locked and gets the 8-unit left margin; a seventh needs a
    // second row, so the bar shows and the margin becomes 0.
    const bool scrolls = size() > kRewardCol;
    m_pGrid->setScrollBarViewMode(scrolls ? gui::ScrollBar::kViewMode_Visible
                                          : gui::ScrollBar::kViewMode_Invisible);
    m_pGrid->invalidateContainer();
    m_pGrid->setFocusIndex(0, 0.0f);
    m_pGrid->update(0.0f);
    m_pGrid->updateLayout();
    gui::Rect margins = m_pGrid->getAnchorRect();
    margins.left = scrolls ? 0.0f : kOneRowLeftMargin;
    m_pGrid->setAnchorRect(margins);
    if (!scrolls) {
        m_pGrid->enableScrollLock();
    }
    m_pGrid->applyToTransformFromAnchorRecursive();
}

void QuestResultRewardGrid::install()
{
    if (!m_pGrid) {
        return;
    }
    m_pGrid->setDataContainer(m_pData);
    // The lambda captures a bare `this`, so uninstall must clear it before this object goes away.
    m_pGrid->setCreateRenderComponentFunc(
        [this](gui::Scroller::ComponentPtr& pRecycled, gui::Scroller::DataContainerPtr& /*pData*/,
               std::uint32_t index) { return createView(pRecycled, index); });
    m_pGrid->setCalculateContentSizeFunc(
        [](const engine::Vec2& position, gui::Scroller::DataContainerPtr& /*pData*/,
           std::uint32_t /*index*/) { return engine::Rect(position.x, position.y, kCellSize, kCellSize); });
}

void QuestResultRewardGrid::uninstall()
{
    if (!m_pGrid) {
        return;
    }
    m_pGrid->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pGrid->setCreateRenderComponentFunc(nullptr);
    m_pGrid->setCalculateContentSizeFunc(nullptr);
}

gui::Scroller::ComponentPtr QuestResultRewardGrid::createView(gui::Scroller::ComponentPtr& pRecycled,
                                                              std::uint32_t index)
{
    if (index >= size()) {
        return nullptr;
    }
    const QuestRewardRecord& record = *m_pData->data[index];
    // While the grid's touch is off, a recycled icon is passed over and a new one made, which can
    // then get the delayed pop-in below.
    if (const auto pIcon = std::dynamic_pointer_cast<QuestRewardIconResult>(pRecycled);
        pIcon && m_pGrid->isTouchEnabled()) {
        if (!pIcon->setup(QuestRewardIconResult::createParam(record))) {
            return nullptr;
        }
        pIcon->actionExit();
        return pIcon;
    }
    QuestRewardIconResult* pIcon = QuestRewardIconResult::create(record);
    if (!pIcon) {
        return nullptr;
    }
    pIcon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // Index 8 is third in its row and waits 0.5 + 2 * 0.05 + 0.3 = 0.9 seconds. Icons of the first
    // row get no action here; startIconActions runs theirs.
    if (index >= kRewardCol && pIcon->getFrame()) {
        const float delay =
            kLateFirstDelay + static_cast<float>(index % kRewardCol) * kIconStepSeconds + kLateExtraDelay;
        pIcon->getFrame()->runAction(createRewardItemAction(index, delay));
    }
    return cc_make_shared<gui::Component>(pIcon);
}

bool QuestResultRewardGrid::startIconActions()
{
    if (size() == 0 || !m_pGrid) {
        return false;
    }
    std::size_t index = 0;
    float delay = 0.0f;
    for (const gui::Scroller::Row& row : m_pGrid->getRows()) {
        const auto pIcon = std::dynamic_pointer_cast<QuestRewardIconResult>(row.second);
        if (pIcon && pIcon->getFrame()) {
            pIcon->getFrame()->runAction(createRewardItemAction(index, delay));
        }
        // With eight rewards, index 5 starts at 0.25 and index 6 at 0.25 + 0.5 + 0.05 = 0.8
        // seconds. With exactly six, no pause is added.
        if (index > 0 && (index + 1) % kRewardCol == 0 && index + 1 != size()) {
            delay += kRowPauseSeconds;
        }
        delay += kIconStepSeconds;
        ++index;
    }
    return true;
}

engine::FiniteTimeAction* QuestResultRewardGrid::createRewardItemAction(std::size_t index, float delay)
{
    std::vector<engine::FiniteTimeAction*> steps{engine::FadeIn::create(0.0f), engine::Delay::create(delay),
                                                 iconPopUp(kPopSeconds, {"1.0f", "1.3f", "1.0f"})};
    // The callbacks below use a bare `this`, which lives inside the owner; this reference keeps
    // both alive until the action is released.
    const engine::RefPtr<engine::Ref> pKept(m_pOwner);
    // The last icon is tested first, so a full final row, such as index 11 of 12, never scrolls to
    // an index past the end.
    if (index + 1 == size()) {
        steps.push_back(engine::Delay::create(kLastPauseSeconds));
        steps.push_back(engine::Call::create([this, pKept] {
            if (m_afterLast) {
                m_afterLast();
            }
            startIconOpen();
        }));
    } else if (index > 0 && (index + 1) % kRewardCol == 0) {
        steps.push_back(engine::Call::create([this, pKept] { startIconOpen(); }));
        steps.push_back(engine::Delay::create(kRowPauseSeconds));
        steps.push_back(engine::Call::create([this, pKept, index] {
            if (m_pGrid) {
                m_pGrid->setFocusIndex(static_cast<std::uint32_t>(index + 1), kFocusSeconds);
            }
        }));
    }
    return engine::Sequence::create(steps);
}

void QuestResultRewardGrid::startIconOpen()
{
    if (!m_pGrid) {
        return;
    }
    for (const gui::Scroller::Row& row : m_pGrid->getRows()) {
        const auto pIcon = std::dynamic_pointer_cast<QuestRewardIconResult>(row.second);
        // This runs again at each row's end over all rows present, so icons that have finished
        // opening are skipped.
        if (pIcon && !pIcon->isActionEnd()) {
            pIcon->startAction();
        }
    }
}

} // namespace jqv
