#pragma once

#include "garage/GarageEventHandler.h"
#include "garage/GarageItemID.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv::garage {

class FilterBase;
class WorkingGarageItemOne;

// A screen's own mirror of the garage, one row per stored kind, kept in step by the garage events.
class WorkingGarageItemBox : public GarageEventHandler {
public:
    // Registers with the garage and takes a row for every stored kind.
    WorkingGarageItemBox();
    ~WorkingGarageItemBox() override;
    WorkingGarageItemBox(const WorkingGarageItemBox&) = delete;
    WorkingGarageItemBox& operator=(const WorkingGarageItemBox&) = delete;

    WorkingGarageItemOne* getItemByID(const GarageItemID& id) const;
    std::vector<std::shared_ptr<WorkingGarageItemOne>> selectItems() const { return m_items; }
    // The rows the filter keeps, in box order; a null filter keeps all.
    std::vector<std::shared_ptr<WorkingGarageItemOne>> selectItems(FilterBase* pFilter) const;

    void onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity) override;
    // A kind already listed is updated in its row, so that a kind is never listed twice.
    void onGarageItemAdded(const GarageItemOne& item) override;
    void onGarageItemModified(const GarageItemOne& item) override;
    void onGarageItemRemoved(const GarageItemOne& item) override;

private:
    void append(const GarageItemOne& item);

    std::vector<std::shared_ptr<WorkingGarageItemOne>> m_items;
    // The same rows by key, so that a notice finds its row without walking the box.
    std::unordered_map<GarageItemID, std::shared_ptr<WorkingGarageItemOne>, GarageItemID::Hash> m_rowsByKey;
};

} // namespace jqv::garage
