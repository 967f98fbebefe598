#pragma once

#include "item/ItemUID.h"

#include "protocol/item_fusion_garage/item_list.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Ref;
}

namespace jqv {
class EquipmentBoardOne;
class ShallowItemInfo;
} // namespace jqv

// What the grow and extend material selects share around their lists and requests.
namespace jqv::fusion {

// The mask with the bit of the item's equip region; 0 for a region of 32 or more.
std::uint32_t regionMask(const ShallowItemInfo& item);

// The board a board list's callback carries; null for anything else.
std::shared_ptr<EquipmentBoardOne> boardOf(engine::Ref* pObject);

GmClProto::item_list toItemList(const std::vector<uidItemUID>& uids);

// The own character's job id, 0 before the character exists.
std::int32_t ownJob();

bool isOwnFlagStanding(int flag);

} // namespace jqv::fusion
