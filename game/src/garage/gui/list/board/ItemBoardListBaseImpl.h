/*
 * Turns rows into boards and serves them to a scroller through callbacks. setupModels replaces the
 * data container's boards and the key index together, and lookups, selection and gray updates rely
 * on the two matching. The scroller shares the container and asks createView for the view at an
 * index; taps and holds come back through the view's callback to onSelectView. init must run
 * first, because rebuilds and lookups dereference the container, and new rows take effect only at
 * the next full refresh.
 */
#pragma once

// The definitions of ItemBoardListBase; only the two board lists' own sources include them.
#include "base/object/CCMakeShared.h"
#include "garage/FilterBase.h"
#include "garage/gui/list/board/ItemBoardListBase.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/IActionSpawner.h"

#include "engine/actions/Action.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace jqv::garage {

template <class Traits> bool ItemBoardListBase<Traits>::init()
{
    m_pDataContainer = std::make_shared<DataContainer>();
    return true;
}

template <class Traits>
void ItemBoardListBase<Traits>::bindScroller(const std::shared_ptr<gui::Scroller>& pScroller)
{
    // The old scroller lets go of the container and callbacks before another is attached; binding
    // null therefore just unbinds.
    unbindScroller();
    m_pScroller = pScroller;
    if (!m_pScroller) {
        return;
    }
    m_pScroller->setDataContainer(m_pDataContainer);
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(true);
    m_pScroller->setTouchEnabled(true);
    // The scroller can keep this callback after the list is gone, so it captures the weak token
    // instead of `this`; a failed lock then yields no view.
    const std::weak_ptr<ItemBoardListBase*> pAlive = m_pAlive;
    m_pScroller->setCreateRenderComponentFunc([pAlive](gui::Scroller::ComponentPtr& pRecycled,
                                                       gui::Scroller::DataContainerPtr& /*pData*/,
                                                       std::uint32_t index) -> gui::Scroller::ComponentPtr {
        const auto pList = pAlive.lock();
        return pList ? (*pList)->createView(pRecycled, index) : nullptr;
    });
    // No token is needed here: the size calculation is static and touches no list state.
    m_pScroller->setCalculateContentSizeFunc([](const engine::Vec2& position,
                                                gui::Scroller::DataContainerPtr& /*pData*/,
                                                std::uint32_t /*index*/) { return calcViewSize(position); });
}

template <class Traits> void ItemBoardListBase<Traits>::unbindScroller()
{
    if (!m_pScroller) {
        return;
    }
    // Others may still hold the scroller, so dropping our pointer alone would leave it attached to
    // the container and callbacks.
    m_pScroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pScroller->invalidateContainer();
    m_pScroller->setCreateRenderComponentFunc(nullptr);
    m_pScroller->setCalculateContentSizeFunc(nullptr);
    m_pScroller.reset();
}

template <class Traits> engine::Rect ItemBoardListBase<Traits>::calcViewSize(const engine::Vec2& position)
{
    // The size doesn't depend on the index: with a 100 by 80 window, position (10, 20) gives the
    // rectangle 10, 20, 100, 80.
    return engine::Rect(position.x, position.y, View::s_windowSize.width, View::s_windowSize.height);
}

template <class Traits>
gui::Scroller::ComponentPtr ItemBoardListBase<Traits>::createView(gui::Scroller::ComponentPtr& pRecycled,
                                                                  std::uint32_t index)
{
    if (index >= m_pDataContainer->data.size()) {
        return nullptr;
    }
    // The cast gives null both for no recycled view and for one of another type; either way a new
    // view is created.
    std::shared_ptr<View> pView = std::dynamic_pointer_cast<View>(pRecycled);
    if (!pView) {
        pView = cc_make_shared(View::create());
        if (!pView) {
            return nullptr;
        }
    }
    // Set for recycled views as well, since they still carry the model of their former index; the
    // refresh comes last so that it draws the new one.
    pView->setModel(m_pDataContainer->data[index]);
    const std::weak_ptr<ItemBoardListBase*> pAlive = m_pAlive;
    pView->setSelectCallback([pAlive](const BoardPtr& pModel, gui::EventArgs* pArgs) {
        if (const auto pList = pAlive.lock()) {
            (*pList)->onSelectView(pModel, pArgs);
        }
    });
    pView->setTouchEnabled(true);
    // Clears just the three vertical anchor flags; the horizontal ones stay as they were.
    pView->setAnchor(pView->getAnchor().value() &
                     ~(static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kBottom) |
                       static_cast<int>(gui::Anchor::kVerticalCenter)));
    pView->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    pView->refresh();
    return pView;
}

