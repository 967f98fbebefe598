/*
 * Adapts the shared base select window to the extend fusion. The constructor hands the base class
 * the layout, setting key, storage category and detail buttons; the overrides supply the extend
 * filter, the next window and the windows to close.
 */
#include "item_fusion/extend/FusionExtendBaseSelect.h"

#include "gui/WindowManager.h"
#include "item/FilterParam.h"
#include "item/ItemFilterInfoTable.h"
#include "item_fusion/extend/FusionExtendConfirm.h"
#include "item_fusion/extend/FusionExtendMaterialSelect.h"
#include "item_fusion/extend/FusionExtendResult.h"

namespace jqv {

FusionExtendBaseSelect* FusionExtendBaseSelect::create(const engine::Rect& rect)
{
    auto* pWindow = new FusionExtendBaseSelect();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

FusionExtendBaseSelect::FusionExtendBaseSelect()
    : FusionBaseSelect({"FusionExtendBaseSelect", kLayoutFile, kSettingKey, kStorageCategory, kDetailButtons})
{
}

std::shared_ptr<FilterBase> FusionExtendBaseSelect::listingFilter(const FilterParam& parameter) const
{
    return ItemFilterInfoTable::getFunc(ItemFilterInfoTable::kExtendBase, parameter);
}

void FusionExtendBaseSelect::openMaterialSelect(const engine::Rect& rect, uidItemUID uid) const
{
    // Passes on this window's own inventory and calculator, so the material select works on the
    // same items and status values.
    FusionExtendMaterialSelect::createOrOpen(rect, getInventory(), uid, getCalculator());
}

// Covers the windows that follow this one; this window itself is not closed here.
void FusionExtendBaseSelect::closeFlowWindows()
{
    gui::WindowManager::executeCloseWindow<FusionExtendConfirm>();
    gui::WindowManager::executeCloseWindow<FusionExtendMaterialSelect>();
    gui::WindowManager::executeCloseWindow<FusionExtendResult>();
}

} // namespace jqv
