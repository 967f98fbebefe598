#pragma once

#include "garage/accomplished/AccomplishedItemID.h"
#include "garage/accomplished/EventHandler.h"

#include <memory>
#include <vector>

namespace jqv::garage {
class FilterBase;
}

namespace jqv::accomplished_item_garage {

class AccomplishedItem;

// A screen's list of the accomplished-item garage's own kinds, kept in step by its events.
class ItemList : public EventHandler {
public:
    // Registers with the garage and lists every stored kind.
    ItemList();
    ~ItemList() override;
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    std::shared_ptr<AccomplishedItem> getItemByID(const AccomplishedItemID& id) const;
    std::vector<std::shared_ptr<AccomplishedItem>> selectItems() const { return m_items; }
    // The kinds the filter keeps, in list order; a null filter keeps all.
    std::vector<std::shared_ptr<AccomplishedItem>> selectItems(garage::FilterBase* pFilter) const;

    void onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity) override;
    // A kind already listed takes the garage's current object in its place, so that it is never
    // listed twice.
    void onGarageItemAdded(const AccomplishedItem& item) override;
    void onGarageItemModified(const AccomplishedItem& item) override;
    void onGarageItemRemoved(const AccomplishedItem& item) override;

private:
    std::vector<std::shared_ptr<AccomplishedItem>>::iterator findEntry(const AccomplishedItemID& id);

    std::vector<std::shared_ptr<AccomplishedItem>> m_items;
};

} // namespace jqv::accomplished_item_garage
