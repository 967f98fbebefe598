/*
 * Builds and updates a character's equipment working set: which items sit in which box, the status
 * they add up to, the look they give and the job that limits them. createDataSet makes the set and
 * runs changeJob before updateShapeInfo. Moving items does not by itself recompute the look or the
 * totals here; updateShapeInfo and updateCharacterStatus read the boxes again when called. Changes
 * of job, PvP record and inventory count are announced through the set's raise functions.
 */
#include "item/EquipmentBuilder.h"

#include "base/logging/Log.h"
#include "character/OwnManager.h"
#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemElement.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemRules.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/port/EquipmentJobsPort.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item/port/JobAbilityStatusPort.h"
#include "item/pvp/PvPEquipmentSetData.h"
#include "item/status/SixthSenseJobAbilityStatusCalculator.h"
#include "item/status/StatusCalculator.h"

#include <map>

namespace jqv {

// moveToItemBox searches these boxes in this order for a UID and stops at the first that holds it.
const std::vector<e_ItemBoxType> s_equipCheckBoxTypes = {ITEM_BOX_TYPE_INVENTORY,
                                                         ITEM_BOX_TYPE_WEAPON,
                                                         ITEM_BOX_TYPE_PROTECTOR,
                                                         ITEM_BOX_TYPE_AUXILIARY,
                                                         ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
                                                         ITEM_BOX_TYPE_ACCESSORY_AUXILIARY,
                                                         ITEM_BOX_TYPE_SHAPE,
                                                         ITEM_BOX_TYPE_UNNAMED};
const std::vector<e_ItemBoxType> s_auxiliaryBoxTypes = {
    ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};

} // namespace jqv

