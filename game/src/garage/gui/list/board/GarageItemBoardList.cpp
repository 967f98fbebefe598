/*
 * Instantiates the board list template for the garage's own rows and defines the filter test,
 * which needs the complete filter type from the implementation header.
 */
#include "garage/gui/list/board/GarageItemBoardList.h"

#include "garage/gui/list/board/ItemBoardListBaseImpl.h"

namespace jqv::garage {

bool GarageItemBoardListTraits::keeps(const FilterBase& filter, const std::shared_ptr<Item>& pItem)
{
    return filter(pItem.get());
}

template class ItemBoardListBase<GarageItemBoardListTraits>;

GarageItemBoardList* GarageItemBoardList::create()
{
    auto* pList = new GarageItemBoardList();
    return engine::finishCreate(pList, pList->init());
}

} // namespace jqv::garage
