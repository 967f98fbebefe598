#pragma once

#include <memory>

namespace jqv::accomplished_item_garage {
class AccomplishedItem;
}

namespace jqv::garage {

class WorkingGarageItemOne;

// A garage list filter: one answer for a garage working item, one for an accomplished item; true
// keeps the item. The base keeps everything.
class FilterBase {
public:
    virtual ~FilterBase() = default;

    virtual bool operator()(const WorkingGarageItemOne* pItem) const;
    virtual bool operator()(const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& pItem) const;
};

} // namespace jqv::garage
