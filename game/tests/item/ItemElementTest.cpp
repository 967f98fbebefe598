/*
 * Checks the conversions between the client's element values, the protocol's codes and the element
 * names, and the choice of the element that a status counts as. The conversions and the choice are
 * plain functions tested through tables of cases; only the icon path needs the item tables
 * fixture. Input that a conversion does not know falls back to neutral, 0 or an empty name.
 */
#include "item/ItemElement.h"

#include "ItemTablesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace jqv {
namespace {

using item::convertElementType;
using item::convertProtoElementType;

// Any code, also one the protocol's own constructor refuses.
GmClProto::element_type protocolElement(int code)
{
    GmClProto::element_type element;
    // Writing the field directly makes codes such as 8 and -1 possible.
    element.value = code;
    return element;
}

struct ElementCase {
    ItemElementType client;
    int protocol;
    const char* name;
};

TEST(ItemElementTest, ConvertsBetweenTheTwoNumberingsByTheTable)
{
    // Each row is checked in both directions and by name, so a wrong pair cannot hide behind a
    // matching mistake in the reverse conversion.
    const ElementCase cases[] = {
        {ItemElementType::kNeutral, 0, "neutral"}, {ItemElementType::kDark, 6, "dark"},
        {ItemElementType::kLight, 5, "light"},     {ItemElementType::kEarth, 4, "earth"},
        {ItemElementType::kFire, 1, "fire"},       {ItemElementType::kWater, 2, "water"},
        {ItemElementType::kWind, 3, "wind"},       {ItemElementType::kAll, 7, "all"},
    };
    for (const ElementCase& test : cases) {
        EXPECT_EQ(convertElementType(protocolElement(test.protocol)), test.client) << test.name;
        EXPECT_EQ(convertProtoElementType(test.client).value, test.protocol) << test.name;
        EXPECT_EQ(convertElementType(std::string(test.name)), test.client) << test.name;
        EXPECT_EQ(item::generateElementName(test.client), test.name);
    }
    // Outside 1 to 7 is neutral both ways; unknown names and values have no name.
    EXPECT_EQ(convertElementType(protocolElement(8)), ItemElementType::kNeutral);
    EXPECT_EQ(convertElementType(protocolElement(-1)), ItemElementType::kNeutral);
    EXPECT_EQ(convertProtoElementType(static_cast<ItemElementType>(9)).value, 0);
    // Names are matched with their case, so "FIRE" is unknown although "fire" is not.
    EXPECT_EQ(convertElementType(std::string("FIRE")), ItemElementType::kNeutral);
    EXPECT_EQ(item::generateElementName(static_cast<ItemElementType>(8)), "");
    GmClProto::e_GmClAvatarItemKind kind;
    // Kind 2 passes through unchanged, while 5 falls back to 0.
    kind.value = 2;
    EXPECT_EQ(item::convertAvatarKind(kind), 2);
    kind.value = 5;
    EXPECT_EQ(item::convertAvatarKind(kind), 0);
}

// Only three of the attacks are set by a row; the others keep the defaults of the status.
struct DominantCase {
    int fire;
    int water;
    int dark;
    std::vector<ItemElementType> priorities;
    ItemElementType expected;
};

TEST(ItemElementTest, TheHighestAttackWinsAndTiesGoToTheEarliestListedElement)
{
    using E = ItemElementType;
    // With 10, 10, 0 fire and water tie, and whichever is listed first wins. The list also limits
    // the choice: with 5, 10, 20 dark is strongest, but a list holding only fire still gives fire.
    // An empty list gives neutral.
    const DominantCase cases[] = {
        {0, 0, 0, {E::kWater, E::kFire}, E::kWater},
        {10, 10, 0, {E::kDark}, E::kDark},
        {10, 10, 0, {E::kFire, E::kWater}, E::kFire},
        {10, 10, 0, {E::kWater, E::kFire}, E::kWater},
        // None of the tied elements listed: the first of the list.
        {5, 10, 20, {E::kFire}, E::kFire},
        {5, 10, 20, {E::kFire, E::kDark}, E::kDark},
        {5, 10, 0, {}, E::kNeutral},
        {0, 0, 0, {E::kDark, E::kFire}, E::kDark},
    };
    for (const DominantCase& test : cases) {
        common::gmcl::BasicStatus status;
        status.fireAttack = test.fire;
        status.waterAttack = test.water;
        status.darkAttack = test.dark;
        EXPECT_EQ(item::selectHighestPriorityElement(status, test.priorities), test.expected)
            << test.fire << " " << test.water << " " << test.dark;
    }
    EXPECT_EQ(item::element_util::calcPriority(E::kFire, {E::kWater, E::kFire, E::kFire}), 2);
    // An element that is not in the list gets -1.
    EXPECT_EQ(item::element_util::calcPriority(E::kDark, {E::kWater}), -1);
}

class ItemElementIconTest : public itemtest::ItemTablesFixture {};

TEST_F(ItemElementIconTest, TheIconPathFillsTheFormatWithTheName)
{
    EXPECT_EQ(item::generateElementIconPath(ItemElementType::kWind), "gui/element/wind.png");
}

} // namespace
} // namespace jqv
