#pragma once

#include "sixth_sense/SixthSenseImpl.h"

namespace GmClProto {
class sixth_sense_bank;
class sixth_sense_group_list;
class sixth_sense_hand_bonus_table;
class sixth_sense_levels_t;
} // namespace GmClProto

// The sixth-sense model's entry points. Main thread only.
namespace jqv::sixth_sense {

// Installs a fresh, empty model in place of the previous one.
void initialize();
void terminate();
// true while a model is installed, false before `initialize` and after `terminate`.
bool isInitialized();

// These require an installed model.
ItemContainer& getItemContainer();
GroupList& getGroupList();
HandBonusTable& getHandBonusTable();
SrcCache& getSrcCache();
const std::shared_ptr<ItemContainer>& getSharedItemContainer();
const std::shared_ptr<SrcCache>& getSharedSrcCache();
const std::shared_ptr<GroupList>& getSharedGroupList();
const std::shared_ptr<HandBonusTable>& getSharedHandBonusTable();
// A region outside 0..1 logs and gives 0; so does a missing model.
ID getEquippedSixthSense(EquippedRegion region);
const FilterFunctions& getFilterFunctions();
const SortFunctions& getSortFunctions();
// Stores the equipped id of a region in the model, when one is installed.
void setEquippedSixthSense(EquippedRegion region, ID id);

// The server's notices; each does nothing without a model.
void S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(const GmClProto::sixth_sense_levels_t& levels);
void S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(const GmClProto::sixth_sense_group_list& groups);
void S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(const GmClProto::sixth_sense_hand_bonus_table& table);
void S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(const ID& id, const GmClProto::sixth_sense_bank& bank);

} // namespace jqv::sixth_sense
