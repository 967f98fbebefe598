#pragma once

#include <memory>

namespace jqv::accomplished_item_garage {
class AccomplishedItem;
}

namespace jqv::garage {

class WorkingGarageItemOne;
struct GarageListValues;

// A garage list filter: one answer for a garage working item, one for an accomplished item; true
// keeps the item. The base keeps everything; filters over the item's values override `keeps`.
class FilterBase {
public:
    virtual ~FilterBase() = default;

    virtual bool operator()(const WorkingGarageItemOne* pItem) const;
    virtual bool operator()(const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& pItem) const;

protected:
    virtual bool keeps(const GarageListValues& /*values*/) const { return true; }
};

} // namespace jqv::garage
