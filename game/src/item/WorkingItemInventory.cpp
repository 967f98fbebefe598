/*
 * Maintains one working box per item box type and, when listening, keeps them in step with the
 * owned boxes. The constructor creates the boxes, fills them and registers for events, and the
 * destructor takes the registrations back. Added and changed items both run through updateAll to
 * updateShallowItem, which refreshes an info or creates it. Since an info can be moved to another
 * working box, updates and removals search all boxes, not just the one of the event's type.
 */
#include "item/WorkingItemInventory.h"

#include "item/FilterBase.h"

#include "base/logging/Log.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"

#include <algorithm>

namespace jqv {

WorkingItemInventory::WorkingItemInventory(const std::shared_ptr<ItemStatusCalculator>& pCalculator,
                                           bool listen)
{
    // The calculator has to be set first, because createWorkingBox hands m_pCalculator to each box
    // it makes.
    resetItemStatusCalculator(pCalculator);
    for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
        ItemBox* pBox = ItemBoxManager::getItemBox(type);
        createWorkingBox(type, pBox->getCapacity(), pBox->getMaxCapacity());
        if (listen) {
            fill(*pBox);
            pBox->addEventHandler(this);
        }
    }
    if (listen) {
        ItemBoxManager::addEventHandler(this);
    }
}

WorkingItemInventory::WorkingItemInventory(const std::shared_ptr<ItemStatusCalculator>& pCalculator)
    : WorkingItemInventory(pCalculator, true)
{
}

WorkingItemInventory::~WorkingItemInventory()
{
    // The owned boxes and their manager were given this object's raw pointer, so it must be
    // withdrawn while they exist; after the manager has shut down they are not touched.
    if (!ItemBoxManager::isInitialized()) {
        return;
    }
    ItemBoxManager::removeEventHandler(this);
    for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
        ItemBoxManager::getItemBox(type)->removeEventHandler(this);
    }
}

std::shared_ptr<WorkingItemBox>
WorkingItemInventory::createWorkingBox(e_ItemBoxType type, unsigned int capacity, unsigned int maxCapacity)
{
    // An existing box is returned as it is and the capacities passed in are ignored, which keeps
    // one box per type.
    if (std::shared_ptr<WorkingItemBox> pBox = getWorkingItemBox(type)) {
        return pBox;
    }
    m_boxes.push_back(std::make_shared<WorkingItemBox>(type, capacity, maxCapacity, m_pCalculator));
    return m_boxes.back();
}

std::shared_ptr<WorkingItemBox> WorkingItemInventory::getWorkingItemBox(e_ItemBoxType type) const
{
    for (const auto& pBox : m_boxes) {
        if (pBox->getItemBoxType() == type) {
            return pBox;
        }
    }
    return nullptr;
}

void WorkingItemInventory::deleteWorkingBox(e_ItemBoxType type)
{
    m_boxes.erase(std::remove_if(m_boxes.begin(), m_boxes.end(),
                                 [type](const auto& pBox) { return pBox->getItemBoxType() == type; }),
                  m_boxes.end());
}

std::size_t WorkingItemInventory::countItems(const std::vector<e_ItemBoxType>& types) const
{
    std::size_t count = 0;
    // A type without a box adds nothing, and a type listed twice counts twice: boxes of 3 and 4
    // infos asked for as first, second, first give 10.
    for (const e_ItemBoxType type : types) {
        if (const auto pBox = getWorkingItemBox(type)) {
            count += pBox->getInfos().size();
        }
    }
    return count;
}

void WorkingItemInventory::selectItems(std::vector<InfoPtr>& out, const std::vector<e_ItemBoxType>& types,
                                       const Predicate& predicate) const
{
    // Earlier contents of out are lost, even when no type has a box.
    out.clear();
    for (const e_ItemBoxType type : types) {
        if (const auto pBox = getWorkingItemBox(type)) {
            const std::vector<InfoPtr> selected = pBox->selectItems(predicate);
            out.insert(out.end(), selected.begin(), selected.end());
        }
    }
}

void WorkingItemInventory::selectItems(std::vector<InfoPtr>& out, const std::vector<e_ItemBoxType>& types,
                                       const FilterBase& filter) const
{
    // The lambda refers to the filter instead of copying it, which suffices because the predicate
    // is used only during this call.
    selectItems(out, types, [&filter](const InfoPtr& pInfo) { return filter(pInfo); });
}