template <class Traits>
void ItemBoardListBase<Traits>::onSelectView(const BoardPtr& pModel, gui::EventArgs* pArgs) const
{
    if (!pModel || pArgs == nullptr) {
        return;
    }
    // Other event types are ignored, as is an event whose callback is not set.
    if (pArgs->eventType == gui::kEvent_TouchUpInside && m_selectedCallback) {
        m_selectedCallback(pModel);
    } else if (pArgs->eventType == gui::kEvent_TouchHold && m_holdCallback) {
        m_holdCallback(pModel);
    }
}

template <class Traits> bool ItemBoardListBase<Traits>::isGray(const std::shared_ptr<Item>& pItem) const
{
    return m_pGrayScaleFilter && !Traits::keeps(*m_pGrayScaleFilter, pItem);
}

template <class Traits> void ItemBoardListBase<Traits>::setupModels()
{
    // A board keeps its selection across refreshes while its key is shown. An index entry placed in
    // the last rebuild points into the old boards; updated in place, it is marked with this
    // rebuild, and the entries of keys no longer shown are dropped at the end.
    m_oddRebuild = !m_oddRebuild;
    // Still the container's old boards: they are read throughout the loop, so the new ones gather
    // in a separate vector until the end.
    const std::vector<BoardPtr>& kept = m_pDataContainer->data;
    std::vector<BoardPtr> boards;
    boards.reserve(m_displayItems.size());
    // Whether each board is one kept from before.
    std::vector<bool> keptBoards;
    keptBoards.reserve(m_displayItems.size());
    std::size_t placedKeys = 0;
    for (const std::shared_ptr<Item>& pItem : m_displayItems) {
        // Null rows get no board, so the index stores positions in `boards`, not in the rows.
        if (!pItem) {
            continue;
        }
        // Example: after rows A, B come rows B, C. B's entry says 1, so it takes kept[1] and moves
        // to 0; C is added at 1. Two keys are placed but the index holds three, so A's entry is
        // dropped.
        const auto [place, added] =
            m_boardIndexByKey.try_emplace(Traits::keyOf(*pItem), BoardPlace{boards.size(), m_oddRebuild});
        BoardPtr pBoard;
        bool fromBefore = false;
        if (added) {
            ++placedKeys;
            pBoard = std::make_shared<Board>();
        } else if (place->second.placedInOddRebuild != m_oddRebuild) {
            ++placedKeys;
            fromBefore = true;
            pBoard = kept[place->second.index];
            place->second = BoardPlace{boards.size(), m_oddRebuild};
        } else {
            // A key shown twice shares its kept board, as the old index gave it to both.
            const std::size_t first = place->second.index;
            // For a shared board the later row overwrites the earlier one's item. A key that is
            // new in this rebuild gets a separate board for each repeat, and the index knows only
            // the first.
            pBoard = keptBoards[first] ? boards[first] : std::make_shared<Board>();
        }
        pBoard->pItem = pItem;
        pBoard->gray = isGray(pItem);
        keptBoards.push_back(fromBefore);
        boards.push_back(std::move(pBoard));
    }
    // Distinct keys placed are counted, so the sweep is skipped when no key vanished. Dropping
    // stale entries at every rebuild is what lets a single odd/even flag suffice: an entry left
    // for two rebuilds would look current.
    if (placedKeys != m_boardIndexByKey.size()) {
        for (auto entry = m_boardIndexByKey.begin(); entry != m_boardIndexByKey.end();) {
            entry = entry->second.placedInOddRebuild == m_oddRebuild ? std::next(entry)
                                                                     : m_boardIndexByKey.erase(entry);
        }
    }
    // Only the vector inside is replaced; the container object stays the one the scroller was
    // given.
    m_pDataContainer->data = std::move(boards);
}

