/*
 * Sends social procedures by name through the binary dispatcher and checks whether each becomes an
 * event, a call on a feature port, a log line or a mixture of these. Events are seen through the
 * fixture's DeliveryRecorder, which notes kind and type code and can inspect the object during
 * dispatch. Port calls are seen through mocks or a small fake, each installed by a ScopedPort
 * local to the test. Expectations have to be set before the mock is moved into its ScopedPort, and
 * the port has to be in place before receive() is called.
 */
#include "NetworkTestLog.h"
#include "ReceivedProcedures.h"

#include "network/port/ChatPort.h"
#include "network/port/CommunityPort.h"
#include "network/port/EntrancePort.h"
#include "network/port/HudPort.h"
#include "network/port/OwnPort.h"
#include "network/port/StampPort.h"
#include "network/social/BlackListAppend_Response.h"
#include "network/social/PartyChangeMaxMember_Response.h"
#include "network/social/PartyLeave_Response.h"
#include "network/social/RpcEmotionExecInfo.h"
#include "network/social/RpcEmotionUpdateInfo.h"

#include "engine/testing/Harness.h"
#include "protocol/login_social_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using received_procedures::DeliveryCase;
using received_procedures::DeliveryRecorder;
using received_procedures::expectEachDeliveredOnce;
using received_procedures::receive;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using testkit::ScopedPort;

// These mocks are used without NiceMock: a call to a method with no expectation only prints a
// warning, but once a method has an expectation, a call with other arguments fails the test.
class MockChatPort : public jqv::ChatPort {
public:
    MOCK_METHOD(void, S_GMCL_CHAT,
                (const GmClProto::destination_t&, const GmClProto::ObjectUID&, const std::string&,
                 const std::string&),
                (override));
    MOCK_METHOD(void, S_GMCL_STAMP,
                (const GmClProto::destination_t&, const GmClProto::ObjectUID&, const std::string&,
                 const std::string&),
                (override));
    MOCK_METHOD(void, S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP,
                (const std::vector<GmClProto::destination_t>&), (override));
    MOCK_METHOD(void, S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP,
                (const std::vector<GmClProto::destination_t>&), (override));
    MOCK_METHOD(void, S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS, (unsigned), (override));
    MOCK_METHOD(void, C_GMCL_LEAVE_CHATGROUP_Response, (unsigned, const GmClProto::chat_result&), (override));
    MOCK_METHOD(void, C_GMCL_POST_DIALOG_ANSWER_Response, (unsigned, const GmClProto::dialog_result&),
                (override));
};

// Some of these calls come along with an event and others replace it; the tests below pin down
// which.
class MockCommunityPort : public jqv::CommunityPort {
public:
    MOCK_METHOD(void, recvGmClBlackListAppend, (int, const GmClProto::t_Black&), (override));
    MOCK_METHOD(void, recvGmClBlackListDelete, (int, const GmClProto::t_CUID&), (override));
    MOCK_METHOD(void, C_GMCL_INVITE_TO_PARTY_Response, (unsigned, const GmClProto::dialog_result&),
                (override));
    MOCK_METHOD(void, C_GMCL_APPLY_TO_PARTY_Response, (unsigned, const GmClProto::dialog_result&),
                (override));
    MOCK_METHOD(void, receivePartySyncInfo, (const GmClProto::t_GmPartySyncInfo&), (override));
    MOCK_METHOD(void, recvGmClBlackListHave, (const GmClProto::t_BlackList&), (override));
};

class MockStampPort : public jqv::StampPort {
public:
    MOCK_METHOD(void, receiveUpdateAvailability, (const GmClProto::stamps&), (override));
};

class MockHudPort : public jqv::HudPort {
public:
    MOCK_METHOD(void, addMessage, (const std::string&, int), (override));
};

