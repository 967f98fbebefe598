/*
 * Draws a board from its model by unpacking the kind and the selection state and passing them to
 * the shared drawing code.
 */
#include "garage/accomplished/gui/list/board/ItemBoardOneView.h"

#include "garage/gui/list/board/ItemBoardOneViewBaseImpl.h"

namespace jqv::garage {
template class ItemBoardOneViewBase<accomplished_item_garage::ItemBoardOneViewTraits>;
}

namespace jqv::accomplished_item_garage {

ItemBoardOneView* ItemBoardOneView::create()
{
    auto* pView = new ItemBoardOneView();
    return engine::finishCreate(pView, pView->init());
}

void ItemBoardOneView::refresh()
{
    const std::shared_ptr<ItemBoardOne>& pModel = getModel();
    // Without a model or a kind nothing is drawn, so what the board showed before stays.
    if (pModel && pModel->pItem) {
        refresh(*pModel->pItem, pModel->selected, pModel->selectedCount, pModel->gray);
    }
}

void ItemBoardOneView::refresh(const AccomplishedItem& item, bool selected, unsigned selectedCount, bool gray)
{
    if (item.pItem) {
        // The stock is counted from the uids at each draw: a kind with three uids is drawn with a
        // stock of 3.
        drawBoard(*item.pItem, static_cast<unsigned>(item.uids.size()), selected, selectedCount, gray);
    }
}

} // namespace jqv::accomplished_item_garage
