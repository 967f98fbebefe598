#pragma once

#include "item/ItemUID.h"

#include "protocol/item_fusion_garage/fav_set.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class WorkingItemBox;
class WorkingItemInventory;

// One favourite equipment set: its slot on the server, name, job and the items of its six lists.
class FavoriteSet {
public:
    // The protocol's maximum of ids in one list.
    static constexpr std::size_t kMaxItems = 50;
    static constexpr std::int32_t kEmptySlot = -2;

    static const FavoriteSet s_empty;

    FavoriteSet() = default;
    FavoriteSet(const FavoriteSet&) = default;
    FavoriteSet& operator=(const FavoriteSet&) = default;
    explicit FavoriteSet(const GmClProto::fav_set& set);
    virtual ~FavoriteSet() = default;

    // true for the unset set (slot -2).
    bool empty() const { return slot == kEmptySlot; }
    // Fills the set from the equipped working boxes: the weapons in weapon order brought to the weapon
    // box's capacity, the other lists without zero ids. false, with the set unchanged, without the
    // inventory, for job -1 or when an equipped box is missing.
    bool setup(unsigned int slotNumber, const std::shared_ptr<WorkingItemInventory>& pInventory, int jobID,
               const std::string& setName);
    // Refreshes the item lists from the working boxes (a missing box gives an empty list), keeping slot,
    // name, job and shapes.
    void setItem(const std::shared_ptr<WorkingItemInventory>& pInventory);
    // Writes every id, zero ids included; false, with the record untouched, for a set without a job.
    bool toProtocol(GmClProto::fav_set& record) const;
    GmClProto::fav_set toProtocol() const;
    // true when any of the six lists holds the id.
    bool equal(const uidItemUID& uid) const;
    // Slot, name and job, then the weapons in order and the other lists by length and membership.
    bool operator==(const FavoriteSet& other) const;
    bool operator!=(const FavoriteSet& other) const { return !(*this == other); }

    std::int32_t slot = kEmptySlot;
    std::string name;
    // -1 is no job.
    std::int32_t job = -1;
    std::vector<uidItemUID> weapons;
    std::vector<uidItemUID> auxiliaries;
    std::vector<uidItemUID> auxiliariesForProtectors;
    std::vector<uidItemUID> auxiliariesForAccessories;
    std::vector<uidItemUID> shapes;
    std::vector<uidItemUID> protectors;
};

// The weapon box's order cut or padded with zero ids to the box's capacity.
std::vector<uidItemUID> weaponsAtCapacity(const WorkingItemBox& weapons);

} // namespace jqv
