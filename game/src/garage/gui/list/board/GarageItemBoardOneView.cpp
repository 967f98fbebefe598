/*
 * Draws a garage board by resolving its model's row to a stored kind and passing that kind, with
 * the model's marks, to the base template's drawing.
 */
#include "garage/gui/list/board/GarageItemBoardOneView.h"

#include "garage/GarageItemOne.h"
#include "garage/gui/list/board/ItemBoardOneViewBaseImpl.h"

namespace jqv::garage {

template class ItemBoardOneViewBase<GarageItemBoardOneViewTraits>;

GarageItemBoardOneView* GarageItemBoardOneView::create()
{
    auto* pView = new GarageItemBoardOneView();
    return engine::finishCreate(pView, pView->init());
}

void GarageItemBoardOneView::refresh()
{
    const std::shared_ptr<GarageItemBoardOne>& pModel = getModel();
    if (!pModel || !pModel->pItem) {
        return;
    }
    if (const GarageItemOne* pKind = pModel->pItem->getGarageItemOne()) {
        refresh(*pKind, pModel->selected, pModel->selectedCount, pModel->gray);
    }
}

void GarageItemBoardOneView::refresh(const GarageItemOne& item, bool selected, unsigned selectedCount,
                                     bool gray)
{
    // A kind without an item draws nothing; otherwise the count comes from the kind, while the
    // selection and gray marks come from the caller.
    if (item.pItem) {
        drawBoard(*item.pItem, item.count, selected, selectedCount, gray);
    }
}

} // namespace jqv::garage
