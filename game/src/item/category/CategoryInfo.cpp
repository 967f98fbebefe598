/*
 * Holds the id, attributes, caption and icon of one item category, answers whether it has a given
 * attribute, and formats itself as text.
 */
#include "item/category/CategoryInfo.h"

#include <algorithm>
#include <utility>

namespace jqv::item::category {

CategoryInfo::CategoryInfo(ID id, std::vector<Attribute> attributes, std::string caption,
                           std::uint32_t iconID)
    : m_id(id), m_attributes(std::move(attributes)), m_caption(std::move(caption)), m_iconID(iconID)
{
}

bool CategoryInfo::hasAttribute(Attribute attribute) const
{
    return std::find(m_attributes.begin(), m_attributes.end(), attribute) != m_attributes.end();
}

std::string CategoryInfo::toString() const
{
    // Attributes appear only as their number, so a category with two of them prints attributes:2.
    return "item category info:{ id:" + std::to_string(m_id) +
           ", attributes:" + std::to_string(m_attributes.size()) + ", caption:" + m_caption +
           ", icon_id:" + std::to_string(static_cast<int>(m_iconID)) + " }";
}

} // namespace jqv::item::category