template <class Traits> void ItemBoardListBase<Traits>::refresh()
{
    // Runs without a scroller too, so the boards and index are current when one is bound later.
    setupModels();
    if (!m_pScroller) {
        return;
    }
    m_pScroller->invalidateContainer();
    // The scroller is made visible for the layout pass, which runs right here because the loop
    // below walks its rows; its former visibility is then restored.
    const bool visible = m_pScroller->isVisible();
    m_pScroller->setVisible(true);
    m_pScroller->setFocusIndex(0, 0.0f);
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    m_pScroller->applyToTransformFromAnchorRecursive();
    m_pScroller->setVisible(visible);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(kStageInAction);
    char delay[32];
    // Formats as "0.000000", and every row gets this same argument, so the boards are not
    // staggered.
    std::snprintf(delay, sizeof(delay), "%f", 0.0);
    const std::vector<std::string> arguments{delay};
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        auto* pView = dynamic_cast<View*>(row.second.get());
        if (pView == nullptr) {
            continue;
        }
        gui::Component* pRoot = pView->getRoot();
        // Puts the root in the starting state for the action; the scale is reset because a view
        // may be reused.
        pRoot->setVisible(false);
        pRoot->setOpacity(0);
        pRoot->setScale(1.0f);
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kStageInSeconds, &arguments) : nullptr) {
            pRoot->runAction(pAction);
        }
    }
}

template <class Traits> void ItemBoardListBase<Traits>::refresh(const Key& id)
{
    if (!m_pScroller) {
        return;
    }
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        auto* pView = dynamic_cast<View*>(row.second.get());
        // Stops at the first match, so of a key shown twice one visible row is redrawn.
        if (pView != nullptr && pView->getModel() && Traits::keyOf(*pView->getModel()) == id) {
            pView->refresh();
            return;
        }
    }
}

template <class Traits> void ItemBoardListBase<Traits>::setSelectedItem(const SelectedInfo& info)
{
    // Changes the model only; the view shows it after a refresh. A key that is not shown is
    // ignored.
    if (const BoardPtr pBoard = findModelByID(info.id)) {
        pBoard->selected = info.selected;
        pBoard->selectedCount = info.count;
    }
}

template <class Traits>
void ItemBoardListBase<Traits>::setSelectedItems(const std::vector<SelectedInfo>& infos)
{
    if (m_pDataContainer->data.empty()) {
        return;
    }
    for (const SelectedInfo& info : infos) {
        setSelectedItem(info);
    }
}

template <class Traits> void ItemBoardListBase<Traits>::clearSelected()
{
    // Walks the boards instead of the index, so repeats of a key that have their own board are
    // cleared too.
    for (const BoardPtr& pBoard : m_pDataContainer->data) {
        pBoard->selected = false;
    }
}

template <class Traits> void ItemBoardListBase<Traits>::setGraySceledItems(const std::vector<Key>& ids)
{
    for (const Key& id : ids) {
        const auto found = m_boardIndexByKey.find(id);
        if (found != m_boardIndexByKey.end()) {
            // Reaches the first board of the key only, and judges it by the filter set at this
            // moment.
            Board& board = *m_pDataContainer->data[found->second.index];
            board.gray = isGray(board.pItem);
        }
    }
}

template <class Traits> void ItemBoardListBase<Traits>::setTouchEnabled(bool enabled)
{
    // The value is not remembered: without a scroller the call does nothing, and binding one turns
    // touch on.
    if (m_pScroller) {
        m_pScroller->setTouchEnabled(enabled);
    }
}

template <class Traits>
typename ItemBoardListBase<Traits>::BoardPtr ItemBoardListBase<Traits>::findModelByID(const Key& id) const
{
    // A stored position is valid because setupModels updates the index along with the boards.
    const auto found = m_boardIndexByKey.find(id);
    return found != m_boardIndexByKey.end() ? m_pDataContainer->data[found->second.index] : nullptr;
}

} // namespace jqv::garage
