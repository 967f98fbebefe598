#pragma once

#include "garage/GarageEventHandler.h"
#include "garage/GarageItemID.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv {
class ItemOne;
}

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
    // A row by its key, with the stored item it describes: a count notice for that same item ends at
    // the key, without reaching into the row.
    struct KeyedRow {
        std::shared_ptr<WorkingGarageItemOne> pRow;
        const ItemOne* pDescribed = nullptr;
    };

    void append(const GarageItemOne& item);
    void update(KeyedRow& keyed, const GarageItemOne& item);

    std::vector<std::shared_ptr<WorkingGarageItemOne>> m_items;
    std::unordered_map<GarageItemID, KeyedRow, GarageItemID::Hash> m_rowsByKey;
};

} // namespace jqv::garage