namespace jqv::EquipmentBuilder {

using common::gmcl::BasicStatus;
using common::gmcl::SixthSenseJobAbilityStatusEnhancement;

namespace {

constexpr int kSiteLayerEquipment = 1;
constexpr int kSiteLayerShape = 2;
constexpr int kJobBits = 32;

struct BoxCategoryInfo {
    e_ItemBoxType type;
    // The box's order is a slot order.
    bool slotted;
};

// Protectors and accessories share one box. Only the weapon box and the three auxiliary boxes are
// slotted, so moveToItemBox writes an order only for those.
const std::map<BoxCategory, BoxCategoryInfo>& boxCategoryTable()
{
    static const std::map<BoxCategory, BoxCategoryInfo> kTable = {
        {BoxCategory::kInventory, {ITEM_BOX_TYPE_INVENTORY, false}},
        {BoxCategory::kWeapon, {ITEM_BOX_TYPE_WEAPON, true}},
        {BoxCategory::kProtector, {ITEM_BOX_TYPE_PROTECTOR, false}},
        {BoxCategory::kAccessory, {ITEM_BOX_TYPE_PROTECTOR, false}},
        {BoxCategory::kAuxiliary, {ITEM_BOX_TYPE_AUXILIARY, true}},
        {BoxCategory::kProtectorAuxiliary, {ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, true}},
        {BoxCategory::kAccessoryAuxiliary, {ITEM_BOX_TYPE_ACCESSORY_AUXILIARY, true}},
        {BoxCategory::kShape, {ITEM_BOX_TYPE_SHAPE, false}},
    };
    return kTable;
}

std::shared_ptr<WorkingItemBox> boxOf(const DataSet& set, e_ItemBoxType type)
{
    return set.inventory ? set.inventory->getWorkingItemBox(type) : nullptr;
}

// A job below 0 or of 32 or more has no bit, so it can equip nothing.
std::uint32_t jobBitOf(int jobID)
{
    // The range is tested before the shift, since shifting a 32-bit value by a negative count or
    // by 32 or more is undefined. Job 5 gives 1 << 5 = 32.
    return jobID >= 0 && jobID < kJobBits ? (std::uint32_t{1} << static_cast<unsigned>(jobID)) : 0;
}

ItemList itemsOf(const WorkingItemInventory& inventory, const std::vector<e_ItemBoxType>& types)
{
    std::vector<WorkingItemInventory::InfoPtr> infos;
    inventory.selectItems(infos, types, [](const WorkingItemInventory::InfoPtr&) { return true; });
    return item::toItemOneArray(infos);
}

// The item's models as the avatar's site builder takes them.
std::vector<AvatarSiteModel> siteModelsOf(const ItemOne& item)
{
    std::vector<AvatarSiteModel> models;
    models.reserve(item.models.size());
    for (const ItemModel& model : item.models) {
        models.push_back(AvatarSiteModel{static_cast<PSID>(model.siteID), model.shapeID});
    }
    return models;
}

void withMotionObject(ShapeInfo& shape, int motionObject)
{
    shape.setShapeInfo(shape.getSex().getID(), motionObject, shape.getSkinColor().getID(),
                       shape.getHairColor().getID(), shape.getEyeColor().getID(), shape.getBody().getID(),
                       shape.getHair().getID(), shape.getHair2().getID(), shape.getEye().getID(),
                       shape.getEye2().getID(), shape.getScale());
}

} // namespace

std::shared_ptr<DataSet> createDataSet(DataSetCategory category,
                                       const std::shared_ptr<WorkingItemInventory>& pInventory,
                                       const std::shared_ptr<ItemStatusCalculator>& pCalculator,
                                       const std::shared_ptr<sixth_sense::Workbench>& pWorkbench, int jobID)
{
    auto pSet = std::make_shared<DataSet>(category, pInventory, pCalculator, pWorkbench, jobID);
    pSet->registerEvent();
    if (OwnManager::isInitialized()) {
        // Taken before updateShapeInfo, which reads the sex from it and writes the sites and
        // motion object into it.
        pSet->shapeInfo = OwnManager::getInstance()->getShapeInfo();
    }
    // Run before updateShapeInfo, because it can move out weapons and protectors that the job
    // cannot wear, and the look must not include them.
    changeJob(*pSet, jobID);
    updateShapeInfo(*pSet);
    updatePvPBattleRecord(*pSet);
    return pSet;
}

void setupItemOrder(DataSet& set, e_ItemBoxType type)
{
    if (const auto pBox = boxOf(set, type)) {
        pBox->resetItemOrder();
    }
}

void clearInvalidItemOrder(DataSet& set, e_ItemBoxType type)
{
    if (const auto pBox = boxOf(set, type)) {
        pBox->clearInvalidItemOrder();
    }
}

std::uint32_t sumEquipCost(const ItemList& items)
{
    std::uint32_t total = 0;
    for (const auto& pItem : items) {
        total += pItem ? pItem->getEquipCost() : 0;
    }
    return total;
}

BasicStatus sumStatus(const ItemList& items, const ItemStatusCalculator& calculator)
{
    BasicStatus total;
    for (const auto& pItem : items) {
        if (!pItem) {
            continue;
        }
        // An item without source data still counts: it is calculated from a default base status
        // and category 0.
        const BasicStatus base = pItem->src ? pItem->src->baseStatus : BasicStatus();
        const item::category::ID category = pItem->src ? pItem->src->category : 0;
        total += calculator.calculate(base, pItem->getStatus(), pItem->coreInfo, pItem->getAuxiliaryRatio(),
                                      pItem->getPassiveSkillStatusEnhancement(), category);
    }
    return total;
}

void setupPvPEquipments(const DataSet& set, item::PvPEquipmentSetData& data)
{
    const auto pWeapons = boxOf(set, ITEM_BOX_TYPE_WEAPON);
    item::PvPItemBox* pBox = data.getItemBox(ITEM_BOX_TYPE_WEAPON);
    if (pWeapons && pBox != nullptr) {
        // The order is reset in the set's own box, even though the set is const here, and then
        // copied to the PvP data.
        pWeapons->resetItemOrder();
        pBox->m_uids = pWeapons->getOrder();
    }
    data.m_jobID = set.jobID;
}

void moveToInventoryCannotEquip(DataSet& set)
{
    if (!set.inventory) {
        return;
    }
    // A job without a bit gives 0 here, and any mask & 0 is 0, so all weapons and protectors move
    // out. For job 3 the bit is 8: an item with mask 5 moves out, one with mask 12 stays.
    const std::uint32_t bit = jobBitOf(set.jobID);
    for (const e_ItemBoxType type : {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR}) {
        const auto pBox = set.inventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        const auto infos = pBox->selectItems(
            [bit](const WorkingItemInventory::InfoPtr& pInfo) { return (pInfo->jobMask & bit) == 0; });
        for (const auto& pInfo : infos) {
            set.inventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_INVENTORY);
        }
        pBox->clearInvalidItemOrder();
    }
}

