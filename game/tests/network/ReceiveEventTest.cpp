/*
 * Tests how the listener lists in NetworkManager::event behave when listeners are added and
 * removed, also while a dispatch is running. Listeners are registered under a target address and
 * write a word to calls, so the order of that list shows who was reached and when. The lists are
 * static and shared by the tests, so the fixture has to take its targets out again at the end.
 */
#include "network/NetworkManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::NetworkManager;
using jqv::NetworkObject;
using jqv::ReceiveEventType;

// A concrete message to dispatch. The listeners here ignore the object, so it carries no data, and
// several tests pass nullptr instead.
class Message : public NetworkObject {
public:
    Message() = default;
    ~Message() override = default;
};

class ReceiveEventTest : public ::testing::Test {
protected:
    // The lists outlive the test, but the listeners capture its locals and the fixture by
    // reference. One left behind would run in a later test with dangling references, so the
    // targets are removed from each kind, whether registered there or not.
    ~ReceiveEventTest() override
    {
        for (auto& event : NetworkManager::event) {
            for (const void* target : {static_cast<const void*>(&first), static_cast<const void*>(&second),
                                       static_cast<const void*>(&third)}) {
                event.removeEventListener(target);
            }
        }
    }

    NetworkManager::ReceiveEventDispatcher::Event& kind(ReceiveEventType type)
    {
        return NetworkManager::event[type];
    }

    // Only the addresses of these three serve, as listener targets; the values are not read. A new
    // target must also be added to the destructor's list.
    int first = 0;
    int second = 0;
    int third = 0;
    std::vector<std::string> calls;
};

TEST_F(ReceiveEventTest, EveryKindHasItsOwnListInRegistrationOrder)
{
    EXPECT_EQ(NetworkManager::event.size(), 85u);
    EXPECT_EQ(jqv::S_GMCL_CHAR_LIST, 3);
    EXPECT_EQ(jqv::C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response, 84);
    kind(jqv::S_GMCL_CHAR_LIST).addEventListener(&first, [&](NetworkObject*) { calls.push_back("first"); });
    kind(jqv::S_GMCL_CHAR_LIST).addEventListener(&second, [&](NetworkObject*) { calls.push_back("second"); });
    // A second entry for the same target does not replace the first: both are called, each at its
    // own place in the order.
    kind(jqv::S_GMCL_CHAR_LIST).addEventListener(&first, [&](NetworkObject*) {
        calls.push_back("first again");
    });
    kind(jqv::S_GMCL_LOCKED_SERVER_INFO).addEventListener(&third, [&](NetworkObject*) {
        calls.push_back("other");
    });

    Message message;
    kind(jqv::S_GMCL_CHAR_LIST).dispatch(&message);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first again"}));

    calls.clear();
    // One removal takes out both entries of this target, which leaves "second" alone.
    kind(jqv::S_GMCL_CHAR_LIST).removeEventListener(&first);
    // This address was never registered, so the removal must change nothing.
    kind(jqv::S_GMCL_CHAR_LIST).removeEventListener(&calls);
    kind(jqv::S_GMCL_CHAR_LIST).dispatch(&message);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

// The first listener removes itself and adds a third in the same call. The addition goes to the
// end and is reached by the running dispatch. The second dispatch no longer runs the first
// listener, so nothing is added again and two listeners remain.
TEST_F(ReceiveEventTest, RemovalDuringADispatchTakesEffectAfterItAndAdditionsAreReached)
{
    auto& event = kind(jqv::S_GMCL_WINDOW_OPEN);
    event.addEventListener(&first, [&](NetworkObject*) {
        calls.push_back("first");
        event.removeEventListener(&first);
        event.addEventListener(&third, [&](NetworkObject*) { calls.push_back("added"); });
    });
    event.addEventListener(&second, [&](NetworkObject*) { calls.push_back("second"); });
    event.dispatch(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));

    calls.clear();
    event.dispatch(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
    EXPECT_EQ(event.getListenerCount(), 2u);
}

// Deferred removal belongs to the kind being dispatched. The close list is idle while the open
// list runs, so its entry is gone at once and the count already reads 0 inside the listener.
TEST_F(ReceiveEventTest, RemovalFromAnotherKindsDispatchIsImmediate)
{
    auto& windowClose = kind(jqv::S_GMCL_WINDOW_CLOSE);
    windowClose.addEventListener(&second, [&](NetworkObject*) { calls.push_back("close"); });
    kind(jqv::S_GMCL_WINDOW_OPEN).addEventListener(&first, [&](NetworkObject*) {
        windowClose.removeEventListener(&second);
        calls.push_back(windowClose.getListenerCount() == 0 ? "erased" : "marked");
    });
    kind(jqv::S_GMCL_WINDOW_OPEN).dispatch(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"erased"}));
}

TEST_F(ReceiveEventTest, NestedDispatchOfOneKindKeepsRemovedEntriesUntilTheOutermostEnds)
{
    auto& event = kind(jqv::S_GMCL_PLAYER_APPEAR);
    int depth = 0;
    event.addEventListener(&first, [&](NetworkObject*) {
        calls.push_back("outer" + std::to_string(depth));
        // The post-increment lets only the first call recurse. The nested dispatch logs "outer1"
        // and returns, and the removed second listener is skipped in both runs.
        if (depth++ == 0) {
            event.removeEventListener(&second);
            event.dispatch(nullptr);
            // The inner dispatch has ended here but the outer one has not, so the event must still
            // report that it is dispatching.
            calls.push_back(event.isDispatching() ? "still dispatching" : "done");
        }
    });
    event.addEventListener(&second, [&](NetworkObject*) { calls.push_back("second"); });
    event.dispatch(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "still dispatching"}));
    EXPECT_FALSE(event.isDispatching());
    EXPECT_EQ(event.getListenerCount(), 1u);
}

// Kept on purpose: a listener removed during a dispatch is skipped for the rest of it, even where a
// later entry of the same target would have been called, so a removed owner is never reached after
// its removal.
TEST_F(ReceiveEventTest, ARemovedTargetIsSkippedForTheRestOfTheRunningDispatch)
{
    auto& event = kind(jqv::S_GMCL_CHAR_SHAPE);
    event.addEventListener(&first, [&](NetworkObject*) {
        calls.push_back("first");
        // Called from the first of the target's two entries, this also silences the later one: the
        // running dispatch goes on to "second" and leaves out "first again".
        event.removeEventListener(&first);
    });
    event.addEventListener(&second, [&](NetworkObject*) { calls.push_back("second"); });
    event.addEventListener(&first, [&](NetworkObject*) { calls.push_back("first again"); });
    event.dispatch(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    event.dispatch(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

} // namespace
