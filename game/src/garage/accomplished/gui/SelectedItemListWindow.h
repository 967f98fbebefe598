#pragma once

#include "garage/gui/GarageSelectedItemListWindow.h"

namespace jqv::accomplished_item_garage {

// The accomplished-item garage's grid of the items about to move: the garage's list over its own
// layout and texts.
class SelectedItemListWindow : public garage::GarageSelectedItemListWindow {
public:
    static constexpr const char* kLayoutFile = "gui/garage/accomplished_item/garage_selected_item_list.lua";

protected:
    static const Texts kAccomplishedTexts;

    SelectedItemListWindow() : GarageSelectedItemListWindow(kAccomplishedTexts) {}
    ~SelectedItemListWindow() override = default;
};

} // namespace jqv::accomplished_item_garage
