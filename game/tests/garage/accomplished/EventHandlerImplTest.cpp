/*
 * Checks the event handler that passes garage events on to settable functions. The first test
 * fires events with nothing set, then sets all six functions and compares the texts they record,
 * in call order. The second lets a function clear itself and another one while it is running.
 */
#include "garage/accomplished/EventHandlerImpl.h"

#include "garage/accomplished/AccomplishedItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::accomplished_item_garage::AccomplishedItem;
using jqv::accomplished_item_garage::AccomplishedItemID;
using jqv::accomplished_item_garage::EventHandlerImpl;

TEST(EventHandlerImplTest, ForwardsEachEventToItsFunctionAndIgnoresTheUnset)
{
    EventHandlerImpl handler;
    const AccomplishedItem item(AccomplishedItemID(jqv::MultiID(7), 2), nullptr, {1, 2, 3});
    // Nothing set: every event does nothing.
    handler.onGarageInitialized(1, 2);
    handler.onGarageReady();
    handler.onGarageItemAdded(item);

    std::vector<std::string> heard;
    handler.onInitialized = [&](unsigned unique, unsigned same) {
        heard.push_back("initialized " + std::to_string(unique) + " " + std::to_string(same));
    };
    handler.onReady = [&] { heard.emplace_back("ready"); };
    handler.onSyncError = [&] { heard.emplace_back("error"); };
    handler.onModified = [&](const AccomplishedItem& one) {
        heard.push_back("modified " + std::to_string(one.uids.size()));
    };
    handler.onAdded = [&](const AccomplishedItem& one) {
        heard.push_back("added " + std::to_string(one.uids.size()));
    };
    // Records the level cap step, 2, where the others record the uid count, 3, so the id is seen
    // to arrive intact too.
    handler.onRemoved = [&](const AccomplishedItem& one) {
        heard.push_back("removed " + std::to_string(one.id.getLevelCapStep()));
    };
    handler.onGarageInitialized(20, 3);
    handler.onGarageReady();
    handler.onGarageSyncError();
    handler.onGarageItemModified(item);
    handler.onGarageItemAdded(item);
    handler.onGarageItemRemoved(item);
    EXPECT_EQ(heard, std::vector<std::string>(
                         {"initialized 20 3", "ready", "error", "modified 3", "added 3", "removed 2"}));
}

TEST(EventHandlerImplTest, AFunctionMayClearItselfWhileItRuns)
{
    EventHandlerImpl handler;
    int calls = 0;
    // The lambda reads this captured string after clearing its own slot. If the handler ran the
    // stored function in place, the clear would destroy the capture first, so the function has to
    // be kept alive for the length of the call.
    std::string kept = "a capture that must outlive the clear";
    handler.onReady = [&handler, &calls, kept] {
        handler.onReady = nullptr;
        handler.onSyncError = nullptr;
        calls += kept.empty() ? 0 : 1;
    };
    handler.onSyncError = [&calls] { calls += 100; };
    handler.onGarageReady();
    handler.onGarageReady();
    handler.onGarageSyncError();
    // The first ready adds 1 and empties both slots. The second ready and the sync error then find
    // nothing to call, so neither another 1 nor the 100 is added.
    EXPECT_EQ(calls, 1);
}

} // namespace
