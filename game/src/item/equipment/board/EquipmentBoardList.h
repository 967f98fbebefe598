#pragma once

#include "gui/GUIEvent.h"
#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"
#include "item/ItemUID.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item/port/ItemListSixthSensePort.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

class EquipmentBoardOne;
class FilterBase;
class ItemStatusCalculator;
class ShallowItemInfo;

// The scrolling list of item rows that every item list embeds: the data source and row factory of
// one scroller. Taps and holds go back to the owning screen through two member-function callbacks.
class EquipmentBoardList : public engine::Ref {
public:
    using Boards = std::vector<std::shared_ptr<EquipmentBoardOne>>;
    using Container = StlScrollDataContainer<Boards>;
    using Callback = void (engine::Ref::*)(engine::Ref*);

    static constexpr std::uint32_t kAnimationImmediate = 0;
    static constexpr std::uint32_t kAnimationStageOut = 1;
    static constexpr int kSelectCopyTag = 99899;
    static constexpr int kSelectCopyZOrder = 999;

    static EquipmentBoardList* create();

    void bindScroller(const std::shared_ptr<gui::Scroller>& pScroller);
    void unbindScroller();
    // The target is the screen that owns the list and clears it before it goes: a screen held by its
    // own list would outlive its leaving the window stack.
    void setCallbackFunc(engine::Ref* pTarget, Callback select, Callback request);
    void setCallbackTrigger(int select, int request);
    void setDisplayItems(const std::vector<std::shared_ptr<ShallowItemInfo>>& items);
    void setDisplayItems(std::vector<std::shared_ptr<ShallowItemInfo>>&& items);
    void setSixthSenseItemSet(const std::vector<std::shared_ptr<ItemListSixthSensePort::ItemSet>>& sets);
    void setGrayScaleFilter(std::shared_ptr<FilterBase> pFilter) { m_grayScaleFilter = std::move(pFilter); }
    // Moves the selected rows to the front, both parts in their order, and the shown items with them;
    // the rows keep their marks, no filter is checked again.
    void showSelectedFirst();
    void setBeginItemUID(uidItemUID uid);
    void refresh(bool rebuild);
    void refresh(const uidItemUID& uid);
    void refresh(const std::vector<uidItemUID>& uids);
    void setupViewMode(EquipmentBoardOneView::ViewMode mode);
    void setSelected(const std::vector<uidItemUID>& uids, bool selected);
    void clearSelected();
    void setGrayScaled(const std::vector<uidItemUID>& uids);
    void removeItem(const uidItemUID& uid);
    void forceSelectBoard(const uidItemUID& uid);
    void onTapView(const std::shared_ptr<EquipmentBoardOne>& pBoard, gui::EventArgs* pArgs);
    void onFinishedCloseUI();
    std::shared_ptr<EquipmentBoardOne> getTopBoard() const;
    void setTouchEnabled(bool enabled);
    engine::Rect calcViewSize(const engine::Vec2& position, gui::Scroller::DataContainerPtr& pData,
                              std::uint32_t index) const;
    gui::Scroller::ComponentPtr createView(gui::Scroller::ComponentPtr& pReuse,
                                           gui::Scroller::DataContainerPtr& pData, std::uint32_t index);

    const Boards& getBoards() const { return m_container->data; }
    const std::vector<std::shared_ptr<ShallowItemInfo>>& getDisplayItems() const { return m_displayItems; }
    const std::shared_ptr<EquipmentBoardOne>& getSelectedBoard() const { return m_selectedBoard; }
    std::uint32_t getBeginIndex() const { return m_beginIndex; }
    // The row views the scroller shows, in its row order.
    std::vector<EquipmentBoardOneView*> getVisibleViews() const;

    std::uint32_t m_animationMode = kAnimationImmediate;
    std::shared_ptr<ItemStatusCalculator> m_calculator;
    bool m_isGarageStockMode = false;
    bool m_isCostMode = false;
    bool m_isSixthSenseMode = false;
    std::uint32_t m_equipKind = 1;
    bool m_isAuxiliaryEffectSync = false;
    std::uint32_t m_currentCost = 0;
    std::uint32_t m_maxCost = 0;

protected:
    EquipmentBoardList() = default;
    ~EquipmentBoardList() override;

private:
    bool init();
    void setupModels();
    void onStartScrollOperation(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEndScrollOperation(gui::Component* pSender, gui::EventArgs* pArgs);
    void playSelection(EquipmentBoardOneView& selected);
    void syncAuxiliaryEffects(const EquipmentBoardOneView& created) const;

    std::vector<std::shared_ptr<ShallowItemInfo>> m_displayItems;
    std::shared_ptr<Container> m_container;
    std::shared_ptr<gui::Scroller> m_scroller;
    engine::Ref* m_pCallbackTarget = nullptr;
    Callback m_selectCallback = nullptr;
    Callback m_requestCallback = nullptr;
    int m_selectTrigger = gui::kEvent_TouchHold;
    int m_requestTrigger = gui::kEvent_TouchUpInside;
    std::shared_ptr<EquipmentBoardOne> m_selectedBoard;
    EquipmentBoardOneView::ViewMode m_viewMode = EquipmentBoardOneView::kStatusOne;
    std::shared_ptr<FilterBase> m_grayScaleFilter;
    std::uint32_t m_beginIndex = 0;
    std::vector<std::shared_ptr<ItemListSixthSensePort::ItemSet>> m_sixthSenseItemSets;
};

} // namespace jqv
