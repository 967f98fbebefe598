/*
 * Converts a favourite set between the protocol record, the working inventory and its own lists of
 * item ids, cutting each list to kMaxItems on the way. Weapons are positional, so their order and
 * their 0 places are kept. The other lists count as unordered, which is why they are gathered from
 * the boxes without gaps and compared by members alone.
 */
#include "item/port/FavoriteSet.h"

#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"

#include <algorithm>

namespace jqv {
namespace {

std::vector<uidItemUID> readList(const GmClProto::fav_items& list)
{
    std::vector<uidItemUID> ids;
    for (const auto& uid : list.get()) {
        if (ids.size() == FavoriteSet::kMaxItems) {
            break;
        }
        ids.push_back(toItemUID(uid));
    }
    return ids;
}

GmClProto::fav_items writeList(const std::vector<uidItemUID>& ids)
{
    GmClProto::fav_items list;
    for (std::size_t at = 0; at < ids.size() && at < FavoriteSet::kMaxItems; ++at) {
        // An id of 0 is written like the others, which keeps the weapons after an empty place at
        // their positions.
        list.add(toProtocolItemUID(ids[at]));
    }
    return list;
}

// Takes copies because it sorts them. Duplicates count: 7, 5 equals 5, 7, but 5, 5, 7 does not.
bool sameMembers(std::vector<uidItemUID> a, std::vector<uidItemUID> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Skips null entries and uid 0, so the ids close up: a box with uids 4, 0, 9 gives 4, 9.
std::vector<uidItemUID> idsOf(const WorkingItemBox& box)
{
    std::vector<uidItemUID> ids;
    for (const auto& pInfo : box.getInfos()) {
        if (pInfo && pInfo->uid != 0 && ids.size() < FavoriteSet::kMaxItems) {
            ids.push_back(pInfo->uid);
        }
    }
    return ids;
}

bool holds(const std::vector<uidItemUID>& ids, const uidItemUID& uid)
{
    return std::find(ids.begin(), ids.end(), uid) != ids.end();
}

} // namespace

const FavoriteSet FavoriteSet::s_empty;

FavoriteSet::FavoriteSet(const GmClProto::fav_set& set)
{
    setup(set);
}

void FavoriteSet::setup(const GmClProto::fav_set& set)
{
    slot = set.index;
    name = std::string(set.name.begin(), set.name.end());
    job = static_cast<std::int32_t>(set.job);
    items = readList(set.items);
    weapons = readList(set.weapons);
    auxiliaries = readList(set.auxiliaries);
    shapes = readList(set.shapes);
    auxiliariesForProtectors = readList(set.auxiliaries_for_protectors);
    auxiliariesForAccessories = readList(set.auxiliaries_for_accessories);
}

bool FavoriteSet::setup(std::uint32_t slotNumber, const std::shared_ptr<WorkingItemInventory>& pInventory,
                        int jobID, const std::string& setName)
{
    if (!pInventory || jobID == -1) {
        return false;
    }
    const auto pWeapons = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
    const auto pProtectors = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR);
    const auto pAuxiliaries = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_AUXILIARY);
    const auto pProtectorAuxiliaries = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR_AUXILIARY);
    const auto pAccessoryAuxiliaries = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_ACCESSORY_AUXILIARY);
    const auto pShapes = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_SHAPE);
    // One missing box refuses the whole set. The checks come before the first assignment, so a
    // false return leaves the set as it was.
    if (!pWeapons || !pProtectors || !pAuxiliaries || !pProtectorAuxiliaries || !pAccessoryAuxiliaries ||
        !pShapes) {
        return false;
    }
    slot = slotNumber;
    job = jobID;
    name = setName;
    weapons = pWeapons->getOrder();
    // Pads with 0 or cuts to the box's capacity: with capacity 4, and kMaxItems no smaller, an
    // order of 8, 3 becomes 8, 3, 0, 0.
    weapons.resize(std::min<std::size_t>(pWeapons->getCapacity(), kMaxItems), 0);
    items = idsOf(*pProtectors);
    auxiliaries = idsOf(*pAuxiliaries);
    auxiliariesForProtectors = idsOf(*pProtectorAuxiliaries);
    auxiliariesForAccessories = idsOf(*pAccessoryAuxiliaries);
    shapes = idsOf(*pShapes);
    return true;
}

// Leaves the record untouched when the set has no job; the overload that returns the record makes
// no such check.
bool FavoriteSet::toProtocol(GmClProto::fav_set& record) const
{
    if (job == -1) {
        return false;
    }
    record = toProtocol();
    return true;
}

GmClProto::fav_set FavoriteSet::toProtocol() const
{
    GmClProto::fav_set set;
    set.index = slot;
    set.name = name.c_str();
    // A job of -1 becomes 4294967295 in this cast, and the cast to signed in setup gives -1 again.
    set.job = static_cast<std::uint32_t>(job);
    set.items = writeList(items);
    set.weapons = writeList(weapons);
    set.auxiliaries = writeList(auxiliaries);
    set.shapes = writeList(shapes);
    set.auxiliaries_for_protectors = writeList(auxiliariesForProtectors);
    set.auxiliaries_for_accessories = writeList(auxiliariesForAccessories);
    return set;
}

bool FavoriteSet::equal(const uidItemUID& uid) const
{
    return holds(items, uid) || holds(weapons, uid) || holds(auxiliaries, uid) || holds(shapes, uid) ||
           holds(auxiliariesForProtectors, uid) || holds(auxiliariesForAccessories, uid);
}

bool FavoriteSet::operator==(const FavoriteSet& other) const
{
    // Weapons 8, 3 and 3, 8 make two sets differ, while the same swap among the items leaves them
    // equal.
    return slot == other.slot && name == other.name && job == other.job && weapons == other.weapons &&
           sameMembers(items, other.items) && sameMembers(auxiliaries, other.auxiliaries) &&
           sameMembers(shapes, other.shapes) &&
           sameMembers(auxiliariesForProtectors, other.auxiliariesForProtectors) &&
           sameMembers(auxiliariesForAccessories, other.auxiliariesForAccessories);
}

} // namespace jqv
