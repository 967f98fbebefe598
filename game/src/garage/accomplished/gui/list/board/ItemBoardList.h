/*
 * Tells the shared board list how to work with this garage's kinds: which model and view a board
 * uses, how to get a key and how to ask a filter.
 */
#pragma once

#include "garage/accomplished/AccomplishedItemID.h"
#include "garage/accomplished/gui/list/board/ItemBoardOne.h"
#include "garage/accomplished/gui/list/board/ItemBoardOneView.h"
#include "garage/gui/list/board/ItemBoardListBase.h"

#include <memory>

namespace jqv::garage {
class FilterBase;
}

namespace jqv::accomplished_item_garage {

struct ItemBoardListTraits {
    using Key = AccomplishedItemID;
    using Item = AccomplishedItem;
    using Board = ItemBoardOne;
    using View = ItemBoardOneView;

    // Boards and kinds yield the same key type, so one can be matched to the other. A board
    // without a kind gives the default key.
    static Key keyOf(const Board& board) { return board.getItemID(); }
    static Key keyOf(const Item& item) { return item.id; }
    static bool keeps(const garage::FilterBase& filter, const std::shared_ptr<Item>& pItem);
};

// The boards of the accomplished-item garage's list.
class ItemBoardList : public garage::ItemBoardListBase<ItemBoardListTraits> {
public:
    static ItemBoardList* create();

private:
    ItemBoardList() = default;
    ~ItemBoardList() override = default;
};

} // namespace jqv::accomplished_item_garage
