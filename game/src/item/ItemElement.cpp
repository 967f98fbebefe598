#include "item/ItemElement.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "item/ItemText.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace jqv::item {
namespace {

struct ElementRow {
    ItemElementType client;
    const char* name;
    int protocol;
};

// The client value is the row index.
constexpr std::array<ElementRow, 8> kElements = {{
    {ItemElementType::kNeutral, "neutral", GmClProto::element_type::NEUTRAL},
    {ItemElementType::kDark, "dark", GmClProto::element_type::DARK},
    {ItemElementType::kLight, "light", GmClProto::element_type::LIGHT},
    {ItemElementType::kEarth, "earth", GmClProto::element_type::EARTH},
    {ItemElementType::kFire, "fire", GmClProto::element_type::FIRE},
    {ItemElementType::kWater, "water", GmClProto::element_type::WATER},
    {ItemElementType::kWind, "wind", GmClProto::element_type::WIND},
    {ItemElementType::kAll, "all", GmClProto::element_type::ALL},
}};

bool isKnown(int value)
{
    return value >= 1 && value <= 7;
}

} // namespace

ItemElementType convertElementType(const GmClProto::element_type& element)
{
    if (!isKnown(element.value)) {
        return ItemElementType::kNeutral;
    }
    for (const ElementRow& row : kElements) {
        if (row.protocol == element.value) {
            return row.client;
        }
    }
    return ItemElementType::kNeutral;
}

ItemElementType convertElementType(const std::string& name)
{
    for (const ElementRow& row : kElements) {
        if (name == row.name) {
            return row.client;
        }
    }
    return ItemElementType::kNeutral;
}

GmClProto::element_type convertProtoElementType(const ItemElementType& element)
{
    const int value = static_cast<int>(element);
    GmClProto::element_type result;
    result.value = isKnown(value) ? kElements[static_cast<std::size_t>(value)].protocol
                                  : GmClProto::element_type::NEUTRAL;
    return result;
}

int convertAvatarKind(const GmClProto::e_GmClAvatarItemKind& kind)
{
    return kind.value == 1 || kind.value == 2 ? kind.value : 0;
}

std::string generateElementName(ItemElementType element)
{
    const int value = static_cast<int>(element);
    return value >= 0 && value <= 7 ? kElements[static_cast<std::size_t>(value)].name : std::string();
}

std::string generateElementIconPath(ItemElementType element)
{
    const std::string format =
        getLocalizedText("equipment_ui_settings", "equipment_ui_settings.element_icon_format");
    const checked_format::Result filled = checked_format::formatText(format, generateElementName(element));
    if (!filled.accepted) {
        log::push(log::Item, log::Error, "[item] element icon format refused: %s", format.c_str());
        return {};
    }
    return acceptResourcePath(filled.text);
}

namespace element_util {

bool Data::operator>(const Data& other) const
{
    return std::make_tuple(value, priority, static_cast<int>(element)) >
           std::make_tuple(other.value, other.priority, static_cast<int>(other.element));
}

std::int32_t calcPriority(ItemElementType element, const std::vector<ItemElementType>& priorities)
{
    const auto found = std::find(priorities.begin(), priorities.end(), element);
    if (found == priorities.end()) {
        return -1;
    }
    return static_cast<std::int32_t>(priorities.size()) -
           static_cast<std::int32_t>(found - priorities.begin());
}

Data selectData(ItemElementType element, std::int32_t value, const std::vector<ItemElementType>& priorities)
{
    return Data{element, value, calcPriority(element, priorities)};
}

} // namespace element_util

ItemElementType selectHighestPriorityElement(const common::gmcl::BasicStatus& status,
                                             const std::vector<ItemElementType>& priorities)
{
    if (priorities.empty()) {
        return ItemElementType::kNeutral;
    }
    using element_util::Data;
    using element_util::selectData;
    std::vector<Data> datas = {
        selectData(ItemElementType::kFire, status.fireAttack, priorities),
        selectData(ItemElementType::kWater, status.waterAttack, priorities),
        selectData(ItemElementType::kEarth, status.earthAttack, priorities),
        selectData(ItemElementType::kWind, status.windAttack, priorities),
        selectData(ItemElementType::kLight, status.lightAttack, priorities),
        selectData(ItemElementType::kDark, status.darkAttack, priorities),
    };
    std::sort(datas.begin(), datas.end(), [](const Data& a, const Data& b) { return a > b; });
    const std::int32_t highest = datas.front().value;
    for (const Data& data : datas) {
        if (data.value != highest) {
            break;
        }
        if (data.priority != -1) {
            return data.element;
        }
    }
    return priorities.front();
}

} // namespace jqv::item
