/*
 * Keeps a local vector of shared kinds that starts as a copy of the garage's and then follows its
 * events. Added and modified events carry a plain reference, so their handlers fetch the garage's
 * shared object by the same id and store that. Removal and initialization work on the vector
 * alone. Events that don't fit the list are logged and leave it unchanged.
 */
#include "garage/accomplished/ItemList.h"

#include "base/logging/Log.h"
#include "garage/FilterBase.h"
#include "garage/accomplished/AccomplishedItemGarage.h"

#include <algorithm>

namespace jqv::accomplished_item_garage {

ItemList::ItemList() : m_items(Garage().enumItems())
{
    Garage().addEventHandler(this);
}

ItemList::~ItemList()
{
    // The garage was given a raw pointer to this list, so it must be taken back before the list is
    // gone.
    Garage().removeEventHandler(this);
}

std::vector<std::shared_ptr<AccomplishedItem>>::iterator ItemList::findEntry(const AccomplishedItemID& id)
{
    return std::find_if(m_items.begin(), m_items.end(),
                        [&id](const std::shared_ptr<AccomplishedItem>& pEntry) { return pEntry->id == id; });
}

std::shared_ptr<AccomplishedItem> ItemList::getItemByID(const AccomplishedItemID& id) const
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(),
                     [&id](const std::shared_ptr<AccomplishedItem>& pEntry) { return pEntry->id == id; });
    return found == m_items.end() ? nullptr : *found;
}

// The result is a separate vector that shares the kinds, so later events don't change which
// entries a caller holds.
std::vector<std::shared_ptr<AccomplishedItem>> ItemList::selectItems(garage::FilterBase* pFilter) const
{
    if (pFilter == nullptr) {
        return m_items;
    }
    std::vector<std::shared_ptr<AccomplishedItem>> kept;
    for (const std::shared_ptr<AccomplishedItem>& pEntry : m_items) {
        if ((*pFilter)(pEntry)) {
            kept.push_back(pEntry);
        }
    }
    return kept;
}

void ItemList::onGarageInitialized(unsigned /*uniqueItemCapacity*/, unsigned /*sameItemCapacity*/)
{
    // After this the list refills through added events alone; nothing here reads the whole garage
    // a second time.
    m_items.clear();
}

void ItemList::onGarageItemAdded(const AccomplishedItem& item)
{
    std::shared_ptr<AccomplishedItem> pCurrent = Garage().getItemByID(item.id);
    if (!pCurrent) {
        log::push(log::Garage, log::Error,
                  "[ accomplished_item ][ error ] add working item, but not exist item.");
        return;
    }
    const auto found = findEntry(item.id);
    if (found != m_items.end()) {
        *found = std::move(pCurrent);
        return;
    }
    m_items.push_back(std::move(pCurrent));
}

void ItemList::onGarageItemModified(const AccomplishedItem& item)
{
    std::shared_ptr<AccomplishedItem> pCurrent = Garage().getItemByID(item.id);
    const auto found = findEntry(item.id);
    // Both sides must know the kind: a missing garage object would put null in the list, and a
    // missing entry leaves nothing to replace.
    if (!pCurrent || found == m_items.end()) {
        log::push(log::Garage, log::Error,
                  "[ accomplished_item ][ error ] update working item, but not exist item.");
        return;
    }
    *found = std::move(pCurrent);
}

void ItemList::onGarageItemRemoved(const AccomplishedItem& item)
{
    const auto found = findEntry(item.id);
    if (found == m_items.end()) {
        log::push(log::Garage, log::Error,
                  "[ accomplished_item ][ error ] remove working item, but not exist item.");
        return;
    }
    // Erasing in place keeps the order of the remaining kinds.
    m_items.erase(found);
}

} // namespace jqv::accomplished_item_garage
