/*
 * Drives item boxes with received messages and checks what they announce, how the static manager
 * creates and finds them, and when use and discard requests are held back. Announcements are
 * turned into text lines by a recording listener, so their order and content can be compared as
 * strings. The manager tests need its initialize before a listener is added and its terminate at
 * the end. The request tests run a game against a scripted peer and count the procedures that
 * arrived there.
 */
#include "item/ItemBox.h"

#include "../network/NetworkTestLog.h"
#include "item/ItemBoxEventHandler.h"
#include "item/ItemBoxManageEventHandler.h"
#include "item/ItemBoxManager.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The stack count decides what a message does to the box: 0 removes the item, another value adds
// it or replaces the stored one.
std::shared_ptr<ItemOne> item(uidItemUID uid, unsigned stack = 1)
{
    auto pItem = std::make_shared<ItemOne>();
    pItem->itemUID = uid;
    pItem->stackCount = stack;
    return pItem;
}

// The text is empty only before the first uid, so the comma lands between uids and not in front:
// {3, 1} gives "3,1".
std::string joined(const std::vector<uidItemUID>& uids)
{
    std::string text;
    for (const uidItemUID uid : uids) {
        text += (text.empty() ? "" : ",") + std::to_string(uid);
    }
    return text;
}

// Writes one line per announcement. Lines about items end with a sign for each uid, so "added 1,2
// + +" says that the box held both when it told of them.
class Recorder : public ItemBoxEventHandler {
public:
    void onItemAdded(ItemBox& box, const std::vector<uidItemUID>& uids) override
    {
        record(box, "added", uids);
    }
    void onItemRemoved(ItemBox& box, const std::vector<uidItemUID>& uids) override
    {
        record(box, "removed", uids);
    }
    void onItemInfoChanged(ItemBox& box, const std::vector<uidItemUID>& uids) override
    {
        record(box, "changed", uids);
    }
    void onItemOrderChanged(ItemBox& box, const std::vector<uidItemUID>& order) override
    {
        record(box, "order", order);
    }
    // Capacity and state lines bypass record, so they carry no signs and do not run onEvent.
    void onBoxCapacityExtended(ItemBox& /*box*/, unsigned capacity) override
    {
        events.push_back("capacity " + std::to_string(capacity));
    }
    void onBoxStateChanged(ItemBox& /*box*/, ItemBox::State state) override
    {
        events.push_back("state " + std::to_string(state));
    }

    // Runs inside the dispatch, right after a line about items is stored, so a test can change the
    // listeners while the box is still telling them.
    std::function<void()> onEvent;
    std::vector<std::string> events;

private:
    void record(ItemBox& box, const std::string& what, const std::vector<uidItemUID>& uids)
    {
        std::string line = what + " " + joined(uids);
        // What the box holds at the time of the announcement.
        for (const uidItemUID uid : uids) {
            // A removal is told while the item is still in the box, hence "removed 1 +"; "added 5
            // -" means that the item was gone again by then.
            line += box.containsItem(uid) ? " +" : " -";
        }
        events.push_back(line);
        if (onEvent) {
            onEvent();
        }
    }
};

class ItemBoxTest : public ::testing::Test {
protected:
    ItemBoxTest() { box.addEventHandler(&recorder); }

    ItemBox box{ITEM_BOX_TYPE_INVENTORY, 7};
    Recorder recorder;
};

