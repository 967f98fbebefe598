#pragma once

#include "garage/FilterBase.h"

#include <memory>
#include <vector>

namespace jqv::garage {

// Keeps an item that every filter keeps, tried in order; with no filters it keeps everything.
class FilterLogicalAND : public FilterBase {
public:
    explicit FilterLogicalAND(std::vector<std::shared_ptr<FilterBase>> filters)
        : m_filters(std::move(filters))
    {
    }

    bool operator()(const WorkingGarageItemOne* pItem) const override;
    bool operator()(const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& pItem) const override;

private:
    template <class Item> bool allKeep(const Item& item) const;

    std::vector<std::shared_ptr<FilterBase>> m_filters;
};

} // namespace jqv::garage