// hasTipsPool is const in the port, so the mock has to carry the qualifier too for the override to
// match.
class MockEntrancePort : public jqv::EntrancePort {
public:
    MOCK_METHOD(bool, hasTipsPool, (), (const, override));
    MOCK_METHOD(void, initializeTipsPool, (), (override));
    MOCK_METHOD(void, receiveTipsList, (const GmClProto::t_WarpTipsMessageArray&), (override));
};

// The own character 0x00000001'00000002 with a profile that setProfile replaces.
class OwnCharacter : public jqv::OwnPort {
public:
    // The high half sits in the upper 32 bits and the low half in the lower ones, so this is the
    // character that a received t_CUID(1, 2) names.
    std::uint64_t getLoginCUID() const override { return 0x0000000100000002ull; }
    std::string getProfile() const override { return profile; }
    void setProfile(const std::string& text) override
    {
        // Counts every call, even when the text stays the same. That is how a test can see "old"
        // being announced over "old".
        profile = text;
        ++announcements;
    }

    std::string profile = "old";
    int announcements = 0;
};

// Sets only the two fields that the tests compare; the others stay as the default constructor
// leaves them.
GmClProto::destination_t destination(unsigned category, unsigned channelLower)
{
    GmClProto::destination_t address;
    address.category = category;
    address.channel.lower = channelLower;
    return address;
}

// Members are built in this order and destroyed in reverse. The log needs the harness to exist
// first, and the recorder goes first at the end, taking its listeners off the static events before
// the session disappears.
class SocialReceiversTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    jqv::NetworkSession session{nullptr};
    DeliveryRecorder recorder;
};

TEST_F(SocialReceiversTest, AnswersBecomeMessagesOfTheirKindAndTypeCode)
{
    // The party rows capture this by reference, so it has to outlive the table.
    const GmClProto::t_GmPartyUID party(4, 5);
    // Each row holds a send, the kind it must raise and the type code of the object. The two black
    // list answers share type code 0, so only the kind separates them. Arguments travel in a
    // std::any as a tuple of their deduced types, which is why the member limit is written 6u and
    // the result after it 1.
    const DeliveryCase cases[] = {
        {"friend add", [](auto& s) { receive(s, "C_GMCL_FRIEND_ADD_REQ_Response", 1); },
         jqv::C_GMCL_FRIEND_ADD_REQ_Response, 86},
        {"friend list add", [](auto& s) { receive(s, "C_GMCL_FRIEND_LIST_ADD_REQ_Response", 1); },
         jqv::C_GMCL_FRIEND_LIST_ADD_REQ_Response, 87},
        {"friend delete", [](auto& s) { receive(s, "C_GMCL_FRIEND_DELETE_REQ_Response", 2); },
         jqv::C_GMCL_FRIEND_DELETE_REQ_Response, 88},
        {"party leave", [&](auto& s) { receive(s, "C_GMCL_PARTY_LEAVE_REQ_Response", party, 1); },
         jqv::C_GMCL_PARTY_LEAVE_REQ_Response, 93},
        {"party dissolve", [&](auto& s) { receive(s, "C_GMCL_PARTY_DISSOLVE_REQ_Response", party, 1); },
         jqv::C_GMCL_PARTY_DISSOLVE_REQ_Response, 94},
        {"party member limit",
         [&](auto& s) { receive(s, "C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response", party, 6u, 1); },
         jqv::C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response, 95},
        {"emotion init",
         [](auto& s) { receive(s, "S_GMCL_EMOTION_INITINFO", GmClProto::t_EmotionInitInfo(8)); },
         jqv::S_GMCL_EMOTION_INITINFO, 113},
        {"emotion execute",
         [](auto& s) {
             receive(s, "S_GMCL_EMOTION_EXECUTE", GmClProto::ObjectUID(1, 2),
                     GmClProto::t_EmotionInfo(3, 4, 5));
         },
         jqv::S_GMCL_EMOTION_EXECUTE, 115},
        {"emotion update",
         [](auto& s) {
             receive(s, "S_GMCL_EMOTION_UPDATE", GmClProto::t_EmotionUpdateInfo(2, true, "wave", 9));
         },
         jqv::S_GMCL_EMOTION_UPDATE, 114},
        {"black list append",
         [](auto& s) {
             receive(s, "C_GMCL_BLACKLIST_APPEND_REQ_Response", 1,
                     GmClProto::t_Black(GmClProto::t_CUID(1, 2), "rude"));
         },
         jqv::C_GMCL_BLACKLIST_APPEND_REQ_Response, 0},
        {"black list delete",
         [](auto& s) { receive(s, "C_GMCL_BLACKLIST_DELETE_REQ_Response", 1, GmClProto::t_CUID(1, 2)); },
         jqv::C_GMCL_BLACKLIST_DELETE_REQ_Response, 0},
    };
    // The recorder is cleared before each row, so rows do not affect one another. A wrong number
    // of deliveries ends the helper at that row, while a wrong kind or code lets the later rows
    // run.
    expectEachDeliveredOnce(session, recorder, cases);
}

