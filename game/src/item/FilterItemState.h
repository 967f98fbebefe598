#pragma once

#include "item/FilterBase.h"
#include "item/category/ID.h"

#include <cstdint>
#include <vector>

namespace jqv {

// Level at most 1 and no experience.
class FilterUnGrowth : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterAvailableForFusionTarget : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterAvailableForPvP : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterUnProtected : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

// The job's bit of the item's job mask; a job below 0 or of 32 or more matches nothing.
class FilterJobEquip : public FilterBase {
public:
    explicit FilterJobEquip(std::int32_t job) : m_job(job) {}
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    std::int32_t m_job;
};

class FilterItemCategory : public FilterBase {
public:
    explicit FilterItemCategory(std::vector<item::category::ID> categories)
        : m_categories(std::move(categories))
    {
    }
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    std::vector<item::category::ID> m_categories;
};

} // namespace jqv
