#pragma once

#include "garage/FilterBase.h"

#include <cstdint>

namespace jqv::garage {

// Keeps the items of one element (the item model's numbering: 1 dark ... 6 wind).
class FilterElement : public FilterBase {
public:
    explicit FilterElement(std::int32_t element) : m_element(element) {}

protected:
    bool keeps(const GarageListValues& values) const override;

private:
    std::int32_t m_element;
};

} // namespace jqv::garage
