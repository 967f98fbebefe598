// What the battle sees of items before the item screens are there.
#include "battle/port/ItemDisplayPort.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::ItemDisplayPort;

TEST(ItemDisplayPort, UpperPartOfADroppedItemsId)
{
    struct Case {
        std::uint32_t id;
        std::uint32_t upper;
    };
    // The cases fit id / 1000000 % 1000: 999999 gives 0, 1999000000 gives 1999 and then 999, and
    // the largest 32-bit id gives 4294 and then 294. That last id would turn negative in a signed
    // int.
    for (const Case& c : {Case{100123456, ItemDisplayPort::kSixthSenseCoinUpper}, Case{5000000, 5},
                          Case{999999, 0}, Case{1999000000, 999}, Case{4294967295u, 294}}) {
        EXPECT_EQ(ItemDisplayPort::genLotItemResourcePathIDUpper(c.id), c.upper) << c.id;
    }
}

TEST(ItemDisplayPort, WithoutTheItemScreensNothingAnswersOrShows)
{
    ItemDisplayPort& port = jqv::FeaturePorts::get<ItemDisplayPort>();
    // The callback would set this flag, so it stays false only if the request is dropped without
    // an answer during the call.
    bool answered = false;
    port.requestSkillElement(7, &answered, [&](int) { answered = true; });
    port.openSkillDetailWindow({jqv::SkillOne()});
    EXPECT_FALSE(answered);
    EXPECT_TRUE(port.createLotItemResourcePathDrop(1, 100123456).empty());
}

} // namespace
