/*
 * Supplies the parts of the board list that need full definitions: the filter call, the template's
 * instantiation and the creation of the list.
 */
#include "garage/accomplished/gui/list/board/ItemBoardList.h"

#include "garage/gui/list/board/ItemBoardListBaseImpl.h"

namespace jqv::accomplished_item_garage {

// Defined here because the header only forward-declares FilterBase, and calling the filter needs
// its full type.
bool ItemBoardListTraits::keeps(const garage::FilterBase& filter, const std::shared_ptr<Item>& pItem)
{
    return filter(pItem);
}

} // namespace jqv::accomplished_item_garage

namespace jqv::garage {
template class ItemBoardListBase<accomplished_item_garage::ItemBoardListTraits>;
}

namespace jqv::accomplished_item_garage {

ItemBoardList* ItemBoardList::create()
{
    auto* pList = new ItemBoardList();
    return engine::finishCreate(pList, pList->init());
}

} // namespace jqv::accomplished_item_garage