TEST_F(ItemBoxTest, AnnouncesRemovalsAtOnceThenAdditionsThenChanges)
{
    // Each inner list of messages is one receiveInfo call, made of uid and stack pairs. The count
    // is the number of items held after the last message.
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<uidItemUID, unsigned>>> messages;
        std::vector<std::string> expected;
        std::size_t count;
    };
    // In the third row the second message brings 3 as new, 1 with stack 0 and 2 as already known.
    // The removal of 1 is told while the message is being worked through; the addition of 3 and
    // the change of 2 follow in that order. The last row shows the effect of this: 5 is removed at
    // once, so its removal is told before its addition.
    const Case cases[] = {
        {"new ids are added", {{{1, 1}, {2, 3}}}, {"added 1,2 + +"}, 2},
        {"stack 0 of an unknown id changes nothing", {{{9, 0}}}, {}, 0},
        {"removal, then added, then changed",
         {{{1, 1}, {2, 1}}, {{3, 1}, {1, 0}, {2, 5}}},
         {"added 1,2 + +", "removed 1 +", "added 3 +", "changed 2 +"},
         2},
        {"the same new id twice is added, then changed", {{{4, 1}, {4, 2}}}, {"added 4 +", "changed 4 +"}, 1},
        {"an id added and removed in one message is gone when the additions are told",
         {{{5, 1}, {5, 0}}},
         {"removed 5 +", "added 5 -"},
         0},
    };
    for (const Case& c : cases) {
        // Each row gets its own box and listener, so uids stored by one row cannot turn an
        // addition into a change in the next.
        ItemBox fresh(ITEM_BOX_TYPE_INVENTORY, 7);
        Recorder events;
        fresh.addEventHandler(&events);
        for (const auto& message : c.messages) {
            std::vector<std::shared_ptr<ItemOne>> items;
            items.reserve(message.size());
            for (const auto& entry : message) {
                items.push_back(item(entry.first, entry.second));
            }
            fresh.receiveInfo(std::move(items));
        }
        EXPECT_EQ(events.events, c.expected) << c.name;
        EXPECT_EQ(fresh.getItemCount(), c.count) << c.name;
        // A stored item has to point back to the box that holds it, whichever path brought it
        // there.
        for (const auto& pItem : fresh.enumItems()) {
            EXPECT_EQ(pItem->parentBox, &fresh) << c.name;
        }
    }
}

TEST_F(ItemBoxTest, ChangedItemReplacesTheStoredOne)
{
    box.receiveInfo({item(1, 1)});
    // Shared pointers compare by object, so the check below proves that the box keeps the new
    // object and does not merely copy the stack into the old one.
    const auto pNewer = item(1, 9);
    box.receiveInfo({pNewer});
    EXPECT_EQ(box.getItemByUID(1), pNewer);
    EXPECT_EQ(box.getItemByUID(2), nullptr);
}

TEST_F(ItemBoxTest, DividedTransferClearsThenTellsTheStates)
{
    box.receiveInfo({item(1), item(2), item(3)});
    // Drops the line for the three additions, so that the indexes below start at the transfer.
    recorder.events.clear();
    // The start of a transfer empties the box first and tells the state after that, so listeners
    // hear of the removals before the receiving state.
    box.receiveDevideSendInfo(ItemInfoDevideSendParam::kBegin);
    ASSERT_EQ(recorder.events.size(), 2U);
    EXPECT_EQ(recorder.events[0].rfind("removed ", 0), 0U);
    // Only the length is compared, which leaves the order of the removed uids open.
    EXPECT_EQ(recorder.events[0].size(), std::string("removed 1,2,3 + + +").size());
    EXPECT_EQ(recorder.events[1], "state 1");
    EXPECT_EQ(box.getState(), ItemBox::kReceiving);
    box.receiveInfo({item(4)});
    box.receiveDevideSendInfo(ItemInfoDevideSendParam::kEnd);
    // The box is already in state 2 here, and the state is told again all the same.
    box.receiveDevideSendInfo(ItemInfoDevideSendParam::kOther);
    EXPECT_THAT(recorder.events, ElementsAre(::testing::_, "state 1", "added 4 +", "state 2", "state 2"));
}

TEST_F(ItemBoxTest, ClearingAnEmptyBoxTellsNothingButResetsTheState)
{
    // Moves the box into the state that the end of a transfer leaves, so the return to kIdle below
    // has something to undo.
    box.receiveDevideSendInfo(ItemInfoDevideSendParam::kEnd);
    recorder.events.clear();
    box.clearItems();
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(box.getState(), ItemBox::kIdle);
}

TEST_F(ItemBoxTest, WeaponOrderAndCapacityAreStoredAsReceived)
{
    // The order arrives before any item, hence the two minus signs in "order 3,1 - -". Uid 3 never
    // arrives and still stays in the order.
    box.receiveWeaponOrder({3, 1});
    box.receiveInfo({item(1), item(2)});
    // A capacity of 1 does not push out either of the two items held. The announcement carries the
    // capacity only; the maximum of 5 has to be read from the box.
    box.extendsBoxCapacity(1, 5);
    EXPECT_THAT(box.getOrder(), ElementsAre(3U, 1U));
    EXPECT_EQ(box.getCapacity(), 1U);
    EXPECT_EQ(box.getMaxCapacity(), 5U);
    EXPECT_EQ(box.getItemCount(), 2U);
    EXPECT_THAT(recorder.events, ElementsAre("order 3,1 - -", "added 1,2 + +", "capacity 1"));
}

