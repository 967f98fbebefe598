#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "character/PvPBattleRecord.h"
#include "field_avatar/AvatarSiteBuilder.h"
#include "field_avatar/ShapeInfo.h"
#include "item/ItemBoxEventHandler.h"
#include "item/ItemBoxManageEventHandler.h"
#include "item/equipment/icon/InventoryCountInfo.h"
#include "item/status/BasicStatus.h"
#include "item/status/SixthSenseJobAbilityStatusEnhancement.h"
#include "quest/port/ItemElementType.h"

#include <memory>

namespace jqv {
class ItemStatusCalculator;
class WorkingItemInventory;
namespace sixth_sense {
class Workbench;
}
} // namespace jqv

namespace jqv::EquipmentBuilder {

enum class DataSetCategory : std::int32_t {
    kNormal = 0,
    kPvP = 1,
};

// The working model of one equipment edit: the working boxes it edits and what the screen shows
// of them. It listens to the owned boxes for the inventory fill and to the own character for its
// job, appearance and PvP record; the rest is recomputed when the screen asks.
class DataSet : public ItemBoxEventHandler, public ItemBoxManageEventHandler {
public:
    using JobChangedDelegate = event::Delegate<void(int)>;
    using InventoryCountChangedDelegate = event::Delegate<void(const item::InventoryCountInfo&)>;
    using PvPBattleRecordChangedDelegate =
        event::Delegate<void(const std::shared_ptr<character::PvPBattleRecord>&)>;

    DataSet(DataSetCategory category, std::shared_ptr<WorkingItemInventory> pInventory,
            std::shared_ptr<ItemStatusCalculator> pCalculator,
            std::shared_ptr<sixth_sense::Workbench> pWorkbench, int jobID);
    ~DataSet() override;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    void onItemAdded(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemRemoved(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onBoxCapacityExtended(ItemBox& box, unsigned capacity) override;
    void onItemBoxCreated(ItemBox& box) override;

    // Listens to every owned box, the box manager and the own character; nothing when registered.
    void registerEvent();
    void unregisterEvent();

    void raiseJobChanged(int jobID) { m_jobChanged(jobID); }
    void raiseInventoryCountChanged(const item::InventoryCountInfo& info) { m_inventoryCountChanged(info); }
    void raisePvPBattleRecordChanged(const std::shared_ptr<character::PvPBattleRecord>& pRecord)
    {
        m_pvpBattleRecordChanged(pRecord);
    }

    const DataSetCategory category;
    std::shared_ptr<WorkingItemInventory> inventory;
    std::shared_ptr<ItemStatusCalculator> calculator;
    std::shared_ptr<sixth_sense::Workbench> workbench;
    item::InventoryCountInfo inventoryCountInfo;
    ShapeInfo shapeInfo;
    AvatarSiteBuilder siteBuilder;
    int jobID;
    std::shared_ptr<character::PvPBattleRecord> pvpBattleRecord;
    ItemElementType element = ItemElementType::kNeutral;
    common::gmcl::SixthSenseJobAbilityStatusEnhancement sixthSenseEnhancement;
    common::gmcl::BasicStatus sixthSenseItemStatus;
    common::gmcl::BasicStatus characterStatus;

private:
    JobChangedDelegate m_jobChanged;
    InventoryCountChangedDelegate m_inventoryCountChanged;
    PvPBattleRecordChangedDelegate m_pvpBattleRecordChanged;

public:
    event::Event<JobChangedDelegate> jobChanged{m_jobChanged};
    event::Event<InventoryCountChangedDelegate> inventoryCountChanged{m_inventoryCountChanged};
    event::Event<PvPBattleRecordChangedDelegate> pvpBattleRecordChanged{m_pvpBattleRecordChanged};
    bool isRegistered = false;

private:
    void onOwnParameters();
    void onOwnShape();
    void removeFromBoxes();
};

} // namespace jqv::EquipmentBuilder
