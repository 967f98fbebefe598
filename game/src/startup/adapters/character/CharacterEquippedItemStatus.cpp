/*
 * Sums the status that equipped items add to the character and reports when that sum may have
 * changed. The sum is computed afresh from the item boxes on each call, with nothing cached.
 * Watching registers this object with the box manager and with each existing box; the item events
 * all end in changed, which runs the stored callback.
 */
#include "startup/adapters/character/CharacterEquippedItemStatus.h"

#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemBoxManager.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"

#include <algorithm>
#include <array>

namespace jqv {

namespace {

// The boxes being watched. They must cover every box that sumEquippedStatus reads, or a change in
// one would go unreported.
constexpr std::array<e_ItemBoxType, 5> kCheckItemBoxTypes = {
    ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
    ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};
constexpr std::array<e_ItemBoxType, 3> kAuxiliaryBoxTypes = {
    ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};

bool isChecked(e_ItemBoxType type)
{
    return std::find(kCheckItemBoxTypes.begin(), kCheckItemBoxTypes.end(), type) != kCheckItemBoxTypes.end();
}

} // namespace

CharacterEquippedItemStatus::~CharacterEquippedItemStatus()
{
    unwatchEquippedBoxes();
}

GmClProto::t_GmBasicStatus CharacterEquippedItemStatus::sumEquippedStatus(int jobID)
{
    // Weapons and protectors are calculated with the job's abilities and the passive skill
    // enhancement, so their share depends on jobID. The auxiliary boxes below use a calculator
    // that does not take the job.
    const ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator job(jobID);
    common::gmcl::BasicStatus total = sumStatusInBox(ITEM_BOX_TYPE_WEAPON, job);
    total += sumStatusInBox(ITEM_BOX_TYPE_PROTECTOR, job);
    const ItemAuxiliaryStatusCalculator auxiliary;
    for (const e_ItemBoxType type : kAuxiliaryBoxTypes) {
        total += sumStatusInBox(type, auxiliary);
    }
    return total.toProtocol();
}

common::gmcl::BasicStatus CharacterEquippedItemStatus::sumStatusInBox(e_ItemBoxType type,
                                                                      const ItemStatusCalculator& calculator)
{
    common::gmcl::BasicStatus total;
    const ItemBox* pBox = ItemBoxManager::getItemBox(type);
    if (pBox == nullptr) {
        return total;
    }
    for (const auto& pItem : pBox->enumItems()) {
        if (!pItem) {
            continue;
        }
        // An item without source data still counts: it goes in with a default base status and
        // category 0, along with its own status and ratios.
        const common::gmcl::BasicStatus base =
            pItem->src ? pItem->src->baseStatus : common::gmcl::BasicStatus();
        const item::category::ID category = pItem->src ? pItem->src->category : 0;
        total += calculator.calculate(base, pItem->getStatus(), pItem->coreInfo, pItem->getAuxiliaryRatio(),
                                      pItem->getPassiveSkillStatusEnhancement(), category);
    }
    return total;
}

void CharacterEquippedItemStatus::watchEquippedBoxes(const std::function<void()>& onChange)
{
    // Ends an earlier watch first, so there is one callback at a time. This has to come before the
    // assignment, because unwatching clears m_onChange.
    unwatchEquippedBoxes();
    m_onChange = onChange;
    ItemBoxManager::addEventHandler(this);
    for (const e_ItemBoxType type : kCheckItemBoxTypes) {
        // A box that does not exist yet is skipped here and picked up by onItemBoxCreated, which
        // is why the manager is watched too.
        if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
            pBox->addEventHandler(this);
        }
    }
}

void CharacterEquippedItemStatus::unwatchEquippedBoxes()
{
    // A set callback doubles as the mark that the handlers are registered, which makes repeated
    // calls and the destructor's call harmless.
    if (!m_onChange) {
        return;
    }
    m_onChange = nullptr;
    ItemBoxManager::removeEventHandler(this);
    for (const e_ItemBoxType type : kCheckItemBoxTypes) {
        if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
            pBox->removeEventHandler(this);
        }
    }
}

void CharacterEquippedItemStatus::onItemAdded(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    changed();
}

void CharacterEquippedItemStatus::onItemRemoved(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    changed();
}

void CharacterEquippedItemStatus::onItemInfoChanged(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    changed();
}

void CharacterEquippedItemStatus::onItemDetailChanged(ItemBox& /*box*/,
                                                      const std::vector<uidItemUID>& /*uids*/)
{
    changed();
}

// Only joins the new box's events, and only for the watched types. It does not report a change
// itself; the box's later item events do.
void CharacterEquippedItemStatus::onItemBoxCreated(ItemBox& box)
{
    if (isChecked(box.getItemBoxType())) {
        box.addEventHandler(this);
    }
}

void CharacterEquippedItemStatus::changed()
{
    if (m_onChange) {
        m_onChange();
    }
}

} // namespace jqv
