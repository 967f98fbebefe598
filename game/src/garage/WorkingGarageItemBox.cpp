/*
 * Keeps a list of display rows in step with the garage: the constructor fills it from the kinds
 * stored at that moment, and the event handlers then add, refresh or drop rows. Each row is held
 * by two containers, m_items for the order and m_rowsByKey for the lookup, so code that adds or
 * removes a row must change both. Added and modified notices for a listed key both end in update.
 */
#include "garage/WorkingGarageItemBox.h"

#include "base/logging/Log.h"
#include "garage/FilterBase.h"
#include "garage/GarageManager.h"
#include "garage/WorkingGarageItemOne.h"

#include <algorithm>

namespace jqv::garage {

WorkingGarageItemBox::WorkingGarageItemBox()
{
    GarageManager* pGarage = GarageManager::getInstance();
    pGarage->addEventHandler(this);
    std::vector<GarageItemOne*> stored;
    pGarage->enumItems(stored);
    m_items.reserve(stored.size());
    for (const GarageItemOne* pItem : stored) {
        append(*pItem);
    }
}

WorkingGarageItemBox::~WorkingGarageItemBox()
{
    // The garage was given a bare pointer to this box, so it is taken back here; otherwise a later
    // event would reach a destroyed object.
    GarageManager::getInstance()->removeEventHandler(this);
}

// Expects a key that is not listed yet: emplace leaves an existing entry alone, while push_back
// would still add a second row.
void WorkingGarageItemBox::append(const GarageItemOne& item)
{
    auto pRow = std::make_shared<WorkingGarageItemOne>(item);
    // The map copies the pointer before push_back moves it away; in the other order the map would
    // hold a null row.
    m_rowsByKey.emplace(item.id, KeyedRow{pRow, item.pItem.get()});
    m_items.push_back(std::move(pRow));
}

void WorkingGarageItemBox::update(KeyedRow& keyed, const GarageItemOne& item)
{
    // The row keeps the item it read alive, so an equal address is that same item.
    if (item.pItem && item.pItem.get() == keyed.pDescribed) {
        return;
    }
    // A notice without an item also gets here: the row keeps its values and pDescribed becomes
    // null, so the next notice is passed to the row again.
    keyed.pRow->updateInfo(item);
    keyed.pDescribed = item.pItem.get();
}

// The pointer is borrowed: it stays valid only while the box or another holder keeps the row.
WorkingGarageItemOne* WorkingGarageItemBox::getItemByID(const GarageItemID& id) const
{
    const auto found = m_rowsByKey.find(id);
    return found == m_rowsByKey.end() ? nullptr : found->second.pRow.get();
}

std::vector<std::shared_ptr<WorkingGarageItemOne>>
WorkingGarageItemBox::selectItems(FilterBase* pFilter) const
{
    if (pFilter == nullptr) {
        return m_items;
    }
    std::vector<std::shared_ptr<WorkingGarageItemOne>> kept;
    for (const std::shared_ptr<WorkingGarageItemOne>& pRow : m_items) {
        if ((*pFilter)(pRow.get())) {
            kept.push_back(pRow);
        }
    }
    return kept;
}

void WorkingGarageItemBox::onGarageInitialized(unsigned /*uniqueItemCapacity*/, unsigned /*sameItemCapacity*/)
{
    // Nothing is read back from the garage here; after this, rows return only through
    // onGarageItemAdded.
    m_items.clear();
    m_rowsByKey.clear();
}

void WorkingGarageItemBox::onGarageItemAdded(const GarageItemOne& item)
{
    const auto found = m_rowsByKey.find(item.id);
    if (found != m_rowsByKey.end()) {
        update(found->second, item);
        return;
    }
    append(item);
}

void WorkingGarageItemBox::onGarageItemModified(const GarageItemOne& item)
{
    const auto found = m_rowsByKey.find(item.id);
    if (found == m_rowsByKey.end()) {
        log::push(log::Garage, log::Error, "[ garage ][ error ] update working item, but not exist item.");
        return;
    }
    update(found->second, item);
}

void WorkingGarageItemBox::onGarageItemRemoved(const GarageItemOne& item)
{
    const auto found = m_rowsByKey.find(item.id);
    if (found == m_rowsByKey.end()) {
        log::push(log::Garage, log::Error, "[ garage ][ error ] update working item, but not exist item.");
        return;
    }
    // The list is searched by row address, and before the map erase, which destroys the entry that
    // found refers to.
    m_items.erase(std::find(m_items.begin(), m_items.end(), found->second.pRow));
    m_rowsByKey.erase(found);
}

} // namespace jqv::garage
