#pragma once

#include "item/category/ID.h"
#include "item/status/JobAbilityStatusEnhancement.h"

#include <vector>

namespace GmClProto {
class t_arrJobAbilityItemStatusEnhancement;
}

namespace jqv {

// What a job ability does to the items of each category.
class JobAbilityItemStatusEnhancement {
public:
    class ItemStatusEnhancement {
    public:
        ItemStatusEnhancement(item::category::ID category,
                              const common::gmcl::JobAbilityStatusEnhancement& enhancement)
            : category(category), enhancement(enhancement)
        {
        }
        virtual ~ItemStatusEnhancement() = default;

        item::category::ID category;
        common::gmcl::JobAbilityStatusEnhancement enhancement;
    };

    JobAbilityItemStatusEnhancement() = default;
    explicit JobAbilityItemStatusEnhancement(const GmClProto::t_arrJobAbilityItemStatusEnhancement& items);
    JobAbilityItemStatusEnhancement(const JobAbilityItemStatusEnhancement&) = default;
    JobAbilityItemStatusEnhancement(JobAbilityItemStatusEnhancement&&) = default;
    JobAbilityItemStatusEnhancement& operator=(const JobAbilityItemStatusEnhancement&) = default;
    JobAbilityItemStatusEnhancement& operator=(JobAbilityItemStatusEnhancement&&) = default;
    virtual ~JobAbilityItemStatusEnhancement() = default;

    // The first element of the category, or null.
    const ItemStatusEnhancement* find(item::category::ID category) const;
    const std::vector<ItemStatusEnhancement>& getElements() const { return m_elements; }

private:
    std::vector<ItemStatusEnhancement> m_elements;
};

} // namespace jqv