TEST_F(SocialReceiversTest, MessagesKeepTheReceivedValues)
{
    std::vector<std::string> seen;
    // Runs during the dispatch and copies the values into text, because the recorder does not
    // retain the object. An object of another class adds no line, which would make the final
    // comparison fail.
    recorder.inspect = [&](jqv::NetworkObject* object) {
        if (auto* limit = dynamic_cast<jqv::PartyChangeMaxMember_Response*>(object)) {
            // The result is printed first although it is sent last: party (4, 5), limit 6 and
            // result 1 give "limit 1 6 4:5".
            seen.push_back("limit " + std::to_string(limit->result) + " " +
                           std::to_string(limit->uCurrentMemberMaxNum) + " " +
                           std::to_string(limit->partyUID.high) + ":" + std::to_string(limit->partyUID.low));
        } else if (auto* update = dynamic_cast<jqv::RpcEmotionUpdateInfo*>(object)) {
            seen.push_back("emote " + std::to_string(update->emotionIndex) + " " + update->strEmotionName +
                           " " + std::to_string(update->iconID) + " " +
                           (update->isRelease ? "released" : "locked"));
        } else if (auto* played = dynamic_cast<jqv::RpcEmotionExecInfo*>(object)) {
            // ObjectUID(1, 2) has the low half 2, and the second value of t_EmotionInfo(3, 4, 5)
            // is the rear emotion, hence "play 2 4".
            seen.push_back("play " + std::to_string(played->objectUID.low) + " " +
                           std::to_string(played->emotionInfo.rearEmotionID));
        }
    };
    receive(session, "C_GMCL_PARTY_CHANGE_MEMBER_MAX_NUM_REQ_Response", GmClProto::t_GmPartyUID(4, 5), 6u, 1);
    receive(session, "S_GMCL_EMOTION_UPDATE", GmClProto::t_EmotionUpdateInfo(2, true, "wave", 9));
    receive(session, "S_GMCL_EMOTION_EXECUTE", GmClProto::ObjectUID(1, 2), GmClProto::t_EmotionInfo(3, 4, 5));
    // Comparing the whole vector checks the order and the number of messages as well as their
    // values.
    EXPECT_EQ(seen, (std::vector<std::string>{"limit 1 6 4:5", "emote 2 wave 9 released", "play 2 4"}));
}

