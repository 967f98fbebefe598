/*
 * Carries one favourite equipment set between three forms: the protocol record, the six id lists
 * of the class and the player's working boxes. A set is filled either from a received record by
 * the constructor or from the boxes by `setup` and `setItem`, and it goes out again through
 * `toProtocol`. The weapon list is positional and keeps zero ids for empty places, while the lists
 * read from the other boxes drop them. That difference runs through the comparison as well, which
 * takes weapons in order and the other lists as members.
 */
#include "item/favorite/FavoriteSet.h"

#include "item/ItemRules.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"

#include <algorithm>

namespace jqv {
namespace {

// Ids beyond `FavoriteSet::kMaxItems` are dropped from the end, so a received list of 53 ids keeps
// its first 50.
std::vector<uidItemUID> readList(const GmClProto::fav_items& list)
{
    std::vector<uidItemUID> ids;
    item::copyUID(list, ids);
    if (ids.size() > FavoriteSet::kMaxItems) {
        ids.resize(FavoriteSet::kMaxItems);
    }
    return ids;
}

// Nothing is shortened on the way out: the record gets as many ids as the member holds.
GmClProto::fav_items writeList(const std::vector<uidItemUID>& ids)
{
    GmClProto::fav_items list;
    item::copyUID(ids, list, {});
    return list;
}

// Every id of `other` stands in `mine` and the lengths agree; the order does not count.
bool sameMembers(const std::vector<uidItemUID>& mine, const std::vector<uidItemUID>& other)
{
    return mine.size() == other.size() && std::all_of(other.begin(), other.end(), [&mine](uidItemUID uid) {
               return std::find(mine.begin(), mine.end(), uid) != mine.end();
           });
}

// A missing box gives an empty list. Null entries and zero ids are skipped, so an index in the
// result is not a slot of the box.
std::vector<uidItemUID> idsOf(const std::shared_ptr<WorkingItemBox>& pBox)
{
    std::vector<uidItemUID> ids;
    if (!pBox) {
        return ids;
    }
    for (const auto& pInfo : pBox->getInfos()) {
        if (pInfo && pInfo->uid != 0) {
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

// Keeps the member defaults, slot -2 and job -1, so `empty()` is true for it and the checked
// `toProtocol` refuses it.
const FavoriteSet FavoriteSet::s_empty;

// With a capacity of 5, an order of 3 ids gets two zero ids appended and an order of 6 loses its
// last one. `kMaxItemBoxSlots` bounds the length whatever capacity the box reports.
std::vector<uidItemUID> weaponsAtCapacity(const WorkingItemBox& weapons)
{
    std::vector<uidItemUID> ids = weapons.getOrder();
    ids.resize(std::min<std::size_t>(weapons.getCapacity(), WorkingItemBox::kMaxItemBoxSlots), 0);
    return ids;
}

// The casts mirror those of `toProtocol`: slot -2 travels as index 4294967294 and comes back as
// -2, and job -1 does the same. The record's `items` are the protectors.
FavoriteSet::FavoriteSet(const GmClProto::fav_set& set)
    : slot(static_cast<std::int32_t>(set.index)), name(set.name.begin(), set.name.end()),
      job(static_cast<std::int32_t>(set.job)), weapons(readList(set.weapons)),
      auxiliaries(readList(set.auxiliaries)),
      auxiliariesForProtectors(readList(set.auxiliaries_for_protectors)),
      auxiliariesForAccessories(readList(set.auxiliaries_for_accessories)), shapes(readList(set.shapes)),
      protectors(readList(set.items))
{
}

bool FavoriteSet::setup(unsigned int slotNumber, const std::shared_ptr<WorkingItemInventory>& pInventory,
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
    // All six boxes are fetched and checked before the first member is written; this is what
    // leaves the set unchanged on failure.
    if (!pWeapons || !pProtectors || !pAuxiliaries || !pProtectorAuxiliaries || !pAccessoryAuxiliaries ||
        !pShapes) {
        return false;
    }
    slot = static_cast<std::int32_t>(slotNumber);
    job = jobID;
    name = setName;
    weapons = weaponsAtCapacity(*pWeapons);
    protectors = idsOf(pProtectors);
    auxiliaries = idsOf(pAuxiliaries);
    auxiliariesForProtectors = idsOf(pProtectorAuxiliaries);
    auxiliariesForAccessories = idsOf(pAccessoryAuxiliaries);
    shapes = idsOf(pShapes);
    return true;
}

void FavoriteSet::setItem(const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    if (!pInventory) {
        return;
    }
    // Emptied first, so that the former weapons do not remain when there is no weapon box.
    weapons.clear();
    if (const auto pWeapons = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)) {
        weapons = weaponsAtCapacity(*pWeapons);
    }
    protectors = idsOf(pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR));
    auxiliaries = idsOf(pInventory->getWorkingItemBox(ITEM_BOX_TYPE_AUXILIARY));
    auxiliariesForProtectors = idsOf(pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR_AUXILIARY));
    auxiliariesForAccessories = idsOf(pInventory->getWorkingItemBox(ITEM_BOX_TYPE_ACCESSORY_AUXILIARY));
}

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
    set.index = static_cast<std::uint32_t>(slot);
    // Passed as a C string, so the record gets the name up to its first zero character.
    set.name = name.c_str();
    set.job = static_cast<std::uint32_t>(job);
    set.items = writeList(protectors);
    set.weapons = writeList(weapons);
    set.auxiliaries = writeList(auxiliaries);
    set.shapes = writeList(shapes);
    set.auxiliaries_for_protectors = writeList(auxiliariesForProtectors);
    set.auxiliaries_for_accessories = writeList(auxiliariesForAccessories);
    return set;
}

// An id of 0 can match too, because the weapon list may be padded with zero ids.
bool FavoriteSet::equal(const uidItemUID& uid) const
{
    return holds(protectors, uid) || holds(weapons, uid) || holds(auxiliaries, uid) || holds(shapes, uid) ||
           holds(auxiliariesForProtectors, uid) || holds(auxiliariesForAccessories, uid);
}

// Weapons {5, 7} and {7, 5} differ, since the place matters there; the same two lists as
// protectors are equal.
bool FavoriteSet::operator==(const FavoriteSet& other) const
{
    return slot == other.slot && name == other.name && job == other.job && weapons == other.weapons &&
           sameMembers(protectors, other.protectors) && sameMembers(auxiliaries, other.auxiliaries) &&
           sameMembers(shapes, other.shapes) &&
           sameMembers(auxiliariesForProtectors, other.auxiliariesForProtectors) &&
           sameMembers(auxiliariesForAccessories, other.auxiliariesForAccessories);
}

} // namespace jqv
