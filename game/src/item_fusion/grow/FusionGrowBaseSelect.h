#pragma once

#include "item_fusion/FusionBaseSelect.h"

namespace jqv {

// The first window of a grow fusion: the items that can be grown. A tap opens the grow material
// select for the item as base, with the tutorial's element equipment hint while it is due; the
// detail window's grow button does the same.
class FusionGrowBaseSelect : public FusionBaseSelect {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowBaseSelect.lua";
    static constexpr const char* kSettingKey = "FusionGrowBaseSelect_itemlist_setting";
    // The protect toggle, the grow fusion button and the garage deposit buttons.
    static constexpr int kDetailButtons = 28;
    // The tutorial's hint for the element equipment shows between these two event flags.
    static constexpr int kHintFlag = 64;
    static constexpr int kHintDoneFlag = 65;

    static FusionGrowBaseSelect* create(const engine::Rect& rect);

protected:
    FusionGrowBaseSelect();
    ~FusionGrowBaseSelect() override = default;

    void openMaterialSelect(const engine::Rect& rect, uidItemUID uid) const override;
    void onBaseChosen() override;
    void onDetailCommand(const EquipmentDetailWindow::Event& event) override;
    void closeFlowWindows() override;
};

} // namespace jqv
