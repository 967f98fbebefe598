#pragma once

#include "item/ItemBoxType.h"
#include "item/SkillSlotKind.h"
#include "item/category/ID.h"

#include <cstdint>
#include <string>

namespace jqv::item {

// The board background and parts sprites of a rarity.
struct EquipmentBoardSpriteInfo {
    std::string backgroundImage;
    std::string partsImage;
};

// The box's name from "equipment_texts"; empty for a box without one.
std::string getItemBoxName(e_ItemBoxType type);
// true for the boxes of equipped items (101, 20100-20103, 20105, 20106), false otherwise.
bool isEquipedBoxType(e_ItemBoxType type);

int genLotItemResourcePathIDUpper(int id);
int genLotItemResourcePathIDMid(int id);
int genLotItemResourcePathIDLower(int id);
// "lotitem/UUU_MMM/lotitem_UUU_MMM_LLL_<kind>.<extension>"; the first number is not used.
std::string createLotItemResourcePath(int unused, int id, const std::string& kind,
                                      const std::string& extension);
std::string createLotItemResourcePathDrop(int unused, int id);
std::string createLotItemResourcePathIcon(int unused, int id);
std::string createLotItemResourcePathSubject(int unused, int id);

// The cost label sheet of the first range holding the cost; empty when none does.
std::string generateEquipCostNumberLabelPath(unsigned cost);
std::string generateEquipTotalCostNormalNumberLabelPath();
std::string generateEquipTotalCostOverNumberLabelPath();
// The picture of a weapon, protector or accessory category; empty for any other.
std::string generatePathFromItemCategory(category::ID id);
EquipmentBoardSpriteInfo generateEquipmentBoardBaseSpriteInfo(int rarity);

namespace skill {

std::string generatePathFromSkillEffectShowKind(std::int32_t kind);
std::string generatePathFromSkillSlotKind(SkillSlotKind kind);
std::string generatePathFromSkillActionAttribute(std::int32_t attribute);
std::string generatePathFromSkillElement(std::int32_t element);

} // namespace skill

} // namespace jqv::item
