#pragma once

#include "item/status/BasicStatus.h"
#include "quest/port/ItemElementType.h"

#include "protocol/common/e_GmClAvatarItemKind.h"
#include "protocol/common/element_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::item {

// Protocol numbering to the client's; a code outside 1 to 7 is neutral.
ItemElementType convertElementType(const GmClProto::element_type& element);
// A client element name ("dark" ...) to its value; any other text is neutral.
ItemElementType convertElementType(const std::string& name);
// Client numbering to the protocol's; a value outside 1 to 7 is NEUTRAL.
GmClProto::element_type convertProtoElementType(const ItemElementType& element);
// 1 normal, 2 form, any other code 0.
int convertAvatarKind(const GmClProto::e_GmClAvatarItemKind& kind);
// "neutral" ... "all"; empty for other values.
std::string generateElementName(ItemElementType element);
// The element icon format of the UI settings filled with the element name; empty when the format
// is not one "%s" or the result is no relative resource path.
std::string generateElementIconPath(ItemElementType element);

namespace element_util {

// One candidate of the dominant element; ordered by value, then priority, then element, descending.
struct Data {
    ItemElementType element = ItemElementType::kNeutral;
    std::int32_t value = 0;
    std::int32_t priority = 0;

    bool operator>(const Data& other) const;
};

// The list's size less the index of the element's first occurrence, -1 when it is not listed.
std::int32_t calcPriority(ItemElementType element, const std::vector<ItemElementType>& priorities);
Data selectData(ItemElementType element, std::int32_t value, const std::vector<ItemElementType>& priorities);

} // namespace element_util

// The element whose attack is highest; ties go to the element listed earliest in the priorities.
ItemElementType selectHighestPriorityElement(const common::gmcl::BasicStatus& status,
                                             const std::vector<ItemElementType>& priorities);

} // namespace jqv::item
