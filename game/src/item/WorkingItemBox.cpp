/*
 * Keeps one box's item infos in a list, a UID index and a display order, and carries list changes
 * to every box linked with it. Adding and pushing end in listInGroup, popping and deleting in
 * removeFromGroup; both change list and index together through eachCommand, which starts at the
 * topmost master. The order holds UIDs, with 0 for an empty slot, and adding or removing leaves it
 * alone until resetItemOrder or clearInvalidItemOrder is called. Popping zeroes an info's
 * workingBoxType, and pushItemInfo refuses an info that still carries this box's type.
 */
#include "item/WorkingItemBox.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"

#include <algorithm>
#include <unordered_set>

namespace jqv {

namespace {

// A null calculator is replaced by a default one, so m_pCalculator is never null and is
// dereferenced without a test.
std::shared_ptr<ItemStatusCalculator> orDefault(const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    return pCalculator ? pCalculator : std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
}

void logFailure(const char* text)
{
    debug::logAssertFailure(text);
    log::push(log::Item, log::Error, "%s", text);
}

} // namespace

WorkingItemBox::WorkingItemBox(e_ItemBoxType type, unsigned capacity, unsigned maxCapacity,
                               const std::shared_ptr<ItemStatusCalculator>& pCalculator)
    : m_type(type), m_maxCapacity(maxCapacity), m_capacity(capacity), m_pCalculator(orDefault(pCalculator))
{
}

void WorkingItemBox::resetItemStatusCalculator(const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    // A slave lists the same info objects as its master, so recalculating them here would change
    // the master's values too.
    if (hasMaster()) {
        return;
    }
    m_pCalculator = orDefault(pCalculator);
    calculateAllItemStatus();
}

void WorkingItemBox::calculateAllItemStatus()
{
    for (const InfoPtr& pInfo : m_infos) {
        pInfo->calculateStatus(*m_pCalculator);
    }
}

WorkingItemBox::InfoPtr WorkingItemBox::addItemInfoWithCreating(const ItemOne& item)
{
    // The new info is calculated with this box's calculator once, as it is made.
    auto pInfo = std::make_shared<ShallowItemInfo>(item, m_type, *m_pCalculator);
    listInGroup(pInfo);
    return pInfo;
}

WorkingItemBox::InfoPtr WorkingItemBox::pushItemInfo(const InfoPtr& pInfo)
{
    if (!pInfo) {
        debug::logAssertFailure("null pointer");
        return nullptr;
    }
    if (pInfo->workingBoxType == m_type) {
        logFailure("It has inserted in the same container.");
        return nullptr;
    }
    pInfo->workingBoxType = m_type;
    pInfo->calculateStatus(*m_pCalculator);
    listInGroup(pInfo);
    return pInfo;
}

// List and index grow in the same step, which keeps them in agreement. Of two infos with UID 7,
// the first stays pFirst and the second goes to later, so findInfo keeps returning the first.
void WorkingItemBox::listInGroup(const InfoPtr& pInfo)
{
    eachCommand(
        [&pInfo](WorkingItemBox& box) {
            box.m_infos.push_back(pInfo);
            IndexEntry& entry = box.m_index[pInfo->uid];
            if (entry.pFirst) {
                entry.later.push_back(pInfo);
            } else {
                entry.pFirst = pInfo;
            }
        },
        false);
}

WorkingItemBox::InfoPtr WorkingItemBox::popItemInfo(const InfoPtr& pInfo)
{
    if (!pInfo) {
        debug::logAssertFailure("null pointer");
        return nullptr;
    }
    if (pInfo->workingBoxType != m_type) {
        logFailure("Such item information does not exist.");
        return nullptr;
    }
    pInfo->workingBoxType = 0;
    removeFromGroup({pInfo->uid});
    return pInfo;
}

WorkingItemBox::InfoPtr WorkingItemBox::popItemInfo(const uidItemUID& uid)
{
    if (uid == 0) {
        debug::logAssertFailure("invalid uid");
        return nullptr;
    }
    // This local pointer keeps the info alive after the group has dropped it.
    InfoPtr pInfo = findInfo(uid);
    if (!pInfo) {
        return nullptr;
    }
    pInfo->workingBoxType = 0;
    removeFromGroup({uid});
    return pInfo;
}

void WorkingItemBox::deleteItemInfo(const ShallowItemInfo& info)
{
    popItemInfo(info.uid);
}

void WorkingItemBox::deleteItemInfosOf(int parentBoxType, const std::vector<uidItemUID>& uids)
{
    std::vector<uidItemUID> listed;
    listed.reserve(uids.size());
    for (const uidItemUID uid : uids) {
        // Only the first info of a UID is tested against the parent type, but removal goes by UID
        // and takes its later infos along. A UID given twice is erased once and then simply not
        // found.
        const auto found = uid != 0 ? m_index.find(uid) : m_index.end();
        ShallowItemInfo* pInfo = found != m_index.end() ? found->second.pFirst.get() : nullptr;
        if (pInfo != nullptr && pInfo->parentBoxType == parentBoxType) {
            pInfo->workingBoxType = 0;
            listed.push_back(uid);
        }
    }
    if (!listed.empty()) {
        removeFromGroup(listed);
    }
}

WorkingItemBox::InfoPtr WorkingItemBox::moveItemInfoFrom(WorkingItemBox& source, const uidItemUID& uid)
{
    // Only unlinked boxes and masters move infos.
    if (hasMaster() || source.hasMaster()) {
        return nullptr;
    }
    // Popping comes first because it zeroes workingBoxType; without that, pushItemInfo would
    // refuse an info coming from a box of the same type.
    const InfoPtr pInfo = source.popItemInfo(uid);
    return pInfo ? pushItemInfo(pInfo) : nullptr;
}

void WorkingItemBox::resetItemOrder()
{
    eachCommand(
        [](WorkingItemBox& box) {
            const std::size_t n = box.m_infos.size();
            std::size_t found = 0;
            // Counts the infos whose UID already has a slot. If even one of the n has none, the
            // first n slots are rewritten in list order below.
            for (const InfoPtr& pInfo : box.m_infos) {
                found += std::find(box.m_order.begin(), box.m_order.end(), pInfo->uid) != box.m_order.end()
                             ? 1
                             : 0;
            }
            std::size_t capacity = box.m_capacity;
            if (capacity > kMaxItemBoxSlots) {
                if (!box.m_capacityWarned) {
                    log::push(log::Item, log::Warning, "[WORKING BOX] box %d capacity %u taken as %zu",
                              static_cast<int>(box.m_type), box.m_capacity, kMaxItemBoxSlots);
                    box.m_capacityWarned = true;
                }
                capacity = kMaxItemBoxSlots;
            }
            // Every info gets a slot even when the list outgrows the capacity: 30 infos in a box
            // of 20 give 30 slots, while 5 infos give 20. Added slots hold 0.
            box.m_order.resize(std::max(n, capacity), 0);
            if (found == n) {
                return;
            }
            for (std::size_t i = 0; i < n; ++i) {
                box.m_order[i] = box.m_infos[i]->uid;
            }
        },
        false);
}

void WorkingItemBox::clearInvalidItemOrder()
{
    eachCommand(
        [](WorkingItemBox& box) {
            for (uidItemUID& uid : box.m_order) {
                // The slot is zeroed, not erased, so the other items keep their places: 7, 9, 8
                // becomes 7, 0, 8 once 9 is no longer listed.
                if (uid != 0 && !box.findInfo(uid)) {
                    uid = 0;
                }
            }
        },
        false);
}

WorkingItemBox::InfoPtr WorkingItemBox::findInfo(const uidItemUID& uid) const
{
    const auto found = m_index.find(uid);
    return found != m_index.end() ? found->second.pFirst : nullptr;
}

std::shared_ptr<ItemOne> WorkingItemBox::getItemOneByUID(const uidItemUID& uid) const
{
    const InfoPtr pInfo = findInfo(uid);
    return pInfo ? pInfo->getItemOne() : nullptr;
}

bool WorkingItemBox::updateItemInfo(const ItemOne& item)
{
    const auto found = m_index.find(item.getItemUID());
    if (found == m_index.end()) {
        return false;
    }
    const auto groupID = static_cast<std::int32_t>(item.getGroupID());
    ShallowItemInfo* pInfo = found->second.pFirst.get();
    // The group must match as well as the UID. With infos of groups 3 and 5 under one UID, an item
    // of group 5 refreshes the second, and one of group 6 returns false.
    if (pInfo->groupID != groupID) {
        const auto& later = found->second.later;
        const auto match = std::find_if(later.begin(), later.end(), [groupID](const InfoPtr& pLater) {
            return pLater->groupID == groupID;
        });
        if (match == later.end()) {
            return false;
        }
        pInfo = match->get();
    }
    pInfo->updateInfo(item, *m_pCalculator);
    return true;
}

WorkingItemBox::InfoPtr WorkingItemBox::findFirstItem(const Predicate& predicate) const
{
    // Without a predicate only the front slot counts, so an empty one gives null even if later
    // slots are filled.
    if (!predicate) {
        return m_order.empty() ? nullptr : findInfo(m_order.front());
    }
    for (const uidItemUID uid : m_order) {
        // An empty or stale slot reaches the predicate as null, so the predicate must cope with
        // that; accepting it ends the search with a null result.
        InfoPtr pInfo = uid != 0 ? findInfo(uid) : nullptr;
        if (predicate(pInfo)) {
            return pInfo;
        }
    }
    return nullptr;
}

std::vector<WorkingItemBox::InfoPtr> WorkingItemBox::selectItems(const Predicate& predicate) const
{
    std::vector<InfoPtr> selected;
    for (const InfoPtr& pInfo : m_infos) {
        if (!predicate || predicate(pInfo)) {
            selected.push_back(pInfo);
        }
    }
    return selected;
}

std::vector<WorkingItemBox::InfoPtr> WorkingItemBox::selectItems(unsigned int regionMask,
                                                                 unsigned int jobMask) const
{
    // Both masks must match, and a mask of 0 selects nothing. Region 3 has the bit 8, so a
    // regionMask of 12 accepts it and 4 does not. The range test stands before the shift because
    // shifting a 32-bit value by 32 or more is undefined.
    return selectItems([regionMask, jobMask](const InfoPtr& pInfo) {
        // A region of 32 or more has no bit in any mask.
        const bool region = pInfo->equipRegion < 32U && ((1U << pInfo->equipRegion) & regionMask) != 0;
        return region && (pInfo->jobMask & jobMask) != 0;
    });
}

bool WorkingItemBox::linkMasterToSlave(const std::shared_ptr<WorkingItemBox>& pMaster,
                                       const std::shared_ptr<WorkingItemBox>& pSlave)
{
    if (!pMaster || !pSlave || pMaster->m_type != pSlave->m_type) {
        return false;
    }
    for (const auto& pLinked : pMaster->m_slaves) {
        if (pLinked.lock() == pSlave) {
            return true;
        }
    }
    // The slave must have no master while the copy runs, or eachCommand would climb to the root
    // and run it there. This way it starts at the slave and also reaches the slave's own slaves;
    // m_pMaster is set afterwards.
    pSlave->unlinkFromMaster();
    pMaster->m_slaves.push_back(pSlave);
    const WorkingItemBox& master = *pMaster;
    pSlave->eachCommand(
        [&master](WorkingItemBox& box) {
            box.m_maxCapacity = master.m_maxCapacity;
            box.m_capacity = master.m_capacity;
            box.m_infos = master.m_infos;
            box.m_index = master.m_index;
            box.m_order = master.m_order;
            box.m_locked = master.m_locked;
            box.m_pCalculator = master.m_pCalculator;
        },
        false);
    pSlave->m_pMaster = pMaster;
    return true;
}

// Drops only the link: the box keeps its copied list, order and calculator, and still shares the
// info objects with its former group.
void WorkingItemBox::unlinkFromMaster()
{
    if (const std::shared_ptr<WorkingItemBox> pMaster = m_pMaster.lock()) {
        auto& slaves = pMaster->m_slaves;
        slaves.erase(std::remove_if(slaves.begin(), slaves.end(),
                                    [this](const std::weak_ptr<WorkingItemBox>& pSlave) {
                                        return pSlave.lock().get() == this;
                                    }),
                     slaves.end());
    }
    m_pMaster.reset();
}

// Each box runs the command before its slaves do. The recursive calls pass true; with false, every
// slave would climb back to the root and the calls would never end.
void WorkingItemBox::eachCommand(const Command& command, bool fromRoot)
{
    if (!fromRoot && hasMaster()) {
        std::shared_ptr<WorkingItemBox> pRoot = m_pMaster.lock();
        while (std::shared_ptr<WorkingItemBox> pUp = pRoot->m_pMaster.lock()) {
            pRoot = pUp;
        }
        pRoot->eachCommand(command, true);
        return;
    }
    command(*this);
    for (const auto& pWeak : m_slaves) {
        if (const std::shared_ptr<WorkingItemBox> pSlave = pWeak.lock()) {
            pSlave->eachCommand(command, true);
        }
    }
}

void WorkingItemBox::removeFromGroup(const std::vector<uidItemUID>& uids)
{
    std::unordered_set<uidItemUID> removed;
    eachCommand(
        [&uids, &removed](WorkingItemBox& box) {
            for (const uidItemUID uid : uids) {
                box.m_index.erase(uid);
            }
            // Every listed info is indexed, so an empty index means the whole list goes.
            if (box.m_index.empty()) {
                box.m_infos.clear();
                return;
            }
            // Filled by the first box that still has infos, then reused for the rest of the group.
            if (removed.empty()) {
                removed.insert(uids.begin(), uids.end());
            }
            box.m_infos.erase(
                std::remove_if(box.m_infos.begin(), box.m_infos.end(),
                               [&removed](const InfoPtr& pInfo) { return removed.count(pInfo->uid) != 0; }),
                box.m_infos.end());
        },
        false);
}

} // namespace jqv
