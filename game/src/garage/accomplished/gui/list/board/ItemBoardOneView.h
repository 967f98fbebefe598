#pragma once

#include "garage/accomplished/gui/list/board/ItemBoardOne.h"
#include "garage/gui/list/board/ItemBoardOneViewBase.h"

namespace jqv::accomplished_item_garage {

struct ItemBoardOneViewTraits {
    using Board = ItemBoardOne;
    static constexpr const char* kLayoutFile = "gui/garage/accomplished_item/garage_item_board.lua";
    static constexpr const char* kLoadFailure =
        "Failed to load [accomplished_item item board one view] file. %s";
    static constexpr const char* kComponentFailure =
        "Failed to get component [accomplished_item item board one view].";
};

// A board of the accomplished-item garage's list, drawn from its kind; the stock is its uid count.
class ItemBoardOneView : public garage::ItemBoardOneViewBase<ItemBoardOneViewTraits> {
public:
    // Null, logged, when the layout, one of its parts or the equipment icon is missing.
    static ItemBoardOneView* create();

    void refresh();
    void refresh(const AccomplishedItem& item, bool selected, unsigned selectedCount, bool gray);

private:
    ItemBoardOneView() = default;
    ~ItemBoardOneView() override = default;
};

} // namespace jqv::accomplished_item_garage
