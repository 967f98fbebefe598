/*
 * Connects the battle's item display to the item model: skill elements from the detail table, the
 * skill detail window, and the path for a dropped lot item. Element requests are tied to an owner
 * pointer, and the same pointer must be given to cancel them.
 */
#include "startup/BattleItemDisplay.h"

#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPaths.h"
#include "item/ItemSkillDetailTable.h"
#include "item/gui/EquipmentSkillDetailWindow.h"

namespace jqv {

namespace {

// The skill of the owned item with that id; a skill of the id alone when the item holds none.
std::vector<SkillOne> skillsOf(std::uint64_t itemUid, std::uint32_t skillId)
{
    // A missing box, or an item without the skill, does not end the search; the remaining boxes
    // are still tried.
    for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
        const ItemBox* pBox = ItemBoxManager::getItemBox(type);
        const std::shared_ptr<ItemOne> pItem = pBox ? pBox->getItemByUID(itemUid) : nullptr;
        if (!pItem) {
            continue;
        }
        for (const SkillOne& skill : pItem->getSkills()) {
            if (skill.skillID.getValue() == skillId) {
                return {skill};
            }
        }
    }
    // This fallback means the result holds exactly one skill in every case.
    SkillOne skill;
    skill.skillID = MultiID(skillId);
    return {skill};
}

} // namespace

void BattleItemDisplay::requestSkillElement(std::uint32_t skillId, const void* pOwner,
                                            const SkillElementCallback& callback)
{
    // The table never writes through the owner: it only tells the waiting parties apart.
    ItemSkillDetailTable::instance().request(MultiID(skillId), const_cast<void*>(pOwner),
                                             [callback](const ItemSkillDetailTable::Result& result) {
                                                 // The callback is copied into the lambda, so the
                                                 // caller's own need not outlive this call. A failed
                                                 // request, or one without a detail, never reaches
                                                 // it, so callers get no sign of failure.
                                                 if (result.success && result.detail && callback) {
                                                     callback(result.detail->element);
                                                 }
                                             });
}

void BattleItemDisplay::cancelSkillElementRequests(const void* pOwner)
{
    ItemSkillDetailTable::instance().cancel(pOwner);
}

void BattleItemDisplay::openSkillDetailWindow(std::uint64_t itemUid, std::uint32_t skillId)
{
    EquipmentSkillDetailWindow::createOrOpen(skillsOf(itemUid, skillId), true, nullptr, {});
}

std::string BattleItemDisplay::createLotItemResourcePathDrop(int number, std::uint32_t id) const
{
    return item::createLotItemResourcePathDrop(number, static_cast<int>(id));
}

} // namespace jqv
