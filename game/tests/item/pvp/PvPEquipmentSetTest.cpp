/*
 * Covers the editable PvP set: committing it to the server, falling back to the stored data, and
 * working out costs and status from its weapons. A commit sends the edited copy as a numbered
 * store. The answer updates or keeps the table's entry, raises events, calls the waiting callbacks
 * and brings the editable copy in line with the result. The later tests need no server and work on
 * the data and item boxes directly, using the weapons and costs the fixture set up.
 */
#include "item/pvp/PvPEquipmentSet.h"

#include "PvPTableFixture.h"

#include "item/ItemOne.h"

#include <gtest/gtest.h>

namespace jqv::item {
namespace {

using pvptest::Raised;
using pvptest::storeAnswer;
using pvptest::Table;
using State = Table::LoadState;
using pvptest::Ids;

constexpr int kOK = GmClProto::item_result::OK;
constexpr int kConflict = GmClProto::item_result::CONFLICT;

class PvPEquipmentSetTest : public pvptest::PvPTableFixture {
protected:
    // Calls back into `answers` with the outcome and the tag.
    static PvPEquipmentSet::Callback tagged(std::vector<std::string>& answers, const std::string& tag)
    {
        // The vector is captured by reference and must outlive any answer still to come. The tag
        // is copied.
        return [&answers, tag](const Table::EventArgs& args) {
            answers.push_back(tag + (args.m_succeeded ? " ok" : " failed"));
        };
    }

    // Reads one store up to its weapons and answers its number.
    static std::uint32_t readStore(const std::string& bytes, std::uint32_t index)
    {
        testkit::GameProcedureReader store(bytes);
        EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS);
        const std::uint32_t number = store.u32();
        EXPECT_EQ(store.u32(), index);
        return number;
    }
};

TEST_F(PvPEquipmentSetTest, AStoreSendsItsFieldsInWireOrderAndTheOkKeepsTheSetAsSent)
{
    goOnline();
    // The stored entry differs from the edits below, so the commit has something to send.
    stored(2, "Old", 1, {kWeapon});
    PvPEquipmentSet set(Table::getInstance(), PvPEquipmentSetDataID{2});
    set.getData().m_name = "Duo";
    set.getData().m_jobID = 3;
    set.getData().m_lastUpdate = 0x500000007ULL;
    set.getData().createItemBox(ITEM_BOX_TYPE_WEAPON, {kSpareWeapon, kWeapon});
    takeRaised();
    std::vector<std::string> answers;
    ASSERT_TRUE(set.commit(tagged(answers, "first")));
    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    EXPECT_EQ(store.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS);
    const std::uint32_t number = store.u32();
    EXPECT_EQ(store.u32(), 2U);
    EXPECT_EQ(store.text(), "Duo");
    EXPECT_EQ(store.u32(), 3U);
    // The last update goes out as two 32-bit halves with the upper one first: 0x500000007 is read
    // as 5, then 7.
    EXPECT_EQ(store.u32(), 5U);
    EXPECT_EQ(store.u32(), 7U);
    // The spare weapon comes first here although its UID is higher, so sorting on the way out
    // would fail.
    EXPECT_EQ(uids(store), (std::vector<uidItemUID>{kSpareWeapon, kWeapon}));
    EXPECT_TRUE(store.atEnd());
    EXPECT_TRUE(log().contains("[PvPEquipment] request store pvp equipments[2]..."));

    // This answer holds only the request number and a result. The data that ends up in the table
    // must therefore come from what was sent.
    answer(storeAnswer(number, kOK));
    EXPECT_EQ(answers, (std::vector<std::string>{"first ok"}));
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"began", true, 2, State::Loaded},
                                                 {"reset", true, 2, State::Loaded},
                                                 {"ended", true, 2, State::Loaded}}));
    EXPECT_EQ(*table().find(PvPEquipmentSetDataID{2}), set.getData());
    EXPECT_TRUE(log().contains("[PvPEquipment] response store pvp equipments[2], OK."));
}

