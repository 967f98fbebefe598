#pragma once

#include "item_fusion/FusionBaseSelect.h"

namespace jqv {

// The first window of an extend fusion: the items that can be extended with what the player holds.
// A tap opens the extend material select for the item as base.
class FusionExtendBaseSelect : public FusionBaseSelect {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendBaseSelect.lua";
    static constexpr const char* kSettingKey = "FusionExtendBaseSelect_itemlist_setting";
    static constexpr int kStorageCategory = 4;
    // The protect toggle and the garage deposit buttons.
    static constexpr int kDetailButtons = 0x14;

    static FusionExtendBaseSelect* create(const engine::Rect& rect);

protected:
    FusionExtendBaseSelect();
    ~FusionExtendBaseSelect() override = default;

    // Only extension bases: items of a fusion group with a partner or a fitting extend material.
    std::shared_ptr<FilterBase> listingFilter(const FilterParam& parameter) const override;
    void openMaterialSelect(const engine::Rect& rect, uidItemUID uid) const override;
    void closeFlowWindows() override;
};

} // namespace jqv