void detachAllItemsInBox(DataSet& set, e_ItemBoxType type)
{
    const auto pBox = boxOf(set, type);
    if (!pBox) {
        return;
    }
    // The order keeps its length and only its UIDs become 0, so the number of slots stays: three
    // slots become {0, 0, 0}.
    pBox->setOrder(std::vector<uidItemUID>(pBox->getOrder().size(), uidItemUID(0)));
    // A copy of the list, because the moves below take items out of the box while the loop runs.
    const std::vector<WorkingItemInventory::InfoPtr> infos = pBox->getInfos();
    for (const auto& pInfo : infos) {
        set.inventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_INVENTORY);
    }
}

// Computes the character's status without equipment: the job's base status, the job ability and
// sixth sense enhancements on it, then the sixth sense item's status. The three outputs are
// overwritten, so values left from an earlier call do not add up.
void calcCharacterBaseStatus(int jobID, const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                             BasicStatus& status, BasicStatus& sixthSenseItemStatus,
                             SixthSenseJobAbilityStatusEnhancement& sixthSenseEnhancement)
{
    const std::uint64_t cuid = OwnManager::isInitialized() ? OwnManager::getInstance()->getLoginCUID() : 0;
    const common::gmcl::JobAbilityStatusEnhancement job =
        FeaturePorts::get<JobAbilityStatusPort>().calcCharacterStatusEnhancement(cuid, jobID);
    sixthSenseItemStatus = BasicStatus();
    SixthSenseJobAbilityStatusEnhancement combined;
    const EquipmentSixthSensePort& sixthSense = FeaturePorts::get<EquipmentSixthSensePort>();
    if (pWorkbench && sixthSense.isEnabled(*pWorkbench)) {
        for (const EquipmentSixthSensePort::Entry& entry : sixthSense.listEntries(*pWorkbench)) {
            // Each result is the input of the next call, so the entries of the enabled workbench
            // combine whether they are equipped or not.
            combined = common::gmcl::SixthSenseJobAbilityStatusCalculator::calcEnhancement(combined,
                                                                                           entry.enhancement);
            if (entry.equipped && entry.itemStatus) {
                // Only an equipped entry with an item status counts, and a later one replaces an
                // earlier one.
                sixthSenseItemStatus = *entry.itemStatus;
            }
        }
    }
    sixthSenseEnhancement = combined;
    const std::optional<EquipmentJobRecord> record = FeaturePorts::get<EquipmentJobsPort>().findJob(jobID);
    const BasicStatus base = record ? record->baseStatus : BasicStatus();
    common::gmcl::CharacterStatusParameter parameter;
    parameter.jobAbilityEnhancement = job;
    parameter.sixthSenseJobAbilityEnhancement = combined;
    status = common::gmcl::StatusCalculator::calcCharacterStatus(base, parameter);
    // Added after calcCharacterStatus, so the enhancements do not act on the sixth sense item's
    // status.
    status += sixthSenseItemStatus;
}

