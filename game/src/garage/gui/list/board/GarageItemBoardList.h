/*
 * Binds the generic board list to the garage's key, row, board and view types, and says how a key
 * is read from each side.
 */
#pragma once

#include "garage/GarageItemID.h"
#include "garage/gui/list/board/GarageItemBoardOne.h"
#include "garage/gui/list/board/GarageItemBoardOneView.h"
#include "garage/gui/list/board/ItemBoardListBase.h"

#include <memory>

namespace jqv::garage {

class FilterBase;

struct GarageItemBoardListTraits {
    using Key = GarageItemID;
    using Item = WorkingGarageItemOne;
    using Board = GarageItemBoardOne;
    using View = GarageItemBoardOneView;

    // Must give the same key as the row's overload: the index is built from rows, but redraws
    // match by board.
    static Key keyOf(const Board& board) { return board.getGarageItemID(); }
    static Key keyOf(const Item& item) { return item.id; }
    static bool keeps(const FilterBase& filter, const std::shared_ptr<Item>& pItem);
};

// The boards of the garage list.
class GarageItemBoardList : public ItemBoardListBase<GarageItemBoardListTraits> {
public:
    static GarageItemBoardList* create();

private:
    GarageItemBoardList() = default;
    ~GarageItemBoardList() override = default;
};

} // namespace jqv::garage
