/*
 * Checks that a binder gives an answer to the callback registered under its id and to no other,
 * and that a callback is used up by its first answer. Ids come from the handler's registerRequest
 * and start at 1, so 0 is free to report that nothing was registered.
 */
#include "network/rpc/RequestBinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Binder = jqv::rpc::RequestBinder<unsigned, const std::string&>;

TEST(RequestBinderTest, EachAnswerCallsItsOwnRequestOnce)
{
    Binder binder;
    std::vector<std::string> calls;
    const unsigned first = binder.handler().registerRequest(
        [&calls](unsigned id, const std::string& answer) { calls.push_back(std::to_string(id) + answer); });
    const unsigned second = binder.handler().registerRequest(
        [&calls](unsigned id, const std::string& answer) { calls.push_back(std::to_string(id) + answer); });
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);

    EXPECT_TRUE(binder.dispatch(2, "b"));
    // The first dispatch of 2 used up its registration, so the repeat finds nothing, just like 7,
    // which was never given out.
    EXPECT_FALSE(binder.dispatch(2, "again"));
    EXPECT_FALSE(binder.dispatch(7, "unknown"));
    EXPECT_TRUE(binder.dispatch(1, "a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"2b", "1a"}));
    EXPECT_EQ(binder.waitingCount(), 0u);
}

TEST(RequestBinderTest, ClearingForgetsTheWaitingRequestsWithoutCallingThem)
{
    Binder binder;
    int calls = 0;
    const unsigned id = binder.handler().registerRequest([&calls](unsigned, const std::string&) { ++calls; });
    binder.clear();
    EXPECT_FALSE(binder.dispatch(id, "late"));
    EXPECT_EQ(calls, 0);
    // The ids go on counting.
    EXPECT_EQ(binder.handler().registerRequest(nullptr), 2u);
}

TEST(RequestBinderTest, AHandlerThatOutlivesItsBinderGivesNoId)
{
    auto pBinder = std::make_unique<Binder>();
    // The handler is kept by value, because it must still be usable after the binder it came from
    // is destroyed.
    Binder::Handler handler = pBinder->handler();
    pBinder.reset();
    EXPECT_EQ(handler.registerRequest([](unsigned, const std::string&) {}), 0u);
}

} // namespace
