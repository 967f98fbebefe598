#include "sixth_sense/HomeSixthSense.h"

#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"

#include "base/logging/Log.h"
#include "character/OwnManager.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemRarityInfoTable.h"
#include "item/status/SixthSenseJobAbilityStatusCalculator.h"

namespace jqv::sixth_sense {
namespace {

// The first held weapon in the box's slot order; the box's item map has no order of its own, so
// only a box whose order names no held weapon (it has not arrived yet) falls back to any of them.
std::shared_ptr<ItemOne> findLeadingWeapon(const ItemBox& box)
{
    for (const uidItemUID uid : box.getOrder()) {
        if (auto pItem = box.getItemByUID(uid)) {
            return pItem;
        }
    }
    for (auto& pItem : box.enumItems()) {
        if (pItem) {
            return pItem;
        }
    }
    return nullptr;
}

// The leading weapon's sixth-sense rarity and element; both 0 without a weapon.
void leadingWeapon(Rarity& rarity, Element& element)
{
    rarity = 0;
    element = 0;
    const ItemBox* pBox = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON);
    const std::shared_ptr<ItemOne> pItem = pBox ? findLeadingWeapon(*pBox) : nullptr;
    if (pItem) {
        const auto info = ItemRarityInfoTable::findRarityInfo(pItem->getRarity());
        if (info) {
            rarity = (*info)->sixthSenseRarity;
        } else {
            log::push(log::SixthSense, log::Error, "Not found sixth sense rarity.");
        }
        element = pItem->getElement();
    }
}

void applyToOwnStatus(const std::shared_ptr<List>& pList, ID equipped)
{
    common::gmcl::BasicStatus status;
    common::gmcl::SixthSenseJobAbilityStatusEnhancement enhancement;
    if (pList) {
        Rarity rarity = 0;
        Element element = 0;
        leadingWeapon(rarity, element);
        pList->setAssociatedItemRarity(rarity);
        pList->setAssociatedItemElement(element);
        for (const ListItem& entry : pList->getEntries()) {
            enhancement = common::gmcl::SixthSenseJobAbilityStatusCalculator::calcEnhancement(
                enhancement, entry.getAbilityStatusEnhancement());
            const auto item = entry.item();
            if (entry.getItemSet()->getId() == equipped && item) {
                status = item->get().status;
            }
        }
    }
    if (OwnManager* pOwn = OwnManager::getInstance()) {
        pOwn->setSixthSenseInfo(status.toProtocol(), {enhancement.additionalStatus.toProtocol(),
                                                      enhancement.statusRatio.toProtocol()});
    }
}

} // namespace

void HomeSixthSense::refreshSixthSense()
{
    if (!isInitialized()) {
        return;
    }
    const ID equipped = getEquippedSixthSense(EquippedRegion::Default);
    List::create({}, getItemContainer(), getSrcCache(), equipped,
                 [equipped](const std::shared_ptr<List>& pList) { applyToOwnStatus(pList, equipped); });
}

} // namespace jqv::sixth_sense