WorkingItemInventory::InfoPtr WorkingItemInventory::findItemInfo(const std::vector<e_ItemBoxType>& types,
                                                                 const uidItemUID& uid) const
{
    for (const e_ItemBoxType type : types) {
        if (const auto pBox = getWorkingItemBox(type)) {
            if (InfoPtr pInfo = pBox->findInfo(uid)) {
                return pInfo;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<ItemOne> WorkingItemInventory::findItemOne(const std::vector<e_ItemBoxType>& types,
                                                           const uidItemUID& uid) const
{
    const InfoPtr pInfo = findItemInfo(types, uid);
    return pInfo ? pInfo->getItemOne() : nullptr;
}

void WorkingItemInventory::moveItemTo(const ShallowItemInfo& info, e_ItemBoxType type)
{
    if (info.uid == 0) {
        return;
    }
    const auto pSource = getWorkingItemBox(static_cast<e_ItemBoxType>(info.workingBoxType));
    const auto pTarget = getWorkingItemBox(type);
    if (!pSource || !pTarget) {
        return;
    }
    // A box linked to a master makes this fail, and the info then stays where it was. A move
    // within one type succeeds and puts the info at the end of the list.
    const bool moved = pTarget->moveItemInfoFrom(*pSource, info.uid) != nullptr;
    log::push(log::Item, log::Debug, "move to item. result %s.", moved ? "OK" : "NG");
}

void WorkingItemInventory::calculateAllItemStatus()
{
    for (const auto& pBox : m_boxes) {
        pBox->calculateAllItemStatus();
    }
}

void WorkingItemInventory::resetItemStatusCalculator(const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    // The default is made here, not left to the boxes, so that they share one calculator instead
    // of each creating its own.
    m_pCalculator =
        pCalculator ? pCalculator : std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    for (const auto& pBox : m_boxes) {
        pBox->resetItemStatusCalculator(m_pCalculator);
    }
}

void WorkingItemInventory::updateShallowItem(const ItemBox& box, const ItemOne& item)
{
    // An item whose info was moved from box A to box B is found and refreshed in B. Looking only
    // in A would create a second info for it there.
    for (const auto& pBox : m_boxes) {
        if (pBox->updateItemInfo(item)) {
            return;
        }
    }
    if (const auto pBox = getWorkingItemBox(box.getItemBoxType())) {
        pBox->addItemInfoWithCreating(item);
    }
}

void WorkingItemInventory::removeShallowItem(const ItemBox& box, const uidItemUID& uid)
{
    if (uid == 0) {
        return;
    }
    for (const auto& pBox : m_boxes) {
        const InfoPtr pInfo = pBox->findInfo(uid);
        // An info that names another owned box as its parent stays, although the UID matches. The
        // local pInfo keeps the object alive while the box removes it.
        if (pInfo && pInfo->parentBoxType == box.getItemBoxType()) {
            pBox->deleteItemInfo(*pInfo);
        }
    }
}

void WorkingItemInventory::onItemAdded(ItemBox& box, const std::vector<uidItemUID>& uids)
{
    updateAll(box, uids);
}

void WorkingItemInventory::onItemRemoved(ItemBox& box, const std::vector<uidItemUID>& uids)
{
    // A whole box cleared at once is removed in one pass over each working list.
    for (const auto& pBox : m_boxes) {
        pBox->deleteItemInfosOf(box.getItemBoxType(), uids);
    }
}

void WorkingItemInventory::onItemInfoChanged(ItemBox& box, const std::vector<uidItemUID>& uids)
{
    updateAll(box, uids);
}

void WorkingItemInventory::onItemOrderChanged(ItemBox& box, const std::vector<uidItemUID>& order)
{
    const auto pBox = getWorkingItemBox(box.getItemBoxType());
    // A locked box keeps its present order, and the skipped event is not stored for later;
    // capacity changes are treated the same way.
    if (pBox && !pBox->isLocked()) {
        pBox->setOrder(order);
    }
}

void WorkingItemInventory::onBoxCapacityExtended(ItemBox& box, unsigned capacity)
{
    const auto pBox = getWorkingItemBox(box.getItemBoxType());
    if (pBox && !pBox->isLocked()) {
        pBox->setCapacity(capacity);
    }
}

void WorkingItemInventory::onItemBoxCreated(ItemBox& box)
{
    // The working box must exist before fill, which uses it without a null test.
    createWorkingBox(box.getItemBoxType(), box.getCapacity(), box.getMaxCapacity());
    box.addEventHandler(this);
    fill(box);
}

void WorkingItemInventory::fill(ItemBox& box)
{
    const auto pBox = getWorkingItemBox(box.getItemBoxType());
    for (const auto& pItem : box.enumItems()) {
        pBox->addItemInfoWithCreating(*pItem);
    }
    // The order is taken from the owned box as a whole, because adding infos does not touch it.
    pBox->setOrder(box.getOrder());
}

void WorkingItemInventory::updateAll(ItemBox& box, const std::vector<uidItemUID>& uids)
{
    // An event for a type without a working box changes nothing.
    if (!getWorkingItemBox(box.getItemBoxType())) {
        return;
    }
    bool warned = false;
    for (const uidItemUID uid : uids) {
        const ItemOne* pItem = box.findItem(uid);
        if (pItem == nullptr) {
            // The message that announced the item also took it away again.
            if (!warned) {
                log::push(log::Item, log::Warning, "[WORKING INVENTORY] item %llu is no longer in box %d",
                          static_cast<unsigned long long>(uid), static_cast<int>(box.getItemBoxType()));
                warned = true;
            }
            continue;
        }
        updateShallowItem(box, *pItem);
    }
}

} // namespace jqv
