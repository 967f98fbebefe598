#pragma once

#include "garage/gui/list/board/GarageItemBoardOne.h"
#include "garage/gui/list/board/ItemBoardOneViewBase.h"

namespace jqv::garage {

struct GarageItemOne;
class GarageItemBoardOneView;

struct GarageItemBoardOneViewTraits {
    using Board = GarageItemBoardOne;
    static constexpr const char* kLayoutFile = "gui/garage/garage_item_board.lua";
    static constexpr const char* kLoadFailure = "Failed to load [garage item board one view] file. %s";
    static constexpr const char* kComponentFailure = "Failed to get component [garage item board one view].";
};

// A board of the garage list, drawn from the stored kind of its row.
class GarageItemBoardOneView : public ItemBoardOneViewBase<GarageItemBoardOneViewTraits> {
public:
    // Null, logged, when the layout, one of its parts or the equipment icon is missing.
    static GarageItemBoardOneView* create();

    // Draws the model's stored kind; keeps the last drawing once the kind has left the garage.
    void refresh();
    void refresh(const GarageItemOne& item, bool selected, unsigned selectedCount, bool gray);

private:
    GarageItemBoardOneView() = default;
    ~GarageItemBoardOneView() override = default;
};

} // namespace jqv::garage
