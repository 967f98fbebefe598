#pragma once

#include "item/ItemBox.h"
#include "item/ItemBoxEventHandler.h"
#include "item/ItemBoxManageEventHandler.h"
#include "item/WorkingItemBox.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv {

class FilterBase;

// The working copy of every owned box for one editing screen. A listening inventory follows the
// owned boxes; none ever sends anything to the server.
class WorkingItemInventory : public ItemBoxEventHandler, public ItemBoxManageEventHandler {
public:
    using InfoPtr = WorkingItemBox::InfoPtr;
    using Predicate = WorkingItemBox::Predicate;

    WorkingItemInventory(const std::shared_ptr<ItemStatusCalculator>& pCalculator, bool listen);
    explicit WorkingItemInventory(const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    WorkingItemInventory(const WorkingItemInventory&) = delete;
    WorkingItemInventory& operator=(const WorkingItemInventory&) = delete;
    ~WorkingItemInventory() override;

    std::shared_ptr<WorkingItemBox> createWorkingBox(e_ItemBoxType type, unsigned int capacity,
                                                     unsigned int maxCapacity);
    std::shared_ptr<WorkingItemBox> getWorkingItemBox(e_ItemBoxType type) const;
    void deleteWorkingBox(e_ItemBoxType type);
    std::size_t countItems(const std::vector<e_ItemBoxType>& types) const;
    void selectItems(std::vector<InfoPtr>& out, const std::vector<e_ItemBoxType>& types,
                     const Predicate& predicate) const;
    // The infos of the types' boxes, in type order, that the filter accepts.
    void selectItems(std::vector<InfoPtr>& out, const std::vector<e_ItemBoxType>& types,
                     const FilterBase& filter) const;
    // The info of the UID from the first listed type whose working box lists it.
    InfoPtr findItemInfo(const std::vector<e_ItemBoxType>& types, const uidItemUID& uid) const;
    std::shared_ptr<ItemOne> findItemOne(const std::vector<e_ItemBoxType>& types,
                                         const uidItemUID& uid) const;
    void moveItemTo(const ShallowItemInfo& info, e_ItemBoxType type);
    void calculateAllItemStatus();
    void resetItemStatusCalculator(const std::shared_ptr<ItemStatusCalculator>& pCalculator);

    void updateShallowItem(const ItemBox& box, const ItemOne& item);
    void removeShallowItem(const ItemBox& box, const uidItemUID& uid);

    void onItemAdded(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemRemoved(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemInfoChanged(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemOrderChanged(ItemBox& box, const std::vector<uidItemUID>& order) override;
    void onBoxCapacityExtended(ItemBox& box, unsigned capacity) override;
    void onItemBoxCreated(ItemBox& box) override;

private:
    void fill(ItemBox& box);
    void updateAll(ItemBox& box, const std::vector<uidItemUID>& uids);

    std::vector<std::shared_ptr<WorkingItemBox>> m_boxes;
    std::shared_ptr<ItemStatusCalculator> m_pCalculator;
};

} // namespace jqv
