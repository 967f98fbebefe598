// The start-up puts the community's black list and own party behind chat's community port.
#include "../../../chat_window/ChatWindowFixture.h"
#include "../../StartupFixture.h"

#include "chat/ChatLog.h"
#include "chat/ChatSystem.h"
#include "chat/PartyChatLog.h"
#include "community_model/BlackListMgr.h"
#include "community_model/FriendManager.h"
#include "community_model/PartyManager.h"
#include "network/port/CommunityPort.h"
#include "network/port/FeaturePorts.h"
#include "startup/adapters/chat/ChatCommunity.h"

#include "game/testing/port/ScopedPort.h"
#include "protocol/login_social_field.h"
#include "protocol/login_social_field/t_GmPartySyncInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using jqv::FeaturePorts;
using jqv::chat::ChatSystem;
using jqv::chat::Group;

TEST(ChatCommunity, TheChatSeesTheOwnPartyAndTheBlackList)
{
    StartupFixture startup;
    EXPECT_NE(dynamic_cast<jqv::ChatCommunity*>(&FeaturePorts::get<jqv::ChatCommunityPort>()), nullptr);
    ChatSystem::initialize(5);
    // With no party information received yet, the party channel's group holds just the 9.
    EXPECT_EQ(Group({9}), ChatSystem::getChatLog(jqv::chat::Channel::Party)->getGroup());

    GmClProto::t_GmPartySyncInfo party;
    party.partyUID = GmClProto::t_GmPartyUID(1, 2);
    FeaturePorts::get<jqv::CommunityPort>().receivePartySyncInfo(party);
    // The party UID becomes one 64-bit group member with its first part in the upper half: (1, 2)
    // gives 1 * 2^32 + 2 = 0x100000002.
    EXPECT_EQ(Group({9, 0x100000002ULL}), ChatSystem::getChatLog(jqv::chat::Channel::Party)->getGroup());

    GmClProto::t_BlackList blocked;
    blocked.add(GmClProto::t_Black(GmClProto::t_CUID(0, 66), tavol::string("Blocked")));
    jqv::BlackListMgr::getInstance()->recvGmClBlackListHave(blocked);
    // The two messages differ only in their sender. A message to {1, 5} is filed under {1,
    // sender}, so 67 gets the log {1, 67}, while the blocked 66 leaves no log {1, 66} behind.
    ChatSystem::S_GMCL_CHAT(Group({1, 5}), 66, "", "hello");
    ChatSystem::S_GMCL_CHAT(Group({1, 5}), 67, "", "hello");
    EXPECT_FALSE(ChatSystem::hasGroupChatLog(Group({1, 66})));
    EXPECT_TRUE(ChatSystem::hasGroupChatLog(Group({1, 67})));
    ChatSystem::terminate();
    EXPECT_FALSE(startup.contains("ChatCommunityPort::"));
}

// Checks that the callback still runs, with an empty list and kStatusNotSent, when the request
// cannot be sent. A caller can therefore wait for its answer without a separate path for this
// failure.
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
    // The answer does not come from inside the call: the list is still empty here and fills during
    // the following steps. Comparing with a list of one entry also proves that the callback did
    // not run twice.
    EXPECT_TRUE(statuses.empty());
    startup.harness().step(3);
    EXPECT_EQ(statuses, (std::vector<int>{jqv::FriendManager::kStatusNotSent}));
    EXPECT_FALSE(startup.contains("ChatCommunityPort::requestOwnFriendRows"));
    jqv::FriendManager::getInstance()->terminate();
}

// The party page of the field chat window over the real party model.
class ChatWindowPartyTest : public ChatWindowFixture {
protected:
    void SetUp() override
    {
        jqv::PartyManager::getInstance()->initialize();
        ASSERT_TRUE(startChat());
    }

    void TearDown() override { jqv::PartyManager::getInstance()->terminate(); }

    // Hands the party model a complete member list under the fixed party 77. A member leaves by
    // being absent from the next list, as when {101, 202, 303} is followed by {101}.
    static void syncParty(const std::vector<std::int32_t>& members)
    {
        GmClProto::t_arrGmPartyMemberInfo list;
        for (const std::int32_t cuid : members) {
            list.add(GmClProto::t_GmPartyMemberInfo(GmClProto::t_CUID(0, cuid)));
        }
        jqv::PartyManager::getInstance()->receivePartySyncInfo(
            GmClProto::t_GmPartySyncInfo(GmClProto::t_GmPartyUID(0, 77),
                                         GmClProto::t_CUID(0, static_cast<std::int32_t>(kOwn)), 4, 6, list));
    }

    // Installed when the fixture is constructed, so the chat that SetUp starts already finds the
    // real community behind the port.
    testkit::ScopedPort<jqv::ChatCommunityPort> m_community{std::make_unique<jqv::ChatCommunity>()};
};

TEST_F(ChatWindowPartyTest, EachPartySynchronisationCommitsThePartyPagesInput)
{
    // Page 3 is the party page. Before the first synchronisation there is no party to talk to, so
    // its input starts disabled.
    showPage(3);
    EXPECT_FALSE(isInputEnabled());
    struct Step {
        std::vector<std::int32_t> members;
        bool input;
    };
    // Input and stamps follow the number of members: one member disables both, two or more enable
    // both. The steps cross that border in both directions, so a rule that only ever enables would
    // fail at the last one.
    const Step steps[] = {
        {{101}, false},     // alone in the party: nobody to talk to
        {{101, 202}, true}, // a second member joins
        {{101, 202, 303}, true},
        {{101}, false}, // the others left
    };
    for (const Step& step : steps) {
        syncParty(step.members);
        EXPECT_EQ(step.input, isInputEnabled()) << step.members.size();
        EXPECT_EQ(step.input, isStampEnabled()) << step.members.size();
    }
    // Enabling the input first makes the check after the page change meaningful: the disabled
    // state there cannot be left over from the party of one.
    syncParty({101, 202});
    ASSERT_TRUE(isInputEnabled());
    // Off the party page, a synchronisation leaves the shown page's rule in force.
    showPage(4);
    // Three members would enable the input on the party page, yet page 4 keeps it disabled.
    syncParty({101, 202, 303});
    EXPECT_FALSE(isInputEnabled());

    // The single listener belongs to the chat window and goes away when the window is terminated.
    // The synchronisation after that runs the party event with nobody listening.
    EXPECT_EQ(jqv::PartyManager::event.getListenerCount(), 1U);
    jqv::chat::ChatWindow::terminate();
    EXPECT_EQ(jqv::PartyManager::event.getListenerCount(), 0U);
    syncParty({101});
}

} // namespace