// The mock and the recorder write to the same `order` vector, so the sequence of port call and
// event becomes visible. "manager" has to come before "screen" for each answer.
TEST_F(SocialReceiversTest, BlackListManagerHearsTheAnswerBeforeTheScreens)
{
    auto mock = std::make_unique<MockCommunityPort>();
    std::vector<std::string> order;
    EXPECT_CALL(*mock, recvGmClBlackListAppend(3, Field(&GmClProto::t_Black::strName, "rude")))
        .WillOnce([&](int, const GmClProto::t_Black&) { order.push_back("manager"); });
    // Field looks at one member only: t_CUID(1, 2) matches through its low half, 2.
    EXPECT_CALL(*mock, recvGmClBlackListDelete(1, Field(&GmClProto::t_CUID::low, 2)))
        .WillOnce([&](int, const GmClProto::t_CUID&) { order.push_back("manager"); });
    ScopedPort<jqv::CommunityPort> port(std::move(mock));
    recorder.inspect = [&](jqv::NetworkObject* object) {
        auto* append = dynamic_cast<jqv::BlackListAppend_Response*>(object);
        // Only the append answer casts to this class and carries a name to print; for the delete
        // answer the cast gives null and the entry is plain "screen".
        order.push_back(append ? "screen " + std::string(append->black.strName.c_str()) : "screen");
    };

    receive(session, "C_GMCL_BLACKLIST_APPEND_REQ_Response", 3,
            GmClProto::t_Black(GmClProto::t_CUID(1, 2), "rude"));
    receive(session, "C_GMCL_BLACKLIST_DELETE_REQ_Response", 1, GmClProto::t_CUID(1, 2));
    EXPECT_EQ(order, (std::vector<std::string>{"manager", "screen rude", "manager", "screen"}));
}

TEST_F(SocialReceiversTest, CommunityStateGoesToItsManagersWithoutAnEvent)
{
    auto mock = std::make_unique<MockCommunityPort>();
    EXPECT_CALL(*mock, C_GMCL_INVITE_TO_PARTY_Response(7u, Field(&GmClProto::dialog_result::value, 2)));
    EXPECT_CALL(*mock, C_GMCL_APPLY_TO_PARTY_Response(8u, Field(&GmClProto::dialog_result::value, 0)));
    EXPECT_CALL(*mock, receivePartySyncInfo(_));
    // A lambda is needed to look into the list: it wants two entries with "second" at index 1,
    // which also fails if the entries arrive reversed.
    EXPECT_CALL(*mock, recvGmClBlackListHave(::testing::Truly([](const GmClProto::t_BlackList& list) {
        return list.get().size() == 2 && list.get()[1].strName == "second";
    })));
    ScopedPort<jqv::CommunityPort> port(std::move(mock));
    receive(session, "C_GMCL_INVITE_TO_PARTY_Response", 7u, GmClProto::dialog_result(2));
    receive(session, "C_GMCL_APPLY_TO_PARTY_Response", 8u, GmClProto::dialog_result(0));
    receive(session, "S_GMCL_PARTY_SYNC_PARTYINFO", GmClProto::t_GmPartySyncInfo());
    GmClProto::t_BlackList list;
    list.add(GmClProto::t_Black(GmClProto::t_CUID(1, 2), "first"));
    list.add(GmClProto::t_Black(GmClProto::t_CUID(1, 3), "second"));
    receive(session, "S_GMCL_BLACKLIST_HAVE", list);
    // The expectations above prove that the port was called; this proves that none of the five
    // procedures also raised an event.
    EXPECT_THAT(recorder.deliveries, IsEmpty());
}

TEST_F(SocialReceiversTest, StampsAndNoticesReachTheirFeatures)
{
    auto stamps = std::make_unique<MockStampPort>();
    EXPECT_CALL(*stamps, receiveUpdateAvailability(_));
    ScopedPort<jqv::StampPort> stampPort(std::move(stamps));
    auto hud = std::make_unique<MockHudPort>();
    // The text is sent as a tavol::string and reaches the port as a std::string, with the number
    // after it unchanged.
    EXPECT_CALL(*hud, addMessage("Maintenance at noon", 3));
    ScopedPort<jqv::HudPort> hudPort(std::move(hud));
    receive(session, "S_GMCL_UPDATE_STAMP_AVAILABILITY", GmClProto::stamps());
    receive(session, "S_GMCL_NOTIFY_INFORMATION_MESSAGE", tavol::string("Maintenance at noon"), 3);
}