void updateShapeInfo(DataSet& set)
{
    // The builder is refilled from nothing each time, so the models of items taken off since the
    // last call are gone.
    set.siteBuilder.clear();
    int motionObject = 0;
    if (const auto pWeapons = boxOf(set, ITEM_BOX_TYPE_WEAPON)) {
        // Only one weapon shapes the look: the first whose ItemOne exists. It also picks the
        // motion object, by the sex in shapeInfo; without a weapon that stays 0.
        const auto pFirst = pWeapons->findFirstItem([](const WorkingItemInventory::InfoPtr& pInfo) {
            return pInfo && pInfo->getItemOne() != nullptr;
        });
        if (const auto pItem = pFirst ? pFirst->getItemOne() : nullptr) {
            set.siteBuilder.set(kSiteLayerEquipment, siteModelsOf(*pItem));
            motionObject = static_cast<int>(set.shapeInfo.isSexMale() ? pItem->maleMotionObjectID
                                                                      : pItem->femaleMotionObjectID);
        }
    }
    if (const auto pProtectors = boxOf(set, ITEM_BOX_TYPE_PROTECTOR)) {
        for (const auto& pInfo : pProtectors->getInfos()) {
            if (const auto pItem = pInfo->getItemOne()) {
                set.siteBuilder.set(kSiteLayerEquipment, siteModelsOf(*pItem));
            }
        }
    }
    if (const auto pShapes = boxOf(set, ITEM_BOX_TYPE_SHAPE)) {
        for (const auto& pInfo : pShapes->getInfos()) {
            if (const auto pItem = pInfo->getItemOne()) {
                set.siteBuilder.set(kSiteLayerShape, siteModelsOf(*pItem));
            }
        }
    }
    set.shapeInfo.assignSites(set.siteBuilder.toSites());
    withMotionObject(set.shapeInfo, motionObject);
}

void updateCharacterStatus(DataSet& set)
{
    // Writes characterStatus afresh, so the sums added below cannot build up over repeated calls.
    calcCharacterBaseStatus(set.jobID, set.workbench, set.characterStatus, set.sixthSenseItemStatus,
                            set.sixthSenseEnhancement);
    if (!set.inventory) {
        set.element = item::selectHighestPriorityElement(set.characterStatus, {});
        return;
    }
    const ItemList equipped = itemsOf(*set.inventory, {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR});
    if (set.calculator) {
        set.characterStatus += sumStatus(equipped, *set.calculator);
    } else {
        set.characterStatus += sumStatus(equipped, ItemPassiveSkillEnhancementStatusCalculator());
    }
    set.characterStatus +=
        sumStatus(itemsOf(*set.inventory, s_auxiliaryBoxTypes), ItemAuxiliaryStatusCalculator());
    std::vector<ItemElementType> elements;
    if (const auto pWeapons = set.inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)) {
        // Elements are listed in the order of the weapon slots, and a UID that finds no item adds
        // none.
        for (const uidItemUID& uid : pWeapons->getOrder()) {
            if (const auto pItem = pWeapons->getItemOneByUID(uid)) {
                elements.push_back(static_cast<ItemElementType>(pItem->getElement()));
            }
        }
    }
    // Comes last because the choice reads the full characterStatus, equipment and auxiliary items
    // included.
    set.element = item::selectHighestPriorityElement(set.characterStatus, elements);
}

// Appends to both lists without clearing them, item by item, native skills first, then
// distributable, then rewritable. A skill of another type is left out: an item with types 1, 3 and
// 2 adds one skill to each list and drops the third.
void selectSkillsGroupByType(const ItemList& items, std::vector<SkillOne>& commandSkills,
                             std::vector<SkillOne>& passiveSkills)
{
    constexpr std::int32_t kCommandSkill = 1;
    constexpr std::int32_t kPassiveSkill = 3;
    for (const auto& pItem : items) {
        if (!pItem) {
            continue;
        }
        for (const auto* pSkills :
             {&pItem->getNativeSkills(), &pItem->getDistributableSkills(), &pItem->getRewritableSkills()}) {
            for (const SkillOne& skill : *pSkills) {
                if (skill.skillType == kCommandSkill) {
                    commandSkills.push_back(skill);
                } else if (skill.skillType == kPassiveSkill) {
                    passiveSkills.push_back(skill);
                }
            }
        }
    }
}

