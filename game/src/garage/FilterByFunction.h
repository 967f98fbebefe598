/*
 * Adapts two function objects to the filter interface, one for each kind of item. Both call
 * operators are overridden, so `keeps` is not consulted here.
 */
#pragma once

#include "garage/FilterBase.h"

#include <functional>
#include <memory>

namespace jqv::garage {

// Keeps an item when the function for its kind of item is set and answers true.
class FilterByFunction : public FilterBase {
public:
    using WorkingFunction = std::function<bool(const WorkingGarageItemOne*)>;
    using AccomplishedFunction =
        std::function<bool(const std::shared_ptr<accomplished_item_garage::AccomplishedItem>&)>;

    FilterByFunction(WorkingFunction working, AccomplishedFunction accomplished)
        : m_working(std::move(working)), m_accomplished(std::move(accomplished))
    {
    }

    bool operator()(const WorkingGarageItemOne* pItem) const override
    {
        // An unset function rejects the item instead of throwing std::bad_function_call. A null
        // item is passed on, so the function has to handle it.
        return m_working && m_working(pItem);
    }
    bool operator()(const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& pItem) const override
    {
        return m_accomplished && m_accomplished(pItem);
    }

private:
    WorkingFunction m_working;
    AccomplishedFunction m_accomplished;
};

} // namespace jqv::garage
