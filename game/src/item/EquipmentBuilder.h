/*
 * Declares the free functions that work on a DataSet, the model of one equipment edit, together
 * with the box categories and lists they share. Most take the set by reference and find their
 * input in it, so a caller fills the set's fields first and then calls. DataSet calls some of them
 * back from its event handlers: box events lead to updateInventoryCountInfo, a changed own job to
 * changeJob, and a new appearance to updateShapeInfo.
 */
#pragma once

#include "item/EquipmentBuilderDataSet.h"
#include "item/ItemBoxType.h"
#include "item/ItemUID.h"
#include "item/SkillOne.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {
// A forward declaration is enough here, because ItemList holds the items through shared pointers.
class ItemOne;
} // namespace jqv

namespace jqv::item {
class PvPEquipmentSetData;
} // namespace jqv::item

namespace jqv {

// Every box an item of the equipment screens may sit in, and the auxiliary boxes.
extern const std::vector<e_ItemBoxType> s_equipCheckBoxTypes;
// These vectors are defined in a source file, so the static initialiser of another source file
// must not read them: they may not be built yet.
extern const std::vector<e_ItemBoxType> s_auxiliaryBoxTypes;

} // namespace jqv

namespace jqv::EquipmentBuilder {

// The slot group an item is placed into.
enum class BoxCategory : std::int32_t {
    kInventory = 1,
    kWeapon = 2,
    kProtector = 3,
    kAccessory = 4,
    kAuxiliary = 5,
    kProtectorAuxiliary = 6,
    kAccessoryAuxiliary = 7,
    kShape = 8,
};

using ItemList = std::vector<std::shared_ptr<ItemOne>>;

// Registered at once; items the job cannot equip leave their boxes at once.
std::shared_ptr<DataSet> createDataSet(DataSetCategory category,
                                       const std::shared_ptr<WorkingItemInventory>& pInventory,
                                       const std::shared_ptr<ItemStatusCalculator>& pCalculator,
                                       const std::shared_ptr<sixth_sense::Workbench>& pWorkbench, int jobID);

void setupItemOrder(DataSet& set, e_ItemBoxType type);
void clearInvalidItemOrder(DataSet& set, e_ItemBoxType type);
std::uint32_t sumEquipCost(const ItemList& items);
common::gmcl::BasicStatus sumStatus(const ItemList& items, const ItemStatusCalculator& calculator);
// Reads the set and writes only through data, as the const on the set shows.
void setupPvPEquipments(const DataSet& set, item::PvPEquipmentSetData& data);
void moveToInventoryCannotEquip(DataSet& set);
void detachAllItemsInBox(DataSet& set, e_ItemBoxType type);
// Takes no DataSet. The results come back through the three references, whose types are those of
// characterStatus, sixthSenseItemStatus and sixthSenseEnhancement in DataSet.
void calcCharacterBaseStatus(int jobID, const std::shared_ptr<sixth_sense::Workbench>& pWorkbench,
                             common::gmcl::BasicStatus& status,
                             common::gmcl::BasicStatus& sixthSenseItemStatus,
                             common::gmcl::SixthSenseJobAbilityStatusEnhancement& sixthSenseEnhancement);
void updateShapeInfo(DataSet& set);
void updateCharacterStatus(DataSet& set);
void selectSkillsGroupByType(const ItemList& items, std::vector<SkillOne>& commandSkills,
                             std::vector<SkillOne>& passiveSkills);
void moveToItemBox(DataSet& set, BoxCategory category, unsigned int slot, const uidItemUID& uid);
void updatePvPBattleRecord(DataSet& set);
void updateInventoryCountInfo(DataSet& set);
void changeJob(DataSet& set, int jobID);

} // namespace jqv::EquipmentBuilder
