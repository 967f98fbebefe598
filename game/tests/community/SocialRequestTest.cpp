/*
 * Checks how a SocialRequest pairs a sent request with its answer. The fixture registers one
 * listener, send() starts a wait for a character, and deliver() raises the answer event by hand,
 * without a network. A wait ends with the first answer or at the deadline, which adds to missed.
 */
#include "community/SocialRequest.h"

#include "community_model/CommunityLimits.h"
#include "network/social/BlackListAppend_Response.h"
#include "network/social/CommunityFriendAdd_Response.h"

#include "base/event/EventDispatcher.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using jqv::ReceiveEventType;

constexpr ReceiveEventType kFriendAddKind = ReceiveEventType::C_GMCL_FRIEND_ADD_REQ_Response;
constexpr std::uint64_t kAskedCharacter = 1001;
constexpr std::uint64_t kLaterCharacter = 2002;

// What the listener was handed: the character asked about and the result, -1 for another class.
struct Heard {
    std::uint64_t target;
    int result;
    bool operator==(const Heard& other) const { return target == other.target && result == other.result; }
};

class SocialRequestTest : public ::testing::Test {
protected:
    SocialRequestTest()
    {
        request.listenFor<jqv::CommunityFriendAdd_Response>(
            kFriendAddKind, [this](std::uint64_t target, const jqv::CommunityFriendAdd_Response* pAnswer) {
                // A null pointer means the event carried an answer of another class; it is noted
                // as -1.
                heard.push_back({target, pAnswer ? pAnswer->result : -1});
            });
    }

    void send(std::uint64_t target)
    {
        request.sent(target, [this] { ++missed; });
    }

    static void deliver(int result)
    {
        auto* pAnswer = jqv::CommunityFriendAdd_Response::create();
        pAnswer->result = result;
        jqv::rpc::eventOf(kFriendAddKind).dispatch(pAnswer);
    }

    engine::testing::Harness harness;
    jqv::SocialRequest request{"[Popup] no answer to the friend request"};
    std::vector<Heard> heard;
    int missed = 0;
};

TEST_F(SocialRequestTest, OnlyAnAwaitedAnswerIsHandedOnOnceWithTheCharacterItWasAbout)
{
    // Nothing has been sent yet, so this answer is dropped. The second send below replaces the
    // first, and its answer goes to kLaterCharacter.
    deliver(1);
    send(kAskedCharacter);
    send(kLaterCharacter);
    deliver(1);
    deliver(1);
    // No wait is open here, so it is dropped; after the next send the same class ends the wait as
    // -1.
    jqv::rpc::eventOf(kFriendAddKind).dispatch(jqv::BlackListAppend_Response::create());
    send(kAskedCharacter);
    jqv::rpc::eventOf(kFriendAddKind).dispatch(jqv::BlackListAppend_Response::create());
    EXPECT_EQ(heard, (std::vector<Heard>{{kLaterCharacter, 1}, {kAskedCharacter, -1}}));
    EXPECT_FALSE(request.isOnItsWay());
    // Answered waits must not reach their deadline later.
    harness.runFor(jqv::community::kAnswerDeadlineSeconds + 1.0);
    EXPECT_EQ(missed, 0);
}

TEST_F(SocialRequestTest, TheDeadlineEndsTheWaitOnceAndTheLateAnswerIsDropped)
{
    send(kAskedCharacter);
    // Half a second short of the deadline, then half a second past it.
    harness.runFor(jqv::community::kAnswerDeadlineSeconds - 0.5);
    EXPECT_EQ(missed, 0);
    harness.runFor(1.0);
    EXPECT_EQ(missed, 1);
    EXPECT_FALSE(request.isOnItsWay());
    deliver(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SocialRequestTest, AStoppedRequestHearsNothing)
{
    request.stopListening();
    send(kAskedCharacter);
    deliver(1);
    EXPECT_TRUE(heard.empty());
    // The answer went unheard, so the wait stays open.
    EXPECT_TRUE(request.isOnItsWay());
}

} // namespace