// Moves the item with this UID into the category's box and, for a slotted box, writes the UID into
// the slot. Nothing happens for an unknown category, a missing box or a UID found in none of the
// searched boxes.
void moveToItemBox(DataSet& set, BoxCategory category, unsigned int slot, const uidItemUID& uid)
{
    const auto found = boxCategoryTable().find(category);
    if (found == boxCategoryTable().end() || !set.inventory) {
        return;
    }
    const auto pTarget = set.inventory->getWorkingItemBox(found->second.type);
    if (!pTarget) {
        return;
    }
    WorkingItemInventory::InfoPtr pInfo;
    for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
        const auto pBox = set.inventory->getWorkingItemBox(type);
        if ((pInfo = pBox ? pBox->getItemInfoByUID(uid) : nullptr)) {
            break;
        }
    }
    if (!pInfo) {
        return;
    }
    set.inventory->moveItemTo(*pInfo, found->second.type);
    if (!found->second.slotted) {
        return;
    }
    std::vector<uidItemUID> order = pTarget->getOrder();
    // slot counts from 0: an order of 3 accepts 0 to 2. For a larger slot the item has already
    // moved, and only the writing of the slot is skipped.
    if (slot >= order.size()) {
        log::push(log::Item, log::Error, "[EquipmentBuilder] slot %u is outside the order of box %d.", slot,
                  static_cast<int>(found->second.type));
        return;
    }
    order[slot] = uid;
    pTarget->setOrder(std::move(order));
}

void updatePvPBattleRecord(DataSet& set)
{
    std::shared_ptr<character::PvPBattleRecord> pRecord =
        OwnManager::isInitialized() ? OwnManager::getInstance()->getPvPBattleRecord() : nullptr;
    // Compares the pointers, so a change inside the same record raises nothing. When OwnManager is
    // not initialised the record becomes null, which is itself announced if one was held before.
    if (pRecord == set.pvpBattleRecord) {
        return;
    }
    set.pvpBattleRecord = std::move(pRecord);
    set.raisePvPBattleRecordChanged(set.pvpBattleRecord);
}

void updateInventoryCountInfo(DataSet& set)
{
    if (!set.inventory) {
        return;
    }
    const item::InventoryCountInfo info(*set.inventory);
    // Listeners hear of a change in either number: going from 40 of 100 to 41 of 100 raises the
    // event, a second call with 41 of 100 does not.
    if (info.getCount() == set.inventoryCountInfo.getCount() &&
        info.getCapacity() == set.inventoryCountInfo.getCapacity()) {
        return;
    }
    set.inventoryCountInfo = info;
    set.raiseInventoryCountChanged(info);
}

// Order matters: the job is stored first because moveToInventoryCannotEquip reads it, and the
// calculator gets it before the item statuses are recalculated. The event comes last, after the
// items have been moved and the workbench has visited its inventory.
void changeJob(DataSet& set, int jobID)
{
    set.jobID = jobID;
    if (auto* pCalculator =
            dynamic_cast<ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator*>(set.calculator.get())) {
        pCalculator->setJobID(jobID);
        if (set.inventory) {
            set.inventory->calculateAllItemStatus();
        }
    }
    moveToInventoryCannotEquip(set);
    if (set.workbench) {
        FeaturePorts::get<EquipmentSixthSensePort>().visitItemInventory(*set.workbench);
    }
    set.raiseJobChanged(jobID);
}

} // namespace jqv::EquipmentBuilder
