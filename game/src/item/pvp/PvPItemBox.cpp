/*
 * Keeps a box of a PvP set as bare UIDs and resolves them to owned items on demand. Both totals
 * call `enumItems` afresh, so they follow the current contents of the owned boxes, and a UID whose
 * item isn't found adds nothing.
 */
#include "item/pvp/PvPItemBox.h"

#include "base/debug/AssertLog.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ItemStatusCalculator.h"

#include <algorithm>
#include <limits>

namespace jqv::item {

using common::gmcl::BasicStatus;

// The right side is clamped before adding, since a huge 64-bit value could otherwise wrap the sum.
// 4294967290 plus 10 gives 4294967295.
std::uint32_t addSaturated(std::uint32_t lhs, std::uint64_t rhs)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::min(kMax, std::uint64_t{lhs} + std::min(kMax, rhs)));
}

PvPItemBox::PvPItemBox(e_ItemBoxType boxType, std::vector<uidItemUID> uids)
    : m_boxType(boxType), m_uids(std::move(uids))
{
}

bool PvPItemBox::exists(const uidItemUID& uid) const
{
    return std::find(m_uids.begin(), m_uids.end(), uid) != m_uids.end();
}

bool PvPItemBox::changeItem(unsigned int index, const uidItemUID& uid)
{
    if (index >= m_uids.size()) {
        debug::logAssertFailure("[PvPEquipmentSet] Out of range, uids.");
        return false;
    }
    m_uids[index] = uid;
    return true;
}

std::vector<std::shared_ptr<ItemOne>> PvPItemBox::enumItems() const
{
    std::vector<std::shared_ptr<ItemOne>> items;
    items.reserve(m_uids.size());
    for (const uidItemUID& uid : m_uids) {
        std::shared_ptr<ItemOne> pFound;
        // Boxes are searched in the order of the list, and the first one holding the UID wins.
        for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
            const ItemBox* pBox = ItemBoxManager::getItemBox(type);
            if (pBox == nullptr) {
                continue;
            }
            pFound = pBox->getItemByUID(uid);
            if (pFound) {
                break;
            }
        }
        // A miss is pushed as null, so that entry i still belongs to `m_uids[i]`; callers must
        // check for it.
        items.push_back(std::move(pFound));
    }
    return items;
}

std::uint32_t PvPItemBox::getTotalEquipCost() const
{
    std::uint32_t total = 0;
    for (const auto& pItem : enumItems()) {
        if (pItem) {
            total = addSaturated(total, pItem->getEquipCost());
        }
    }
    return total;
}

BasicStatus PvPItemBox::getTotalStatus(const ItemStatusCalculator& calculator) const
{
    BasicStatus total;
    for (const auto& pItem : enumItems()) {
        if (!pItem) {
            continue;
        }
        // An item without source data still counts, with a zero base status and category 0.
        const BasicStatus base = pItem->src ? pItem->src->baseStatus : BasicStatus();
        const category::ID category = pItem->src ? pItem->src->category : 0;
        total += calculator.calculate(base, pItem->getStatus(), pItem->coreInfo, pItem->getAuxiliaryRatio(),
                                      pItem->getPassiveSkillStatusEnhancement(), category);
    }
    return total;
}

} // namespace jqv::item