TEST_F(ItemBoxTest, ListenersRegisterOnceAndNullIsRefused)
{
    // The fixture has already registered this listener; a second registration would make the one
    // message below produce two lines.
    box.addEventHandler(&recorder);
    box.addEventHandler(nullptr);
    box.receiveInfo({item(1)});
    EXPECT_EQ(recorder.events.size(), 1U);
    box.removeEventHandler(&recorder);
    // Removing null changes nothing, and since the recorder is gone the second item leaves its
    // count at 1.
    box.removeEventHandler(nullptr);
    box.receiveInfo({item(2)});
    EXPECT_EQ(recorder.events.size(), 1U);
}

TEST_F(ItemBoxTest, DispatchRunsOverASnapshotOfTheListeners)
{
    Recorder second;
    Recorder late;
    box.addEventHandler(&second);
    // The first listener releases the second and registers a third while it is told.
    recorder.onEvent = [&] {
        box.removeEventHandler(&second);
        box.addEventHandler(&late);
    };
    box.receiveInfo({item(1)});
    // Leaving takes effect at once, joining only with the next message: the second listener is
    // skipped although it was registered when the dispatch began, and the late one hears of item 2
    // but not of item 1.
    EXPECT_TRUE(second.events.empty());
    EXPECT_TRUE(late.events.empty());
    // Keeps the second dispatch from changing the listeners again.
    recorder.onEvent = nullptr;
    box.receiveInfo({item(2)});
    EXPECT_THAT(late.events, ElementsAre("added 2 +"));
}

class CreatedRecorder : public ItemBoxManageEventHandler {
public:
    void onItemBoxCreated(ItemBox& box) override { created.push_back(box.getItemBoxType()); }
    std::vector<int> created;
};

class ItemBoxManagerTest : public ::testing::Test {
protected:
    // The manager has to be initialized before it takes a listener. The destructor body terminates
    // it while the listener still exists, as members are destroyed only afterwards.
    ItemBoxManagerTest()
    {
        ItemBoxManager::initialize();
        ItemBoxManager::addEventHandler(&created);
    }
    ~ItemBoxManagerTest() override { ItemBoxManager::terminate(); }

    CreatedRecorder created;
};

TEST_F(ItemBoxManagerTest, BoxInfoCreatesNewTypesAndClearsKnownOnes)
{
    ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON});
    ItemBox* pInventory = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY);
    ASSERT_NE(pInventory, nullptr);
    Recorder recorder;
    pInventory->addEventHandler(&recorder);
    // The 9 differs from the 7 the box was created with, yet item 1 is added: the owner given in
    // the message does not keep it out.
    ItemBoxManager::receiveItemInfo(9, ITEM_BOX_TYPE_INVENTORY, {item(1)});
    ItemBoxManager::receiveItemInfo(9, ITEM_BOX_TYPE_SHAPE, {item(2)});
    // The known inventory box stays the same object with its owner 7 and its listener and only
    // loses its items, so pointers to it remain valid.
    ItemBoxManager::receiveItemBoxInfo(8, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_SHAPE});
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY), pInventory);
    EXPECT_EQ(pInventory->getOwnerCUID(), 7U);
    EXPECT_THAT(recorder.events, ElementsAre("added 1 +", "removed 1 +"));
    // The type values in order of creation: inventory, weapon, shape. Each appears once, although
    // two messages name the inventory and two the shape box.
    EXPECT_THAT(created.created, ElementsAre(100, 20100, 20103));
    EXPECT_THAT(ItemBoxManager::getAllItemBoxType(),
                ElementsAre(ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_SHAPE));
}

TEST_F(ItemBoxManagerTest, MessagesForMissingBoxesAreIgnored)
{
    // None of these three may create a box or fail when there is none.
    ItemBoxManager::receiveLoadWeaponOrder({1});
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_INVENTORY, 3, 4);
    ItemBoxManager::receiveDevideSendInfo(7, ITEM_BOX_TYPE_INVENTORY, ItemInfoDevideSendParam::kBegin);
    EXPECT_FALSE(ItemBoxManager::containsItemBox(ITEM_BOX_TYPE_INVENTORY));
    ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_WEAPON});
    // The weapon order names no box type; it goes to the weapon box.
    ItemBoxManager::receiveLoadWeaponOrder({5, 6});
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 3, 4);
    EXPECT_THAT(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder(), ElementsAre(5U, 6U));
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getCapacity(), 3U);
}

