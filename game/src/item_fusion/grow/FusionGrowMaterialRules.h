#pragma once

#include "item/ItemUID.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

class EquipmentBoardListSetting;
class FilterBase;
class ShallowItemInfo;
class WorkingItemInventory;

// What the grow material select asks of its base item and its selection: which listed items may be
// chosen, the marks of the base item panel, the experience the selection adds, whether the selection
// is pointless and which materials the automatic selection picks. Each rule looks the base and the
// materials up anew in the fusion boxes of the working inventory; a UID no box holds is skipped.
namespace fusion::grow {

using InfoPtr = std::shared_ptr<ShallowItemInfo>;

constexpr std::size_t kMaxMaterials = 10;

// The skill-growth mark bits the base item panel reads.
constexpr int kNativeChance = 1;
constexpr int kNativeDecided = 2;
constexpr int kDistributableChance = 4;
constexpr int kDistributableDecided = 8;

// The working entry of the UID in the fusion boxes, or null.
InfoPtr findItem(const WorkingItemInventory* pInventory, uidItemUID uid);

// The filter of the materials the player may choose: free ones, and below the level cap a skill grow
// material only when it raises a skill of the base; at the cap only those that raise one of its
// skills. Null without a base item: nothing is grey.
std::shared_ptr<FilterBase> grayScaleFilter(const InfoPtr& pBase);

// The bits 1, 2, 4 and 8; a chance bit goes when its decided bit is set.
int skillGrowMark(const WorkingItemInventory* pInventory, uidItemUID base,
                  const std::vector<uidItemUID>& selection);

// true when a selected material's rarity has a campaign experience row above 1.0, false otherwise.
bool isExpBonusMark(const WorkingItemInventory* pInventory, uidItemUID base,
                    const std::vector<uidItemUID>& selection);

// The experience the materials add with the campaign bonus, summed without overflow and kept within
// the gauge's int.
std::int32_t addedExp(const WorkingItemInventory* pInventory, const std::vector<uidItemUID>& selection);

// true when the sure skill grow materials of the selection can raise no skill of the base (or, with a
// material for a single skill kind, not every one), so the fusion would be pointless; false otherwise.
bool isSkillMaterialMeaningless(const WorkingItemInventory* pInventory, uidItemUID base,
                                const std::vector<uidItemUID>& selection);

// The shown items the automatic selection may pick, in their shown order: fresh (level 1, no
// experience), of a rarity the option flags admit, free and not selected; at the base's level cap
// only those that raise one of its skills. None without a base.
std::vector<InfoPtr> bestItemsSelect(const std::vector<InfoPtr>& shown, const InfoPtr& pBase,
                                     const std::vector<uidItemUID>& selection,
                                     const EquipmentBoardListSetting& setting);

// Candidates that carry one of the base's skills first, each group by ascending rarity; without base
// skills the order stays.
void bestItemsSort(std::vector<InfoPtr>& candidates, const InfoPtr& pBase);

} // namespace fusion::grow
} // namespace jqv
