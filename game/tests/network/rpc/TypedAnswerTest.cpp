/*
 * Drives typed listeners on answer events. A dispatched object of the expected class reaches the
 * listener as that class; an object of another class, or none, is logged and reported through the
 * second callback instead. Listeners belong to a target pointer, and that same pointer removes
 * them, so a target has to stop listening before what its callbacks use goes away.
 */
#include "network/rpc/TypedAnswer.h"

#include "../NetworkTestLog.h"

#include "network/shop/GiftAcceptResult_Response.h"
#include "network/shop/GiftPage_Response.h"

#include "base/event/EventDispatcher.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using jqv::ReceiveEventType;

constexpr ReceiveEventType kPageKind = ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response;

class TypedAnswerTest : public ::testing::Test {
protected:
    // The callbacks capture this, so they must leave the event before the fixture is gone.
    ~TypedAnswerTest() override { jqv::rpc::stopListening(this, {kPageKind}); }

    void listen()
    {
        jqv::rpc::listenForAnswer<jqv::GiftPage_Response>(
            kPageKind, this,
            [this](jqv::GiftPage_Response& page) { pages.push_back(page.giftPageInfo.iPageNo); },
            [this] { ++unexpected; });
    }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    std::vector<int> pages;
    int unexpected = 0;
};

TEST_F(TypedAnswerTest, HandsTheAnswerOnAsItsClass)
{
    listen();
    auto* pPage = jqv::GiftPage_Response::create();
    pPage->giftPageInfo.iPageNo = 3;
    jqv::rpc::eventOf(kPageKind).dispatch(pPage);
    EXPECT_EQ(pages, std::vector<int>{3});
    EXPECT_EQ(unexpected, 0);
    EXPECT_FALSE(log.contains("answer of kind"));
}

TEST_F(TypedAnswerTest, AnotherClassOrNoneIsLoggedOnceWithTheKindAndNotHandedOn)
{
    listen();
    jqv::rpc::eventOf(kPageKind).dispatch(jqv::GiftAcceptResult_Response::create());
    // A null answer counts as unexpected too: two dispatches make 2, with a different log line for
    // each.
    jqv::rpc::eventOf(kPageKind).dispatch(nullptr);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(unexpected, 2);
    const std::string kind = "answer of kind " + std::to_string(static_cast<int>(kPageKind));
    EXPECT_EQ(log.count(kind + " is of another class"), 1);
    EXPECT_EQ(log.count(kind + " is missing"), 1);
}

TEST_F(TypedAnswerTest, StoppingRemovesOnlyThatTargetsListeners)
{
    listen();
    int others = 0;
    // Only the address of this int is used, as a second target distinct from the fixture.
    int otherTarget = 0;
    jqv::rpc::listenForAnswer<jqv::GiftPage_Response>(kPageKind, &otherTarget,
                                                      [&others](jqv::GiftPage_Response&) { ++others; });
    jqv::rpc::stopListening(this, {kPageKind});
    jqv::rpc::eventOf(kPageKind).dispatch(jqv::GiftPage_Response::create());
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(others, 1);
    // The callback refers to the local others, and the fixture's destructor removes only its own
    // target, so this one is removed here.
    jqv::rpc::stopListening(&otherTarget, {kPageKind});
}

TEST_F(TypedAnswerTest, AFeaturesOwnEventHandsOnItsAnswersAsTheirClassAndNamesItselfForAnother)
{
    using FeatureEvents = jqv::EventDispatcher<int, std::function<void(engine::Ref*)>>;
    // The event is a local, so its listeners end with it. The name and number given below,
    // "feature" and 7, reappear in the log line.
    FeatureEvents::Event event;
    jqv::rpc::listenForAnswerOn<jqv::GiftPage_Response>(
        event, "feature", 7, this,
        [this](jqv::GiftPage_Response& page) { pages.push_back(page.giftPageInfo.iPageNo); },
        [this] { ++unexpected; });
    auto* pPage = jqv::GiftPage_Response::create();
    pPage->giftPageInfo.iPageNo = 5;
    event.dispatch(pPage);
    event.dispatch(jqv::GiftAcceptResult_Response::create());
    EXPECT_EQ(pages, std::vector<int>{5});
    EXPECT_EQ(unexpected, 1);
    EXPECT_EQ(log.count("feature event 7 answer is of another class, not handed on"), 1);
}

} // namespace
