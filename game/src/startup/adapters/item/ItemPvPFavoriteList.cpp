/*
 * Opens the PvP favourite list with the area, the data set and the close callback packed into one
 * parameter, and closes the list together with its name edit, selection and operation windows.
 * Closing goes by window type, so the adapter keeps no pointer to a window it opened.
 */
#include "startup/adapters/item/ItemPvPFavoriteList.h"

#include "gui/WindowManager.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_favorite/pvp/PvPFavoriteListView.h"
#include "item_favorite/pvp/PvPFavoriteOperation.h"
#include "item_favorite/pvp/PvPFavoriteOperationSelect.h"

namespace jqv {

void ItemPvPFavoriteList::openPvPFavoriteList(const engine::Rect& rect,
                                              const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                                              const ListClosed& closed)
{
    PvPFavoriteListView::createOrOpen(PvPFavoriteListView::CreateParam{rect, pDataSet, closed});
}

void ItemPvPFavoriteList::closeWindows()
{
    gui::WindowManager::executeCloseWindow<FavoriteOperationNameEdit>();
    gui::WindowManager::executeCloseWindow<PvPFavoriteOperationSelect>();
    gui::WindowManager::executeCloseWindow<PvPFavoriteOperation>();
    gui::WindowManager::executeCloseWindow<PvPFavoriteListView>();
}

} // namespace jqv
