/*
 * Small conversions and lookups for the material selects, with an empty, null, zero or false
 * result where the input or the own character is missing.
 */
#include "item_fusion/FusionSelectParts.h"

#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardOne.h"

namespace jqv::fusion {
namespace {

constexpr std::uint32_t kRegionBits = 32;

using BoardCapsule = CCCapsule<std::shared_ptr<EquipmentBoardOne>>;

} // namespace

std::uint32_t regionMask(const ShallowItemInfo& item)
{
    // Shifting a 32-bit value by 32 or more is undefined in C++, hence the range check first.
    // Region 3 gives 8, and region 31 gives the top bit.
    return item.equipRegion < kRegionBits ? 1U << item.equipRegion : 0U;
}

std::shared_ptr<EquipmentBoardOne> boardOf(engine::Ref* pObject)
{
    // `dynamic_cast` gives null for a null object as well as for another type, so both end in the
    // null result.
    const auto* pCapsule = dynamic_cast<BoardCapsule*>(pObject);
    return pCapsule ? pCapsule->getValue() : nullptr;
}

GmClProto::item_list toItemList(const std::vector<uidItemUID>& uids)
{
    GmClProto::item_list list;
    // Adds one entry per uid in the given order, without dropping duplicates.
    for (const uidItemUID uid : uids) {
        list.add(toProtocolItemUID(uid));
    }
    return list;
}

std::int32_t ownJob()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getJobID() : 0;
}

bool isOwnFlagStanding(int flag)
{
    const OwnManager* pOwn = OwnManager::isInitialized() ? OwnManager::getInstance() : nullptr;
    return pOwn != nullptr && pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(flag));
}

} // namespace jqv::fusion
