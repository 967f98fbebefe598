/*
 * Declares a filter over a fixed set of categories, usable for both kinds of garage item through
 * the base's call operators.
 */
#pragma once

#include "garage/FilterBase.h"
#include "item/category/ID.h"

#include <vector>

namespace jqv::garage {

// Keeps the items of the listed categories.
class FilterItemCategory : public FilterBase {
public:
    explicit FilterItemCategory(std::vector<item::category::ID> categories)
        : m_categories(std::move(categories))
    {
    }

protected:
    bool keeps(const GarageListValues& values) const override;

private:
    // Set once at construction; order and duplicates do not affect the answer.
    std::vector<item::category::ID> m_categories;
};

} // namespace jqv::garage
