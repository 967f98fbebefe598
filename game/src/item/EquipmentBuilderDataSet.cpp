/*
 * Ties a DataSet to the events that make it stale. registerEvent attaches the set to the existing
 * boxes, the box manager and the own character, and unregisterEvent undoes this; isRegistered
 * keeps the two paired. Box events refresh the inventory count, while events of the own character
 * refresh the job, the appearance or the PvP record through the EquipmentBuilder functions.
 */
#include "item/EquipmentBuilderDataSet.h"

#include "character/OwnManager.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemStatusCalculator.h"
#include "item/WorkingItemInventory.h"

namespace jqv::EquipmentBuilder {

// Only stores its arguments; no event arrives until registerEvent is called.
DataSet::DataSet(DataSetCategory category, std::shared_ptr<WorkingItemInventory> pInventory,
                 std::shared_ptr<ItemStatusCalculator> pCalculator,
                 std::shared_ptr<sixth_sense::Workbench> pWorkbench, int jobID)
    : category(category), inventory(std::move(pInventory)), calculator(std::move(pCalculator)),
      workbench(std::move(pWorkbench)), jobID(jobID)
{
}

DataSet::~DataSet()
{
    // The boxes and managers hold a plain pointer to this set, so it must be detached before its
    // memory goes.
    unregisterEvent();
}

void DataSet::onItemAdded(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    // The count is refreshed for the whole set, so neither the box nor the uids matter.
    updateInventoryCountInfo(*this);
}

void DataSet::onItemRemoved(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    updateInventoryCountInfo(*this);
}

void DataSet::onBoxCapacityExtended(ItemBox& /*box*/, unsigned /*capacity*/)
{
    updateInventoryCountInfo(*this);
}

void DataSet::onItemBoxCreated(ItemBox& box)
{
    // A box made after registerEvent was missed by its loop; without this, its item changes would
    // go unnoticed.
    box.addEventHandler(this);
}

void DataSet::registerEvent()
{
    // A second call must not attach the same handlers twice.
    if (isRegistered) {
        return;
    }
    for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
        if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
            pBox->addEventHandler(this);
        }
    }
    ItemBoxManager::addEventHandler(this);
    if (OwnManager::isInitialized()) {
        auto& own = OwnManager::getInstance()->event;
        // Only a kNormal set follows the job of the own character; a kPvP set keeps its own jobID
        // when that changes.
        if (category == DataSetCategory::kNormal) {
            own.addEventListener(OwnManager::UpdatePlayerParam, this,
                                 [this](engine::Ref*) { onOwnParameters(); });
        }
        own.addEventListener(OwnManager::UpdateShapeInfo, this, [this](engine::Ref*) { onOwnShape(); });
        own.addEventListener(OwnManager::UpdatePvPBattleRecord, this,
                             [this](engine::Ref*) { updatePvPBattleRecord(*this); });
    }
    isRegistered = true;
}

void DataSet::unregisterEvent()
{
    if (!isRegistered) {
        return;
    }
    isRegistered = false;
    // Either manager may be gone before the set is, so each is asked for before it is used.
    if (ItemBoxManager::isInitialized()) {
        removeFromBoxes();
    }
    if (OwnManager::isInitialized()) {
        auto& own = OwnManager::getInstance()->event;
        own.removeEventListener(OwnManager::UpdatePlayerParam, this);
        own.removeEventListener(OwnManager::UpdateShapeInfo, this);
        own.removeEventListener(OwnManager::UpdatePvPBattleRecord, this);
    }
}

void DataSet::removeFromBoxes()
{
    for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
        if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
            pBox->removeEventHandler(this);
        }
    }
    ItemBoxManager::removeEventHandler(this);
}

void DataSet::onOwnParameters()
{
    const int ownJob = OwnManager::getInstance()->getPlayerParam().getJobID();
    // The event may come without a job change, so equal jobs end here and changeJob is spared.
    if (ownJob != jobID) {
        changeJob(*this, ownJob);
    }
}

void DataSet::onOwnShape()
{
    // The set's copy must be replaced first, because updateShapeInfo gets nothing but the set.
    shapeInfo = OwnManager::getInstance()->getShapeInfo();
    updateShapeInfo(*this);
}

} // namespace jqv::EquipmentBuilder