TEST_F(SocialReceiversTest, OnlyTheOwnCharactersProfileIsTaken)
{
    auto own = std::make_unique<OwnCharacter>();
    // Taken before the move, since `own` is null afterwards. The object itself lives on in the
    // port until the test ends.
    OwnCharacter& character = *own;
    ScopedPort<jqv::OwnPort> port(std::move(own));
    // The own character is 1:2. The other rows miss it in one way each: a wrong low half, a wrong
    // high half, and both halves swapped. Comparing just one half would let one of the first two
    // through.
    const struct {
        int high;
        int low;
        bool taken;
    } cases[] = {{1, 2, true}, {1, 3, false}, {0, 2, false}, {2, 1, false}};
    for (const auto& c : cases) {
        // The first row leaves "new" behind, so without the reset the rows that expect "old" would
        // fail.
        character.profile = "old";
        receive(session, "S_GMCL_CHAR_PROFILE", GmClProto::t_CUID(c.high, c.low), tavol::string("new"));
        EXPECT_EQ(character.profile, c.taken ? "new" : "old") << c.high << ":" << c.low;
    }
}

// The answer carries the text that was typed, but a failure must not store it. The port is still
// called once, with the profile it already had.
TEST_F(SocialReceiversTest, AFailedProfileUpdateAnnouncesTheProfileItHad)
{
    auto own = std::make_unique<OwnCharacter>();
    OwnCharacter& character = *own;
    ScopedPort<jqv::OwnPort> port(std::move(own));

    receive(session, "C_GMCL_CHAR_PROFILE_UPDATE_Response",
            GmClProto::e_GmClCharProfileResult(GmClProto::e_GmClCharProfileResult::FAILURE),
            tavol::string("typed"));
    EXPECT_EQ(character.profile, "old");
    // The unchanged text alone would also fit an answer that was ignored; the count of 1 shows
    // that setProfile was called.
    EXPECT_EQ(character.announcements, 1);

    // Here 0 is a result that lets the typed text through. The counter goes on from the first
    // answer, so it ends at 2.
    receive(session, "C_GMCL_CHAR_PROFILE_UPDATE_Response", GmClProto::e_GmClCharProfileResult(0),
            tavol::string("typed"));
    EXPECT_EQ(character.profile, "typed");
    EXPECT_EQ(character.announcements, 2);
}

TEST_F(SocialReceiversTest, ChatReachesTheChatSystemWithItsAddress)
{
    auto mock = std::make_unique<MockChatPort>();
    // Category 9 and the low half 6 of ObjectUID(5, 6) show that address and sender arrive in
    // their own parameters, and the name and text are matched in full.
    EXPECT_CALL(*mock, S_GMCL_CHAT(Field(&GmClProto::destination_t::category, 9u),
                                   Field(&GmClProto::ObjectUID::low, 6), "Aki", "hello"));
    // The stamp is passed on as the text "12", not as a number, and the sender is left open.
    EXPECT_CALL(*mock, S_GMCL_STAMP(Field(&GmClProto::destination_t::category, 8u), _, "Aki", "12"));
    ScopedPort<jqv::ChatPort> port(std::move(mock));
    receive(session, "S_GMCL_CHAT", destination(9, 3), GmClProto::ObjectUID(5, 6), tavol::string("Aki"),
            tavol::string("hello"));
    receive(session, "S_GMCL_STAMP", destination(8, 3), GmClProto::ObjectUID(5, 6), tavol::string("Aki"),
            tavol::string("12"));
}

