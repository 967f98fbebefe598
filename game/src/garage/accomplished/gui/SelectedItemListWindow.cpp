/*
 * Supplies the layout path and the two failure messages that the constructor hands to the shared
 * selected-item grid.
 */
#include "garage/accomplished/gui/SelectedItemListWindow.h"

namespace jqv::accomplished_item_garage {

const SelectedItemListWindow::Texts SelectedItemListWindow::kAccomplishedTexts{
    kLayoutFile, "Failed to load [accomplished_item selected item list window] file. %s",
    "Failed to get component [accomplished_item selected item list window]."};

} // namespace jqv::accomplished_item_garage
