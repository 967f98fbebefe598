// The start-up puts the community's black list and own party behind chat's community port.
#include "StartupFixture.h"

#include "chat/ChatLog.h"
#include "chat/ChatSystem.h"
#include "chat/PartyChatLog.h"
#include "community/model/BlackListMgr.h"
#include "community/model/FriendManager.h"
#include "network/port/CommunityPort.h"
#include "network/port/FeaturePorts.h"
#include "startup/ChatCommunity.h"

#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::FeaturePorts;
using jqv::chat::ChatSystem;
using jqv::chat::Group;

// Follows both kinds of community data into chat: the party decides the address of the party
// channel, and the black list decides whose messages are kept.
TEST(ChatCommunity, TheChatSeesTheOwnPartyAndTheBlackList)
{
    StartupFixture startup;
    EXPECT_NE(dynamic_cast<jqv::ChatCommunity*>(&FeaturePorts::get<jqv::ChatCommunityPort>()), nullptr);
    ChatSystem::initialize(5);
    // Without a party the channel's address is the bare category 9.
    EXPECT_EQ(Group({9}), ChatSystem::getChatLog(jqv::chat::Channel::Party)->getGroup());

    GmClProto::t_GmPartySyncInfo party;
    party.partyUID = GmClProto::t_GmPartyUID(1, 2);
    FeaturePorts::get<jqv::CommunityPort>().receivePartySyncInfo(party);
    // The two halves of the party's identifier become one 64-bit part: 1 goes to the upper 32 bits
    // and 2 to the lower, which gives 0x100000002.
    EXPECT_EQ(Group({9, 0x100000002ULL}), ChatSystem::getChatLog(jqv::chat::Channel::Party)->getGroup());

    GmClProto::t_BlackList blocked;
    blocked.add(GmClProto::t_Black(GmClProto::t_CUID(0, 66), tavol::string("Blocked")));
    jqv::BlackListMgr::getInstance()->recvGmClBlackListHave(blocked);
    // The two messages differ only in their sender. A direct conversation is filed under the
    // sender, so 67 gets a log of its own while the blocked 66 leaves none.
    ChatSystem::S_GMCL_CHAT(Group({1, 5}), 66, "", "hello");
    ChatSystem::S_GMCL_CHAT(Group({1, 5}), 67, "", "hello");
    EXPECT_FALSE(ChatSystem::hasGroupChatLog(Group({1, 66})));
    EXPECT_TRUE(ChatSystem::hasGroupChatLog(Group({1, 67})));
    ChatSystem::terminate();
    EXPECT_FALSE(startup.contains("ChatCommunityPort::"));
}

// Covers the failing path: no connection is set up here, so the request for the friend record
// cannot be sent.
TEST(ChatCommunity, TheFriendRecordAnswersOnceAlsoWhenItsRequestCannotStart)
{
    StartupFixture startup(engine::testing::Harness::RootScene::Run);
    jqv::FriendManager::getInstance()->initialize();
    std::vector<int> statuses;
    FeaturePorts::get<jqv::ChatCommunityPort>().requestOwnFriendRows(
        [&statuses](int status, bool, const std::vector<jqv::ChatCommunityPort::FriendRow>& rows) {
            statuses.push_back(status);
            EXPECT_TRUE(rows.empty());
        });
    // The callback must not run inside the request itself; the answer comes with a later frame.
    EXPECT_TRUE(statuses.empty());
    startup.harness().step(3);
    // The whole list is compared after several frames, so a second answer would fail the check as
    // surely as a missing one.
    EXPECT_EQ(statuses, (std::vector<int>{jqv::FriendManager::kStatusNotSent}));
    EXPECT_FALSE(startup.contains("ChatCommunityPort::requestOwnFriendRows"));
    jqv::FriendManager::getInstance()->terminate();
}

} // namespace
