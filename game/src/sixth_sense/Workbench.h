#pragma once

#include "sixth_sense/List.h"
#include "sixth_sense/ScheduledUpdate.h"
#include "sixth_sense/WorkbenchFlags.h"

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/signals2/connection.hpp>

namespace jqv {
class ItemOne;
class WorkingItemInventory;
} // namespace jqv

namespace jqv::sixth_sense {

class GroupList;
class HandBonusTable;
class ItemContainer;
class SrcCache;

// The editing state that the sixth-sense views of one equip region share. Its per-frame step
// raises the change event once with every flag gathered since the last frame. It shares the model
// parts it reads, so that a relogin or the game's end, which drop the model, leave them to it.
class Workbench : public std::enable_shared_from_this<Workbench> {
public:
    using Flags = std::unordered_set<WorkbenchFlags, WorkbenchFlagsHasher>;
    using ChangeDelegate = event::Delegate<void(Workbench&, const Flags&)>;

    // Every part is required.
    static std::shared_ptr<Workbench>
    create(std::shared_ptr<WorkingItemInventory> pInventory, const ID& equipped, EquippedRegion region,
           std::shared_ptr<ItemContainer> pContainer, std::shared_ptr<SrcCache> pCache,
           std::shared_ptr<GroupList> pGroups, std::shared_ptr<HandBonusTable> pHandBonuses,
           const std::string& listName);
    virtual ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // Refused for a non-zero id the container does not know.
    void setEquippedSixthSense(const ID& id);
    void setSelectedGroupID(const GroupID& group);
    // These three do nothing, with a Warning line, before the list arrives.
    void setFilter(const std::shared_ptr<FilterFunction>& pFilter);
    void setSort(const std::shared_ptr<SortFunction>& pSort);
    void setSortMode(ListSetting::Sort::Mode mode);
    void setItemInventory(const std::shared_ptr<WorkingItemInventory>& pInventory);
    void visitItemInventory();
    void verifyEquippedSixthSense();
    void setupAdditionalFilterFunction();
    void updateFlags(WorkbenchFlags flag);
    void updateFlags(std::initializer_list<WorkbenchFlags> flags);
    void update(float delta);

    const std::shared_ptr<List>& getList() const { return m_pList; }
    const std::vector<std::shared_ptr<ItemOne>>& getHeldItems() const { return m_heldItems; }
    ID getEquippedSixthSense() const { return m_equipped; }
    EquippedRegion getRegion() const { return m_region; }
    const GroupID& getSelectedGroupID() const { return m_selectedGroup; }
    Rarity getRarity() const { return m_rarity; }
    Element getElement() const { return m_element; }
    Hand getHand() const { return m_hand; }
    bool isReleased() const { return m_released; }
    void setReleased(bool released) { m_released = released; }
    const MultiID& getMusicId() const { return m_musicId; }
    ItemContainer& getItemContainer() const { return *m_pContainer; }
    SrcCache& getSrcCache() const { return *m_pCache; }
    GroupList& getGroupList() const { return *m_pGroups; }
    HandBonusTable& getHandBonusTable() const { return *m_pHandBonuses; }

    // Whether the sixth senses count for the status; its creator sets it.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Slots take the workbench and the flags that changed.
    event::Event<ChangeDelegate> onChanged{m_changed};

private:
    Workbench(std::shared_ptr<WorkingItemInventory> pInventory, EquippedRegion region,
              std::shared_ptr<ItemContainer> pContainer, std::shared_ptr<SrcCache> pCache,
              std::shared_ptr<GroupList> pGroups, std::shared_ptr<HandBonusTable> pHandBonuses);

    void onList(std::shared_ptr<List> pList);
    bool hasList(const char* pSetter) const;

    static constexpr std::size_t kInitialBuckets = 10;

    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::shared_ptr<ItemContainer> m_pContainer;
    std::shared_ptr<SrcCache> m_pCache;
    std::shared_ptr<GroupList> m_pGroups;
    std::shared_ptr<HandBonusTable> m_pHandBonuses;
    std::shared_ptr<List> m_pList;
    boost::signals2::scoped_connection m_itemSetChanges;
    ChangeDelegate m_changed;
    Flags m_pending;
    std::vector<std::shared_ptr<ItemOne>> m_heldItems;
    ID m_equipped = 0;
    EquippedRegion m_region;
    GroupID m_selectedGroup;
    Rarity m_rarity = 0;
    Element m_element = 0;
    Hand m_hand = 0;
    bool m_released = true;
    MultiID m_musicId;
    std::unique_ptr<ScheduledUpdate> m_pUpdate;
    bool m_enabled = false;
};

} // namespace jqv::sixth_sense
