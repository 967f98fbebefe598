#pragma once

#include "item/ItemUID.h"

#include "protocol/item_fusion_garage/fav_set.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class WorkingItemInventory;

// One favourite equipment set: its slot, name, job and the items of its six lists.
class FavoriteSet {
public:
    // The protocol's maximum of ids in one list.
    static constexpr std::size_t kMaxItems = 50;

    static const FavoriteSet s_empty;

    FavoriteSet() = default;
    explicit FavoriteSet(const GmClProto::fav_set& set);

    // Takes the lists of a received set, each cut at the protocol's maximum.
    void setup(const GmClProto::fav_set& set);
    // Fills the set from the equipped working boxes: the weapons in weapon order brought to the weapon
    // box's capacity (at most the protocol's maximum), the other lists without empty ids. false, with
    // the set unchanged, without the inventory, for job -1 or when an equipped box is missing.
    bool setup(std::uint32_t slotNumber, const std::shared_ptr<WorkingItemInventory>& pInventory, int jobID,
               const std::string& setName);
    GmClProto::fav_set toProtocol() const;
    // false, with the record untouched, for a set without a job.
    bool toProtocol(GmClProto::fav_set& record) const;
    // true when any of the six lists holds the id, false otherwise.
    bool equal(const uidItemUID& uid) const;
    // Slot, name and job, then the weapons in order and the other lists regardless of order.
    bool operator==(const FavoriteSet& other) const;
    bool operator!=(const FavoriteSet& other) const { return !(*this == other); }

    std::uint32_t slot = 0;
    std::string name;
    // -1 is no job.
    std::int32_t job = -1;
    std::vector<uidItemUID> items;
    std::vector<uidItemUID> weapons;
    std::vector<uidItemUID> auxiliaries;
    std::vector<uidItemUID> shapes;
    std::vector<uidItemUID> auxiliariesForProtectors;
    std::vector<uidItemUID> auxiliariesForAccessories;
};

} // namespace jqv
