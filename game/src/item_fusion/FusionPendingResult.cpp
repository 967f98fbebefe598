/*
 * Finds fusion results still held in a result box and shows them in the result window of their
 * kind. checkNotHaveFusionResultItem() pairs a held item with the player's item of the same uid,
 * opens the window through openGrowResult() or openExtendResult(), and asks the server to write
 * the result back. It returns true as soon as that request is sent, so one call sends at most one.
 * The caller's onClosed is passed on to the window.
 */
#include "item_fusion/FusionPendingResult.h"

#include "base/logging/Log.h"
#include "gui/WindowManager.h"
#include "item/FusionItemOne.h"
#include "item/ItemBoxManager.h"
#include "item/ItemBoxType.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "item_gui/ItemPopUp.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "protocol/item_fusion_garage.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace jqv::fusion {
namespace {

// The holding box of each fusion kind, in the order they are looked at.
const std::array<std::pair<int, e_ItemBoxType>, 2> kPendingResults = {{
    {GmClProto::fusion_type::GROW, ITEM_BOX_TYPE_GROW_RESULT},
    {GmClProto::fusion_type::EXTEND, ITEM_BOX_TYPE_EXTEND_RESULT},
}};

// A held result is matched to its original by uid, so the two result boxes stay out of this list;
// with them in it, the lookup could return the result itself as the item before the fusion.
const std::vector<e_ItemBoxType> kOwnedBoxes = {
    ITEM_BOX_TYPE_INVENTORY,          ITEM_BOX_TYPE_SHAPE,     ITEM_BOX_TYPE_WEAPON,
    ITEM_BOX_TYPE_PROTECTOR,          ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
    ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};

} // namespace

bool checkNotHaveFusionResultItem(const std::function<void()>& onClosed)
{
    if (!ItemBoxManager::isInitialized()) {
        return false;
    }
    const WorkingItemInventory inventory(std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>());
    for (const auto& [kind, boxType] : kPendingResults) {
        const std::shared_ptr<WorkingItemBox> pBox = inventory.getWorkingItemBox(boxType);
        if (!pBox) {
            continue;
        }
        for (const WorkingItemInventory::InfoPtr& pInfo : pBox->getInfos()) {
            const std::shared_ptr<ItemOne> pBefore = inventory.findItemOne(kOwnedBoxes, pInfo->uid);
            const std::shared_ptr<ItemOne> pAfter = pInfo->getItemOne();
            // Both items are dereferenced below. A held item that lacks either one opens no window
            // and sends no request, and the search moves on to the next.
            if (!pBefore || !pAfter) {
                continue;
            }
            // The else branch stands for EXTEND because kPendingResults has just two kinds; a
            // third kind added there would need its own branch here.
            if (kind == GmClProto::fusion_type::GROW) {
                openGrowResult(onClosed, *pBefore, *pAfter);
            } else {
                openExtendResult(onClosed, *pBefore, *pAfter);
            }
            if (GmClContract* pContract = NetworkManager::getGmCl()) {
                // Number 0: no screen takes this answer as its own.
                pContract->C_GMCL_WRITEBACK_FUSION_RESULT(0, GmClProto::fusion_type(kind));
                return true;
            }
            log::push(log::Fusion, log::Information,
                      "fusion: a held result stays pending without a connection");
        }
    }
    return false;
}

void openGrowResult(const std::function<void()>& onClosed, const ItemOne& before, const ItemOne& after)
{
    auto pParam = std::make_shared<FusionGrowResult::CreateParamRecovery>();
    pParam->rectangle = item::popup::getTargetRect();
    pParam->before = FusionItemOne(before);
    pParam->after = FusionItemOne(after);
    pParam->closeCallback = onClosed;
    // The window gets its own copy of the item, since `after` is only a reference to the caller's
    // object.
    pParam->pResultItem = std::make_shared<const ItemOne>(after);
    // The recovery parameter is handed over as a pointer to its const base, the type named in the
    // conversion.
    gui::WindowManager::createWindow<FusionGrowResult>(
        nullptr, std::shared_ptr<const FusionGrowResult::CreateParam>(pParam));
}

void openExtendResult(const std::function<void()>& onClosed, const ItemOne& before, const ItemOne& after)
{
    gui::WindowManager::createWindow<FusionExtendResult>(
        nullptr, std::make_shared<FusionExtendResult::CreateParam>(
                     item::popup::getTargetRect(), FusionItemOne(before), FusionItemOne(after), onClosed));
}

} // namespace jqv::fusion