TEST_F(ItemBoxManagerTest, HoldsAtMost64Boxes)
{
    std::vector<e_ItemBoxType> types;
    types.reserve(70);
    // Types 1000 to 1069 are distinct. With 64 places, 1000 to 1063 get a box and 1064 is the
    // first one refused.
    for (int i = 0; i < 70; ++i) {
        types.push_back(static_cast<e_ItemBoxType>(1000 + i));
    }
    ItemBoxManager::receiveItemBoxInfo(7, types);
    EXPECT_EQ(ItemBoxManager::getAllItemBoxType().size(), ItemBoxManager::kMaxItemBoxes);
    EXPECT_EQ(created.created.size(), ItemBoxManager::kMaxItemBoxes);
    EXPECT_FALSE(ItemBoxManager::containsItemBox(static_cast<e_ItemBoxType>(1064)));
}

} // namespace
} // namespace jqv

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The harness is declared first because the log and the game are built on it, and members are
// constructed in the order of declaration.
class ItemBoxRequestTest : public ::testing::Test {
protected:
    void login() { m_game.login(); }

    int count(std::uint32_t id) const
    {
        return static_cast<int>(m_game.peer().receivedGameProcedures(id).size());
    }

    // Waits until the peer has the given number of requests of that kind.
    bool received(std::uint32_t id, int expected)
    {
        // Accepts more requests than expected, so tests that must rule out a surplus also compare
        // count exactly.
        return harness.runUntil([&] { return count(id) >= expected; });
    }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::LoggedInGame m_game{harness};
    ItemBox box{ITEM_BOX_TYPE_INVENTORY, 7};
};

TEST_F(ItemBoxRequestTest, WithoutAConnectionNothingIsSentOrHeld)
{
    // Both calls come before the login. They are not sent later, and they leave no hold behind, as
    // the same use of item 5 goes through after the login.
    box.useItem(5);
    box.deleteItem(5, 1);
    login();
    box.useItem(5);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_ITEM_USE_REQ, 1));
}

TEST_F(ItemBoxRequestTest, ARepeatedUseOrDiscardWaitsForTheItemsNextMessageOr15Seconds)
{
    login();
    // Holds are kept per item and per kind: the first use and the first discard of 5 both go out,
    // their repeats do not, and item 6 is not affected. That makes two uses and one discard.
    box.useItem(5);
    box.useItem(5);
    box.deleteItem(5, 2);
    box.deleteItem(5, 2);
    box.useItem(6);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_ITEM_USE_REQ, 2));
    EXPECT_EQ(count(Ids::FUNCTION_ID_C_GMCL_ITEM_TRUSH_REQ), 1);
    EXPECT_TRUE(log.contains("request for item 5 is still in flight"));

    // The item's next message releases both.
    box.receiveInfo({item(5, 3)});
    box.useItem(5);
    box.deleteItem(5, 1);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_ITEM_TRUSH_REQ, 2));
    EXPECT_EQ(count(Ids::FUNCTION_ID_C_GMCL_ITEM_USE_REQ), 3);

    // Without an answer the hold ends after 15 s.
    harness.runFor(14.0);
    // Item 5 is still held after 14 s, so only the use of 7 raises the count from 3 to 4.
    box.useItem(5);
    box.useItem(7);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_ITEM_USE_REQ, 4));
    // Brings the wait to at least 15.5 s, past the limit.
    harness.runFor(1.5);
    box.useItem(5);
    box.useItem(8);
    // This discard comes after the uses, so waiting for it gives them time to arrive before they
    // are counted.
    box.deleteItem(9, 1);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_ITEM_TRUSH_REQ, 3));
    // 5, 6, 5 after its message, 7, then 5 once the 15 s had passed, and 8.
    EXPECT_EQ(count(Ids::FUNCTION_ID_C_GMCL_ITEM_USE_REQ), 6);
}

} // namespace
} // namespace jqv