TEST_F(PvPEquipmentSetTest, TwoCommitsBeforeAnAnswerSendTwoStoresAndTheFirstEndAnswersBoth)
{
    goOnline();
    stored(1, "Saved", 1, {kWeapon});
    PvPEquipmentSet set(Table::getInstance(), PvPEquipmentSetDataID{1});
    set.getData().m_name = "Edited";
    std::vector<std::string> answers;
    // Committing again does not replace the open store. Both go out, with consecutive numbers, and
    // both callbacks wait on the same set.
    ASSERT_TRUE(set.commit(tagged(answers, "first")));
    ASSERT_TRUE(set.commit(tagged(answers, "second")));
    waitSent(2);
    ASSERT_EQ(sent().size(), 2U);
    const std::uint32_t first = readStore(sent()[0], 1);
    EXPECT_EQ(readStore(sent()[1], 1), first + 1);

    // One answer settles every waiting callback of the set, here as failed, and the edited copy
    // goes back to the stored name.
    answer(storeAnswer(first, kConflict));
    EXPECT_EQ(answers, (std::vector<std::string>{"first failed", "second failed"}));
    EXPECT_EQ(set.getData().m_name, "Saved");
    // The second store still counts. No callback is left to call, but the set it carried is stored
    // and the editable copy follows it, so the edited name returns.
    answer(storeAnswer(first + 1, kOK));
    EXPECT_EQ(answers.size(), 2U);
    EXPECT_EQ(set.getData().m_name, "Edited");
}

TEST_F(PvPEquipmentSetTest, AnUnchangedSetIsAnsweredOnTheNextFrameWithoutAStore)
{
    goOnline();
    stored(0, "", 1, {kWeapon});
    PvPEquipmentSet set(Table::getInstance(), PvPEquipmentSetDataID{0});
    takeRaised();
    std::vector<std::string> answers;
    // Nothing differs from the stored entry, so no store is needed. The caller still gets a
    // success and the full sequence of events, but one frame later, as with a real answer.
    ASSERT_TRUE(set.commit(tagged(answers, "same")));
    EXPECT_TRUE(answers.empty());
    harness().step();
    EXPECT_EQ(answers, (std::vector<std::string>{"same ok"}));
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"began", true, 0, State::Loaded},
                                                 {"reset", true, 0, State::Loaded},
                                                 {"ended", true, 0, State::Loaded}}));
    // The limit counts in the comparison.
    set.getData().m_maxTotalEquipCost = 1;
    // A null callback is logged and the commit goes on. The single message counted below belongs
    // to this commit, which also proves that the unchanged one sent nothing.
    ASSERT_TRUE(set.commit(nullptr));
    EXPECT_TRUE(log().contains("[PvPEquipmentSet] Null pointer callback."));
    waitSent(1);
    EXPECT_EQ(sent().size(), 1U);
}

TEST_F(PvPEquipmentSetTest, AStoreOverFiftyWeaponsFailsWithoutSendingOrTakingANumber)
{
    goOnline();
    PvPEquipmentSet set(Table::getInstance(), PvPEquipmentSetDataID{1});
    set.getData().createItemBox(ITEM_BOX_TYPE_WEAPON, std::vector<uidItemUID>(51, kWeapon));
    std::vector<std::string> answers;
    // The commit is accepted and returns true even though it will fail. The outcome comes only
    // through the callback, on the next frame.
    ASSERT_TRUE(set.commit(tagged(answers, "big")));
    harness().step();
    EXPECT_EQ(answers, (std::vector<std::string>{"big failed"}));
    EXPECT_TRUE(log().contains("[PvPEquipment] store pvp equipments[1]: 51 weapons over 50, not sent."));
    EXPECT_EQ(table().getNetworkClient().getOpenRequestCount(), 0U);

    // Exactly 50 weapons is still allowed, so the limit is inclusive.
    set.getData().createItemBox(ITEM_BOX_TYPE_WEAPON, std::vector<uidItemUID>(50, kWeapon));
    ASSERT_TRUE(set.commit(tagged(answers, "full")));
    waitSent(1);
    ASSERT_EQ(sent().size(), 1U);
    testkit::GameProcedureReader store(sent()[0]);
    // The reader has no way to jump ahead, so the number, index, name, job and both halves of the
    // last update are read in turn to reach the weapons.
    store.u32();
    EXPECT_EQ(store.u32(), 1U);
    store.text();
    store.u32();
    store.u32();
    store.u32();
    EXPECT_EQ(uids(store).size(), 50U);
}

TEST_F(PvPEquipmentSetTest, ACommitWithoutItsTableFailsAndAResetWithoutTheStoredSetKeepsTheCopy)
{
    PvPEquipmentSet set(Table::getInstance(), PvPEquipmentSetDataID{4});
    set.getData().m_name = "Mine";
    // Set 4 was never stored, so there is nothing to go back to and the edits must survive.
    EXPECT_FALSE(set.reset());
    EXPECT_TRUE(log().contains("[PvPEquipmentSet] Can't reset favorite set."));
    EXPECT_EQ(set.getData().m_name, "Mine");
    // The editable set outlives its table here. The commit has to notice this, refuse, and leave
    // the callback uncalled. The fixture's table() must not be used from here on.
    Table::terminate();
    int calls = 0;
    EXPECT_FALSE(set.commit([&calls](const Table::EventArgs&) { ++calls; }));
    EXPECT_TRUE(log().contains("[PvPEquipmentSet] Can't commit favorite set."));
    EXPECT_EQ(calls, 0);
}

