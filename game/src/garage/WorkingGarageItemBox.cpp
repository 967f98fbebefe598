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
        m_items.push_back(std::make_shared<WorkingGarageItemOne>(*pItem));
    }
}

WorkingGarageItemBox::~WorkingGarageItemBox()
{
    GarageManager::getInstance()->removeEventHandler(this);
}

std::vector<std::shared_ptr<WorkingGarageItemOne>>::iterator
WorkingGarageItemBox::findRow(const GarageItemID& id)
{
    return std::find_if(m_items.begin(), m_items.end(),
                        [&id](const std::shared_ptr<WorkingGarageItemOne>& pRow) { return pRow->id == id; });
}

WorkingGarageItemOne* WorkingGarageItemBox::getItemByID(const GarageItemID& id) const
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(),
                     [&id](const std::shared_ptr<WorkingGarageItemOne>& pRow) { return pRow->id == id; });
    return found == m_items.end() ? nullptr : found->get();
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
}

void WorkingGarageItemBox::onGarageItemAdded(const GarageItemOne& item)
{
    const auto found = findRow(item.id);
    if (found != m_items.end()) {
        (*found)->updateInfo(item);
        return;
    }
    m_items.push_back(std::make_shared<WorkingGarageItemOne>(item));
}

void WorkingGarageItemBox::onGarageItemModified(const GarageItemOne& item)
{
    const auto found = findRow(item.id);
    if (found == m_items.end()) {
        log::push(log::Garage, log::Error, "[ garage ][ error ] update working item, but not exist item.");
        return;
    }
    (*found)->updateInfo(item);
}

void WorkingGarageItemBox::onGarageItemRemoved(const GarageItemOne& item)
{
    const auto found = findRow(item.id);
    if (found == m_items.end()) {
        log::push(log::Garage, log::Error, "[ garage ][ error ] update working item, but not exist item.");
        return;
    }
    m_items.erase(found);
}

} // namespace jqv::garage