TEST_F(SocialReceiversTest, ChatGroupNoticesPassEveryGroupInOrder)
{
    auto mock = std::make_unique<MockChatPort>();
    // ElementsAre fixes both length and order, and the nested Field reaches into the channel:
    // lower 1 has to come before lower 2.
    EXPECT_CALL(*mock,
                S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP(ElementsAre(
                    Field(&GmClProto::destination_t::channel, Field(&GmClProto::channel_t::lower, 1u)),
                    Field(&GmClProto::destination_t::channel, Field(&GmClProto::channel_t::lower, 2u)))));
    // An empty group list is still passed on, so the port is called once with an empty vector.
    EXPECT_CALL(*mock, S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP(IsEmpty()));
    EXPECT_CALL(*mock, S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS(30u));
    EXPECT_CALL(*mock, C_GMCL_LEAVE_CHATGROUP_Response(11u, Field(&GmClProto::chat_result::value, 3)));
    EXPECT_CALL(*mock, C_GMCL_POST_DIALOG_ANSWER_Response(12u, Field(&GmClProto::dialog_result::value, 0)));
    ScopedPort<jqv::ChatPort> port(std::move(mock));

    GmClProto::destinations two;
    two.add(destination(32, 1));
    two.add(destination(32, 2));
    receive(session, "S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP", two);
    receive(session, "S_GMCL_NOTIFY_YOU_ARE_KICKED_FROM_THE_CHATGROUP", GmClProto::destinations());
    receive(session, "S_GMCL_NOTIFY_MAX_GROUP_CHAT_MEMBERS", 30u);
    receive(session, "C_GMCL_LEAVE_CHATGROUP_Response", 11u, GmClProto::chat_result(3));
    receive(session, "C_GMCL_POST_DIALOG_ANSWER_Response", 12u, GmClProto::dialog_result(0));
}

// Successes go first and must leave both counts at 0, so each count of 1 afterwards can only come
// from the failed sends.
TEST_F(SocialReceiversTest, OnlyFailedSendsAreLogged)
{
    receive(session, "C_GMCL_CHAT_SEND_REQ_Response",
            GmClProto::e_GmClChatSendResult(GmClProto::e_GmClChatSendResult::E_GMCL_CHAT_SEND_SUCCESS));
    receive(session, "C_GMCL_STAMP_SEND_REQ_Response", 1u,
            GmClProto::chat_result(GmClProto::chat_result::OK));
    EXPECT_EQ(log.count("C_GMCL_CHAT_SEND_REQ_Response ERROR"), 0);
    EXPECT_EQ(log.count("stamp send req error"), 0);

    // For this result 0 is an error and is logged as a number, while the stamp answer is logged by
    // the name of its result, NOT_FOUND.
    receive(session, "C_GMCL_CHAT_SEND_REQ_Response", GmClProto::e_GmClChatSendResult(0));
    receive(session, "C_GMCL_STAMP_SEND_REQ_Response", 2u,
            GmClProto::chat_result(GmClProto::chat_result::NOT_FOUND));
    EXPECT_EQ(log.count("C_GMCL_CHAT_SEND_REQ_Response ERROR: value 0"), 1);
    EXPECT_EQ(log.count("stamp send req error. result : NOT_FOUND"), 1);
}

TEST_F(SocialReceiversTest, TheFirstTipsListCreatesThePool)
{
    // Without a pool the expected calls are hasTipsPool, initializeTipsPool, receiveTipsList; with
    // one, the middle call is left out. The InSequence object ties the expectations made in this
    // pass to that order, so the pool has to exist before the tips are handed over.
    for (bool poolExists : {false, true}) {
        auto mock = std::make_unique<MockEntrancePort>();
        ::testing::InSequence inOrder;
        EXPECT_CALL(*mock, hasTipsPool()).WillOnce(::testing::Return(poolExists));
        // Times(0) turns any call into a failure, so an existing pool must not be set up again.
        EXPECT_CALL(*mock, initializeTipsPool()).Times(poolExists ? 0 : 1);
        EXPECT_CALL(*mock,
                    receiveTipsList(::testing::Truly([](const GmClProto::t_WarpTipsMessageArray& tips) {
                        return tips.get().size() == 1;
                    })));
        // Belongs to the loop body, so this pass's mock is checked and taken out before the next
        // pass installs its own.
        ScopedPort<jqv::EntrancePort> port(std::move(mock));

        GmClProto::t_WarpTipsMessageArray tips;
        tips.add(GmClProto::t_WarpTipsMessage(1, "Rest at the inn."));
        receive(session, "S_GMCL_WARP_TIPS_MESSAGE", tips);
    }
}

} // namespace