TEST_F(PvPEquipmentSetTest, CostsSumTheOwnedWeaponsSaturateAndCountOnlyAboveTheLimitAsOver)
{
    struct Case {
        std::vector<uidItemUID> weapons;
        std::uint32_t limit;
        std::uint32_t total;
        bool over;
    };
    // The two weapons cost 30 and 70, so 100 is within a limit of 100 and over a limit of 99. An
    // unowned UID and an empty slot add nothing. Two weapons at 3000000000 would make 6000000000,
    // which does not fit in 32 bits, so the total stops at 4294967295 instead of wrapping to a
    // small number that would pass the limit.
    const Case cases[] = {
        {{kWeapon, kSpareWeapon}, 100, 100, false},
        {{kWeapon, kSpareWeapon}, 99, 100, true},
        {{kWeapon, kNotOwned, 0}, 30, 30, false},
        {{kCostly, kCostly}, 100, 4294967295U, true},
        {{kCostly, kCostly}, 4294967295U, 4294967295U, false},
        {{}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const auto pSet = pvptest::editedSet(c.weapons, c.limit);
        EXPECT_EQ(pSet->getTotalEquipCost(), c.total);
        EXPECT_EQ(pSet->getData().isOverCost(), c.over);
    }
    const PvPItemBox box(ITEM_BOX_TYPE_WEAPON, {kWeapon, kNotOwned, kSpareWeapon});
    const auto items = box.enumItems();
    // An unowned weapon leaves a null in its place, so positions still match the UIDs. Callers
    // must check each entry.
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0]->itemUID, kWeapon);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(items[2]->itemUID, kSpareWeapon);
}

TEST_F(PvPEquipmentSetTest, TheStatusAddsTheOwnedWeaponsByThePvPCalculatorOfTheSetsJob)
{
    PvPEquipmentSetData data;
    data.m_jobID = 3;
    EXPECT_EQ(data.getTotalStatus(), common::gmcl::BasicStatus());
    // An unowned weapon counts as nothing, the same as having no weapon.
    data.createItemBox(ITEM_BOX_TYPE_WEAPON, {kNotOwned});
    EXPECT_EQ(data.getTotalStatus(), common::gmcl::BasicStatus());
    data.createItemBox(ITEM_BOX_TYPE_WEAPON, {kWeapon, kNotOwned});
    const common::gmcl::BasicStatus one = data.getTotalStatus();
    EXPECT_FALSE(one == common::gmcl::BasicStatus());
    // The same weapon listed twice is added twice; the calculation does not remove duplicates.
    data.createItemBox(ITEM_BOX_TYPE_WEAPON, {kWeapon, kWeapon});
    common::gmcl::BasicStatus twice = one;
    twice += one;
    EXPECT_EQ(data.getTotalStatus(), twice);
}

TEST_F(PvPEquipmentSetTest, BoxesStaySortedAndAChangeOutOfRangeIsAssertedAndIgnored)
{
    PvPEquipmentSetData data;
    // The result tells whether a box was added. New data already has a weapon box, so its contents
    // are only replaced and the call gives false.
    EXPECT_FALSE(data.createItemBox(ITEM_BOX_TYPE_WEAPON, {kWeapon}));
    EXPECT_TRUE(data.createItemBox(ITEM_BOX_TYPE_INVENTORY, {kSpareWeapon}));
    ASSERT_EQ(data.m_itemBoxes.size(), 2U);
    // The inventory box was added second but stands first, because boxes are kept in order of
    // type.
    EXPECT_EQ(data.m_itemBoxes[0].m_boxType, ITEM_BOX_TYPE_INVENTORY);
    EXPECT_TRUE(data.exists(kSpareWeapon));
    EXPECT_FALSE(data.exists(kNotOwned));
    EXPECT_EQ(data.getItemBox(ITEM_BOX_TYPE_PROTECTOR), nullptr);

    PvPItemBox& weapons = *data.getItemBox(ITEM_BOX_TYPE_WEAPON);
    EXPECT_TRUE(weapons.changeItem(0, kCostly));
    // The box holds one weapon, so index 1 is just past its end. The change is refused and the
    // list does not grow.
    EXPECT_FALSE(weapons.changeItem(1, kWeapon));
    EXPECT_EQ(weapons.m_uids, (std::vector<uidItemUID>{kCostly}));
    EXPECT_TRUE(log().contains("Assert failed: [PvPEquipmentSet] Out of range, uids."));
}

} // namespace
} // namespace jqv::item
