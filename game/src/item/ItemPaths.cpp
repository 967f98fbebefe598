/*
 * Turns item ids, categories, costs, rarities and skill kinds into resource paths, and box types
 * into display names. Fixed choices go through small key tables, while cost labels come from the
 * UI settings and board sprites from the rarity table. An input without an entry gives an empty
 * string, so callers must be ready for an empty path.
 */
#include "item/ItemPaths.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "base/utility/NumberConversion.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemText.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "system/localize/LocalizeText.h"

#include <cstdio>
#include <utility>

namespace jqv::item {
namespace {

constexpr const char* kUiSettings = "equipment_ui_settings";

std::string threeDigits(int value)
{
    // Pads with zeros but never cuts: 7 becomes "007" and 1234 stays "1234". Sixteen bytes hold
    // any 32-bit int.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", value);
    return buffer;
}

std::string pick(std::int32_t key, std::initializer_list<std::pair<std::int32_t, const char*>> rows)
{
    // Rows are tried in order and the first match wins; a key without a row gives an empty string.
    for (const auto& row : rows) {
        if (row.first == key) {
            return row.second;
        }
    }
    return {};
}

} // namespace

std::string getItemBoxName(e_ItemBoxType type)
{
    const std::string key =
        pick(type, {{ITEM_BOX_TYPE_INVENTORY, "itembox_texts.inventory"},
                    {ITEM_BOX_TYPE_WEAPON, "itembox_texts.weapon"},
                    {ITEM_BOX_TYPE_PROTECTOR, "itembox_texts.protector"},
                    {ITEM_BOX_TYPE_AUXILIARY, "itembox_texts.auxiliary"},
                    {ITEM_BOX_TYPE_SHAPE, "itembox_texts.shape"},
                    {ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, "itembox_texts.auxiliaryforprotector"},
                    {ITEM_BOX_TYPE_ACCESSORY_AUXILIARY, "itembox_texts.auxiliaryforaccessory"}});
    // A type without a row skips the text lookup, so no empty key is looked up.
    return key.empty() ? std::string() : getLocalizedText("equipment_texts", key);
}

bool isEquipedBoxType(e_ItemBoxType type)
{
    // Wider than the list of names above in one case: ITEM_BOX_TYPE_EQUIP_EXTRA counts as equipped
    // but has no name. The inventory is the reverse, named but not equipped.
    switch (type) {
    case ITEM_BOX_TYPE_EQUIP_EXTRA:
    case ITEM_BOX_TYPE_WEAPON:
    case ITEM_BOX_TYPE_PROTECTOR:
    case ITEM_BOX_TYPE_AUXILIARY:
    case ITEM_BOX_TYPE_SHAPE:
    case ITEM_BOX_TYPE_PROTECTOR_AUXILIARY:
    case ITEM_BOX_TYPE_ACCESSORY_AUXILIARY:
        return true;
    default:
        return false;
    }
}

int genLotItemResourcePathIDUpper(int id)
{
    // The id is read as groups of three decimal digits. 12345678 gives 12 here, 345 for the middle
    // and 678 for the lower group. The last remainder drops digits above the ninth, so 1234567890
    // gives 234.
    return id / 1000000 % 1000;
}

int genLotItemResourcePathIDMid(int id)
{
    // Takes the whole millions part away from the thousands: 12345678 gives 12345 - 12000 = 345.
    return id / 1000 - (id / 1000000) * 1000;
}

int genLotItemResourcePathIDLower(int id)
{
    return id % 1000;
}

std::string createLotItemResourcePath(int /*unused*/, int id, const std::string& kind,
                                      const std::string& extension)
{
    // The upper and middle groups name both the folder and the file. Id 12345678 with "icon" and
    // "dds" gives "lotitem/012_345/lotitem_012_345_678_icon.dds".
    const std::string upperMid =
        threeDigits(genLotItemResourcePathIDUpper(id)) + "_" + threeDigits(genLotItemResourcePathIDMid(id));
    return "lotitem/" + upperMid + "/lotitem_" + upperMid + "_" +
           threeDigits(genLotItemResourcePathIDLower(id)) + "_" + kind + "." + extension;
}

std::string createLotItemResourcePathDrop(int unused, int id)
{
    return createLotItemResourcePath(unused, id, "drop", "qxan");
}

std::string createLotItemResourcePathIcon(int unused, int id)
{
    return createLotItemResourcePath(unused, id, "icon", "dds");
}

std::string createLotItemResourcePathSubject(int unused, int id)
{
    return createLotItemResourcePath(unused, id, "subject", "dds");
}

std::string generateEquipCostNumberLabelPath(unsigned cost)
{
    const json11::Json& ranges =
        LocalizeText::get(kUiSettings, "equipment_ui_settings.equip_cost_icon_settings");
    // Both ends of a range belong to it, and where ranges overlap the earlier one wins. A setting
    // that is not an array has no items and gives an empty path.
    for (const json11::Json& range : ranges.array_items()) {
        const auto lowest = saturatingCast<std::uint32_t>(range["cost_min"].number_value(), 0);
        const auto highest = saturatingCast<std::uint32_t>(range["cost_max"].number_value(), 0);
        // The type checks are needed because json11 reads a missing number as 0: a range without
        // cost_min would otherwise start at 0 and take low costs.
        if (!range["cost_min"].is_number() || !range["cost_max"].is_number() || cost < lowest ||
            cost > highest) {
            continue;
        }
        const std::string format = range["path"].string_value();
        const checked_format::Result filled = checked_format::formatInteger(format, static_cast<int>(cost));
        if (!filled.accepted) {
            log::push(log::Item, log::Error, "[item] cost icon format refused: %s", format.c_str());
            // A refused format ends the search; later ranges that also hold the cost are not
            // tried.
            return {};
        }
        return acceptResourcePath(filled.text);
    }
    return {};
}

std::string generateEquipTotalCostNormalNumberLabelPath()
{
    // Unlike the label for a single cost, this path is used as written, with no number filled in.
    return acceptResourcePath(
        getLocalizedText(kUiSettings, "equipment_ui_settings.equip_total_cost_icon_settings.cost_normal"));
}

std::string generateEquipTotalCostOverNumberLabelPath()
{
    return acceptResourcePath(
        getLocalizedText(kUiSettings, "equipment_ui_settings.equip_total_cost_icon_settings.cost_over"));
}

std::string generatePathFromItemCategory(category::ID id)
{
    const category::CategoryInfo& info = category::CategoryTable::findCategory(id);
    // An id of 0 in the found record stands for an unknown category.
    if (info.getID() == 0) {
        return {};
    }
    // Tested in this order, so a category that passes more than one filter takes the first picture
    // name.
    const char* pName = category::filter::Weapon(info)      ? "bukiicon"
                        : category::filter::Protector(info) ? "protectoricon"
                        : category::filter::Accessory(info) ? "accessoryicon"
                                                            : nullptr;
    if (pName == nullptr) {
        return {};
    }
    char buffer[128];
    // Only the last four digits of the id enter the name, padded to three: a weapon category 20105
    // would end in "bukiicon105.png".
    std::snprintf(buffer, sizeof buffer, "gui/common_base/icon/icon_item_category/%s%03u.png", pName,
                  static_cast<unsigned>(id % 10000));
    return buffer;
}

EquipmentBoardSpriteInfo generateEquipmentBoardBaseSpriteInfo(int rarity)
{
    const auto found = ItemRarityInfoTable::findRarityInfo(rarity);
    // An unknown rarity gives two empty names.
    if (!found) {
        return {};
    }
    return {(*found)->record.backgroundImage, (*found)->record.partsImage};
}

namespace skill {

std::string generatePathFromSkillEffectShowKind(std::int32_t kind)
{
    // Kinds 2 and 3 use pictures 03 and 02, so the file number cannot be worked out from the kind.
    return pick(kind, {{1, "gui/common_base/icon/skill/skill_01.png"},
                       {2, "gui/common_base/icon/skill/skill_03.png"},
                       {3, "gui/common_base/icon/skill/skill_02.png"}});
}

std::string generatePathFromSkillSlotKind(SkillSlotKind kind)
{
    // The rows are keyed by the enum's numbers, so renumbering SkillSlotKind would change the
    // pictures without a compile error.
    return pick(static_cast<std::int32_t>(kind), {{1, "gui/common_base/icon/icon_soubi/skilltype01.png"},
                                                  {2, "gui/common_base/icon/icon_soubi/skilltype02.png"},
                                                  {3, "gui/common_base/icon/icon_soubi/skilltype03.png"}});
}

std::string generatePathFromSkillActionAttribute(std::int32_t attribute)
{
    return pick(attribute, {{1, "gui/common_base/icon/icon_soubi/parameter_icon01.png"},
                            {2, "gui/common_base/icon/icon_soubi/parameter_icon02.png"}});
}

std::string generatePathFromSkillElement(std::int32_t element)
{
    // Elements 2 and 3 are swapped against the picture numbers (02 and 01); from 4 on the picture
    // is the element minus one, so 5 gives 04. Element 1 has no picture.
    return pick(element, {{2, "gui/common_base/icon/skill/skillparameter_zokusei02.png"},
                          {3, "gui/common_base/icon/skill/skillparameter_zokusei01.png"},
                          {4, "gui/common_base/icon/skill/skillparameter_zokusei03.png"},
                          {5, "gui/common_base/icon/skill/skillparameter_zokusei04.png"},
                          {6, "gui/common_base/icon/skill/skillparameter_zokusei05.png"},
                          {7, "gui/common_base/icon/skill/skillparameter_zokusei06.png"}});
}

} // namespace skill

} // namespace jqv::item
