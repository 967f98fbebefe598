#include "garage/WorkingGarageItemBox.h"

#include "garage/FilterBase.h"
#include "garage/GarageManager.h"
#include "garage/WorkingGarageItemOne.h"
#include "system/logging/Log.h"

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
    GarageManager::getInstance()->removeEventHandler(this);
}

void WorkingGarageItemBox::append(const GarageItemOne& item)
{
    auto pRow = std::make_shared<WorkingGarageItemOne>(item);
    m_rowsByKey.emplace(item.id, pRow);
    m_items.push_back(std::move(pRow));
}

WorkingGarageItemOne* WorkingGarageItemBox::getItemByID(const GarageItemID& id) const
{
    const auto found = m_rowsByKey.find(id);
    return found == m_rowsByKey.end() ? nullptr : found->second.get();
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
    m_items.clear();
    m_rowsByKey.clear();
}

void WorkingGarageItemBox::onGarageItemAdded(const GarageItemOne& item)
{
    WorkingGarageItemOne* pRow = getItemByID(item.id);
    if (pRow != nullptr) {
        pRow->updateInfo(item);
        return;
    }
    append(item);
}

void WorkingGarageItemBox::onGarageItemModified(const GarageItemOne& item)
{
    WorkingGarageItemOne* pRow = getItemByID(item.id);
    if (pRow == nullptr) {
        log::push(log::Garage, log::Error, "[ garage ][ error ] update working item, but not exist item.");
        return;
    }
    pRow->updateInfo(item);
}

void WorkingGarageItemBox::onGarageItemRemoved(const GarageItemOne& item)
{
    const auto found = m_rowsByKey.find(item.id);
    if (found == m_rowsByKey.end()) {
        log::push(log::Garage, log::Error, "[ garage ][ error ] update working item, but not exist item.");
        return;
    }
    m_items.erase(std::find(m_items.begin(), m_items.end(), found->second));
    m_rowsByKey.erase(found);
}

} // namespace jqv::garage
