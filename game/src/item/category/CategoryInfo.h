#pragma once

#include "item/category/Attribute.h"
#include "item/category/ID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::item::category {

// One category of the item web API's table.
class CategoryInfo {
public:
    CategoryInfo(ID id, std::vector<Attribute> attributes, std::string caption, std::uint32_t iconID);

    ID getID() const { return m_id; }
    const std::vector<Attribute>& getAttributes() const { return m_attributes; }
    const std::string& getCaption() const { return m_caption; }
    std::uint32_t getIconID() const { return m_iconID; }
    bool hasAttribute(Attribute attribute) const;

    std::string toString() const;

private:
    ID m_id;
    std::vector<Attribute> m_attributes;
    std::string m_caption;
    std::uint32_t m_iconID;
};

} // namespace jqv::item::category
