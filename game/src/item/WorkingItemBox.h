#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemOne.h"
#include "item/ItemStatusCalculator.h"
#include "item/ItemUID.h"
#include "item/ShallowItemInfo.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv {

// The working copy of one owned box: its infos, capacity and display order, which screens change
// freely. Boxes of one type can be linked master to slaves, and every list change then runs on the
// whole group, so a group lists the same info objects.
class WorkingItemBox : public std::enable_shared_from_this<WorkingItemBox> {
public:
    using InfoPtr = std::shared_ptr<ShallowItemInfo>;
    using Predicate = std::function<bool(const InfoPtr&)>;
    using Command = std::function<void(WorkingItemBox&)>;

    // No box holds more slots; a larger capacity from the server sizes no container beyond it.
    static constexpr std::size_t kMaxItemBoxSlots = 10000;

    WorkingItemBox(e_ItemBoxType type, unsigned capacity, unsigned maxCapacity,
                   const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    virtual ~WorkingItemBox() = default;

    virtual void resetItemStatusCalculator(const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    void calculateAllItemStatus();

    InfoPtr addItemInfoWithCreating(const ItemOne& item);
    InfoPtr pushItemInfo(const InfoPtr& pInfo);
    InfoPtr popItemInfo(const InfoPtr& pInfo);
    InfoPtr popItemInfo(const uidItemUID& uid);
    void deleteItemInfo(const ShallowItemInfo& info);
    // Removes (group-wide, in one pass over the list) the infos of these UIDs whose first listed
    // info names the owned box of that type as its parent.
    void deleteItemInfosOf(int parentBoxType, const std::vector<uidItemUID>& uids);
    InfoPtr moveItemInfoFrom(WorkingItemBox& source, const uidItemUID& uid);
    void resetItemOrder();
    void clearInvalidItemOrder();

    InfoPtr findInfo(const uidItemUID& uid) const;
    InfoPtr getItemInfoByUID(const uidItemUID& uid) const { return findInfo(uid); }
    std::shared_ptr<ItemOne> getItemOneByUID(const uidItemUID& uid) const;
    // true when an info of the item's UID and group was refreshed, false when the box lists none.
    bool updateItemInfo(const ItemOne& item);
    InfoPtr findFirstItem(const Predicate& predicate) const;
    std::vector<InfoPtr> selectItems(const Predicate& predicate) const;
    std::vector<InfoPtr> selectItems(unsigned int regionMask, unsigned int jobMask) const;

    // false when a box is missing or the types differ; true when linked (or already).
    static bool linkMasterToSlave(const std::shared_ptr<WorkingItemBox>& pMaster,
                                  const std::shared_ptr<WorkingItemBox>& pSlave);
    void unlinkFromMaster();
    void eachCommand(const Command& command, bool fromRoot);

    e_ItemBoxType getItemBoxType() const { return m_type; }
    unsigned getCapacity() const { return m_capacity; }
    unsigned getMaxCapacity() const { return m_maxCapacity; }
    void setCapacity(unsigned capacity) { m_capacity = capacity; }
    const std::vector<InfoPtr>& getInfos() const { return m_infos; }
    const std::vector<uidItemUID>& getOrder() const { return m_order; }
    void setOrder(std::vector<uidItemUID> order) { m_order = std::move(order); }
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    bool hasMaster() const { return !m_pMaster.expired(); }
    const std::shared_ptr<ItemStatusCalculator>& getCalculator() const { return m_pCalculator; }

private:
    // The listed infos of one UID in list order; a second info of a UID is rare, so only it allocates.
    struct IndexEntry {
        InfoPtr pFirst;
        std::vector<InfoPtr> later;
    };

    // Lists the info, already calculated for this box, in the whole group.
    void listInGroup(const InfoPtr& pInfo);
    void removeFromGroup(const std::vector<uidItemUID>& uids);

    e_ItemBoxType m_type;
    unsigned m_maxCapacity;
    unsigned m_capacity;
    std::vector<InfoPtr> m_infos;
    // The listed infos of each UID, so that events find an info without a walk.
    std::unordered_map<uidItemUID, IndexEntry> m_index;
    std::vector<uidItemUID> m_order;
    bool m_locked = false;
    std::shared_ptr<ItemStatusCalculator> m_pCalculator;
    std::weak_ptr<WorkingItemBox> m_pMaster;
    std::vector<std::weak_ptr<WorkingItemBox>> m_slaves;
    bool m_capacityWarned = false;
};

} // namespace jqv
