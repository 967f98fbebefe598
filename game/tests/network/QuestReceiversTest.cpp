/*
 * Sends quest messages by procedure name through received_procedures::receive and checks what
 * arrives behind the receivers. The fixture puts a recording quest manager port in place, which
 * turns calls into strings that tests compare in order. Tests for quest data and the HUD add a
 * gmock port for their own scope, and it has to be in place before the first message is sent.
 * DeliveryRecorder collects what goes out as events, so a test can tell a message handed to a port
 * from one that is dispatched.
 */
#include "ReceivedProcedures.h"

#include "network/port/HudPort.h"
#include "network/port/QuestDataPort.h"
#include "network/port/QuestPort.h"
#include "network/quest/CommunityQuestWarp_Response.h"
#include "network/quest/QuestAcceptConditionCheckResponse.h"
#include "network/quest/QuestAcceptResponse.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "network/quest/QuestEnchantAdd.h"
#include "network/quest/QuestInfoBase.h"
#include "network/quest/QuestInfoStateBeginEvent.h"
#include "network/quest/QuestInfoStateEnd.h"
#include "network/quest/QuestInfoStateEndEvent.h"
#include "network/quest/QuestInfoStateInit.h"
#include "network/quest/QuestInfoStateIntermission.h"
#include "network/quest/QuestInfoStateProgressStart.h"
#include "network/quest/QuestInfoStateProgressUpdate.h"
#include "network/quest/QuestInfoStateResult.h"
#include "network/quest/QuestInfoStateResultTrophy.h"
#include "network/quest/QuestInfoStateReturn.h"
#include "network/quest/QuestInfoStateStampReward.h"
#include "network/quest/QuestRetireResponse.h"
#include "network/quest/QuestStartVoyage.h"
#include "network/quest/QuestTrophyInfo.h"

#include "engine/testing/Harness.h"
#include "protocol/battle_quest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using received_procedures::DeliveryRecorder;
using received_procedures::receive;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::ScopedPort;

// Records each quest manager call as "<operation> <type code>[ <state>]" and the objects it got.
class RecordingQuestPort : public jqv::QuestPort {
public:
    void recvQuestInfoBase(jqv::QuestInfoBase* info) override { record("recvQuestInfoBase", info); }
    void recvState(jqv::NetworkObject* info, int state) override
    {
        // The state brings its own leading space, because record appends the extra text directly
        // after the type code: type 65 with state 1 gives "recvState 65 1".
        record("recvState", info, " " + std::to_string(state));
    }
    void recvQuestStateProgressUpdate(jqv::QuestInfoStateProgressUpdate* info) override
    {
        record("recvQuestStateProgressUpdate", info);
    }
    void recvQuestTrophyInfo(jqv::QuestTrophyInfo* info) override { record("recvQuestTrophyInfo", info); }
    void recvQuestAccept_Response(jqv::QuestAcceptResponse* info) override
    {
        record("recvQuestAccept_Response", info);
    }
    void recvQuestAcceptConditionCheck_Response(jqv::QuestAcceptConditionCheckResponse* info) override
    {
        record("recvQuestAcceptConditionCheck_Response", info);
    }
    void recvQuestRetire_Response(jqv::QuestRetireResponse* info) override
    {
        record("recvQuestRetire_Response", info);
    }
    void recvQuestEnchantAdd_Response(jqv::QuestEnchantAdd* info) override
    {
        record("recvQuestEnchantAdd_Response", info);
    }
    void recvQuestStartVoyage(jqv::QuestStartVoyage* info) override { record("recvQuestStartVoyage", info); }
    void recvQuestCommunityQuestWarp_Response(jqv::CommunityQuestWarp_Response* info) override
    {
        record("recvQuestCommunityQuestWarp_Response", info);
    }

    // Calls in order of arrival. Tests compare the whole list, so an extra, missing or reordered
    // call fails them; a test that checks message by message has to clear it in between.
    std::vector<std::string> calls;
    // Optional hook that runs inside the port call. The hooks in these tests copy strings or take
    // the type and do not keep the pointer, so they make no assumption about how long the object
    // lives after the call.
    std::function<void(jqv::NetworkObject*)> inspect;

private:
    // Shared by the overrides above, whose pointers convert to the base class here. The object
    // must not be null, since its type code is read before the call is stored.
    void record(const char* operation, jqv::NetworkObject* info, const std::string& extra = std::string())
    {
        calls.push_back(std::string(operation) + " " + std::to_string(info->getTypeCode()) + extra);
        // Calling an empty std::function throws std::bad_function_call, so tests that set no hook
        // depend on this check.
        if (inspect) {
            inspect(info);
        }
    }
};

// gmock checks the expected call counts when the mock is destroyed, so a test needs no explicit
// verification at its end. A call with arguments that match no expectation of that method fails
// the test at once.
class MockQuestDataPort : public jqv::QuestDataPort {
public:
    MOCK_METHOD(void, setSrc, (const GmClProto::t_QuestEnchantSrcDataArray&), (override));
    MOCK_METHOD(void, recvRecommendQuestList,
                (const GmClProto::t_RecommendedQuestArray&, const GmClProto::t_RecommendedQuestArray&,
                 const GmClProto::t_RecommendedQuestArray&),
                (override));
    MOCK_METHOD(void, recvSrcChapter, (int, const GmClProto::t_QuestCategorySrcDataArray&), (override));
    MOCK_METHOD(void, recvSrc, (int, const GmClProto::t_QuestSrcDataArray&), (override));
    // The two recv overloads differ only in their array type. An expectation therefore has to name
    // the type with A<const T&>(), because a bare wildcard would be ambiguous between them.
    MOCK_METHOD(void, recv, (int, const GmClProto::t_AcceptableQuestArray&), (override));
    MOCK_METHOD(void, recv, (int, const GmClProto::t_QuestHistoryArray&), (override));
};

class MockHudPort : public jqv::HudPort {
public:
    MOCK_METHOD(void, openQuestChapterList, (jqv::QuestChapterOpenInfo*), (override));
    MOCK_METHOD(void, recvVoyageStayTime, (int, int, int, int, bool), (override));
};

// Makes a protocol text array with the values in the given order. An empty list is valid and gives
// an empty array, which several messages below send as texts({}).
GmClProto::t_QuestStringArray texts(std::initializer_list<const char*> values)
{
    GmClProto::t_QuestStringArray array;
    for (const char* value : values) {
        array.add(GmClProto::t_QuestString(value));
    }
    return array;
}

// Members are destroyed in reverse order, so the quest port goes away before the recorder, the
// session and the harness it was set up after. Keep the port below them.
class QuestReceiversTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    jqv::NetworkSession session{nullptr};
    DeliveryRecorder recorder;
    ScopedPort<jqv::QuestPort> questPort{std::make_unique<RecordingQuestPort>()};
    // Typed view of the port created one line above, which makes the static_cast valid. It owns
    // nothing and must stay declared after questPort, because members are initialised in order of
    // declaration.
    RecordingQuestPort* quests = &static_cast<RecordingQuestPort&>(*questPort);
};

// The state messages share the operation recvState, so the state number and the object's class
// tell them apart. The states run from 1 to 10, while type code 68 is absent: the progress update
// has an operation of its own, covered by the next test.
TEST_F(QuestReceiversTest, StateMessagesReachTheQuestManagerWithTheirState)
{
    const GmClProto::t_QuestUID uid(1, 2);
    struct Case {
        std::function<void(jqv::NetworkSession&)> send;
        // A reference, because std::type_info cannot be copied. What typeid refers to lives until
        // the program ends, so neither this nor the pointer taken in the loop can dangle.
        const std::type_info& type;
        const char* call;
    };
    // The lambdas capture the uid by reference, which holds because they run in the loop below,
    // inside the same function.
    const Case cases[] = {
        {[&](auto& s) { receive(s, "S_GMCL_QUEST_INFO_STATE_INIT", uid, 3); },
         typeid(jqv::QuestInfoStateInit), "recvState 65 1"},
        {[&](auto& s) { receive(s, "S_GMCL_QUEST_INFO_STATE_BEGIN_EVENT", uid, 10u, tavol::string("op")); },
         typeid(jqv::QuestInfoStateBeginEvent), "recvState 66 2"},
        {[&](auto& s) {
             receive(s, "S_GMCL_QUEST_INFO_STATE_PROGRESS_START", uid, 1u, 2u, tavol::string("Hunt"), 4,
                     texts({"aim"}), texts({"0/3"}), 5, 6);
         },
         typeid(jqv::QuestInfoStateProgressStart), "recvState 67 3"},
        {[&](auto& s) { receive(s, "S_GMCL_QUEST_INFO_STATE_END_EVENT", uid, 10u, tavol::string("ed")); },
         typeid(jqv::QuestInfoStateEndEvent), "recvState 69 4"},
        {[&](auto& s) { receive(s, "S_GMCL_QUEST_INFO_STATE_INTERMISSION", uid, 10u, 1, texts({}), 2u); },
         typeid(jqv::QuestInfoStateIntermission), "recvState 70 5"},
        {[&](auto& s) {
             receive(s, "S_GMCL_QUEST_INFO_STATE_RESULT", uid, 10u, 0, 1u, GmClProto::t_QuestReward(),
                     tavol::string("clear"));
         },
         typeid(jqv::QuestInfoStateResult), "recvState 71 6"},
        {[&](auto& s) {
             receive(s, "S_GMCL_QUEST_INFO_STATE_RESULT_TROPHY", uid, 10u,
                     GmClProto::t_QuestTrophyOpenDataArray());
         },
         typeid(jqv::QuestInfoStateResultTrophy), "recvState 72 7"},
        {[&](auto& s) { receive(s, "S_GMCL_QUEST_INFO_STATE_RETURN", uid); },
         typeid(jqv::QuestInfoStateReturn), "recvState 73 8"},
        {[&](auto& s) { receive(s, "S_GMCL_QUEST_INFO_STATE_END", uid); }, typeid(jqv::QuestInfoStateEnd),
         "recvState 74 9"},
        {[&](auto& s) {
             // The stamp reward has type code 0, a code that other messages in these tests share,
             // so here the class comparison is what proves the right object was built.
             receive(s, "S_GMCL_QUEST_INFO_STATE_STAMP_REWARD", uid, 10u, 2u, GmClProto::t_QuestReward());
         },
         typeid(jqv::QuestInfoStateStampReward), "recvState 0 10"},
    };
    for (const Case& c : cases) {
        // Without this, the second round would see two calls and ElementsAre, which expects
        // exactly one, would fail.
        quests->calls.clear();
        const std::type_info* received = nullptr;
        // typeid on the dereferenced pointer gives the class of the actual object, not
        // NetworkObject. The hook is set again in each round because it captures that round's
        // variable.
        quests->inspect = [&](jqv::NetworkObject* object) { received = &typeid(*object); };
        c.send(session);
        EXPECT_THAT(quests->calls, ElementsAre(c.call));
        // Stops the test before the pointer is dereferenced if no call reached the port; the call
        // text names the failing case.
        ASSERT_NE(received, nullptr) << c.call;
        EXPECT_EQ(*received, c.type) << c.call;
    }
    // Checked once after the ten messages: they went to the port and none was also dispatched as
    // an event.
    EXPECT_THAT(recorder.deliveries, IsEmpty());
}

// Eleven messages go in and nine calls come out, because the two TW forms reach no quest manager
// operation. The single list comparison proves both that and the order of the calls.
TEST_F(QuestReceiversTest, QuestAnswersReachTheirOperationsAndTheFormsWithoutTwOnlyLog)
{
    const GmClProto::t_QuestUID uid(1, 2);
    const GmClProto::t_QuestIssueUID issue(3, 4);
    receive(session, "S_GMCL_QUEST_INFO_BASE", uid, 5, 1, 2, 3, GmClProto::t_QuestMarkerArray(),
            GmClProto::t_QuestTargetSymbolArray());
    receive(session, "S_GMCL_QUEST_INFO_STATE_PROGRESS_UPDATE", uid, 9u, texts({"1/3"}), 0, 0);
    receive(session, "S_GMCL_QUEST_TROPHY_INFO", uid, GmClProto::t_QuestTrophyBaseItemArray());
    receive(session, "C_GMCL_QUEST_ACCEPT_REQ_Response", 1, issue, 0, texts({}));
    // Same arguments as the plain form above, yet the expected list holds recvQuestAccept_Response
    // once, so a call from this form would show up as an extra entry.
    receive(session, "C_GMCL_TW_QUEST_ACCEPT_REQ_Response", 1, issue, 0, texts({}));
    receive(session, "C_GMCL_QUEST_ACCEPT_CONDITION_CHECK_Response", issue, 2, texts({"level", "party"}));
    receive(session, "C_GMCL_QUEST_RETIRE_REQ_Response", uid, 1);
    receive(session, "C_GMCL_QUEST_ENCHANT_ADD_REQ_Response", 1);
    // As with the accept answer, the expected list has one recvQuestEnchantAdd_Response for the
    // two forms.
    receive(session, "C_GMCL_TW_QUEST_ENCHANT_ADD_REQ_Response", 1);
    receive(session, "C_GMCL_QUEST_START_VOYAGE_Response", 1);
    receive(session, "C_GMCL_COMMUNITY_QUEST_WARP_REQ_Response", 1);
    EXPECT_EQ(quests->calls,
              (std::vector<std::string>{
                  "recvQuestInfoBase 64", "recvQuestStateProgressUpdate 68", "recvQuestTrophyInfo 79",
                  "recvQuestAccept_Response 75", "recvQuestAcceptConditionCheck_Response 0",
                  "recvQuestRetire_Response 77", "recvQuestEnchantAdd_Response 82", "recvQuestStartVoyage 80",
                  "recvQuestCommunityQuestWarp_Response 85"}));
}

// The tests above check which operation is reached; this one checks that fields survive the way
// into the object, using one answer and one state message.
TEST_F(QuestReceiversTest, AnswersKeepTheReceivedValues)
{
    std::vector<std::string> seen;
    quests->inspect = [&](jqv::NetworkObject* object) {
        // The hook gets the base pointer for both messages, so the cast picks the fields to read.
        // An object of another class adds nothing to the list.
        if (auto* check = dynamic_cast<jqv::QuestAcceptConditionCheckResponse*>(object)) {
            // The issue uid is built from (3, 4) and its low part is the second number, 4. Reading
            // the text at index 1 gives "party", which shows that the list arrived beyond its
            // first entry.
            seen.push_back(std::to_string(check->uid.low) + " " + std::to_string(check->result) + " " +
                           check->result_message.at(1).data.c_str());
        } else if (auto* progress = dynamic_cast<jqv::QuestInfoStateProgressStart*>(object)) {
            seen.push_back(progress->title + " " + std::to_string(progress->end_time) + " " +
                           progress->progress.get().at(0).data.c_str() + " " +
                           std::to_string(progress->using_free_enchant_bit));
        }
    };
    receive(session, "C_GMCL_QUEST_ACCEPT_CONDITION_CHECK_Response", GmClProto::t_QuestIssueUID(3, 4), 2,
            texts({"level", "party"}));
    // Of the numbers sent, the second, 2u, arrives as end_time and the last, 6, as
    // using_free_enchant_bit. With the title and the first progress text this gives "Hunt 2 0/3
    // 6".
    receive(session, "S_GMCL_QUEST_INFO_STATE_PROGRESS_START", GmClProto::t_QuestUID(1, 2), 1u, 2u,
            tavol::string("Hunt"), 4, texts({"aim"}), texts({"0/3"}), 5, 6);
    EXPECT_EQ(seen, (std::vector<std::string>{"4 2 party", "Hunt 2 0/3 6"}));
}

// The leading number is passed on as received: 1, 2, 4 and 7 go in and the same values are
// expected at the port. The expectations are not in a sequence, so the order of the calls is not
// checked.
TEST_F(QuestReceiversTest, ListsInPartsPassTheirFlagWordUnchanged)
{
    auto mock = std::make_unique<MockQuestDataPort>();
    EXPECT_CALL(*mock, recvSrcChapter(1, _));
    EXPECT_CALL(*mock, recvSrc(2, _));
    EXPECT_CALL(*mock, recv(4, ::testing::A<const GmClProto::t_AcceptableQuestArray&>()));
    EXPECT_CALL(*mock, recv(7, ::testing::A<const GmClProto::t_QuestHistoryArray&>()));
    // The expectations have to be set before this line, because the move leaves the local pointer
    // empty.
    ScopedPort<jqv::QuestDataPort> port(std::move(mock));
    receive(session, "S_GMCL_QUEST_CATEGORY_SRC_DATA", 1, GmClProto::t_QuestCategorySrcDataArray());
    receive(session, "S_GMCL_QUEST_SRC_DATA", 2, GmClProto::t_QuestSrcDataArray());
    receive(session, "S_GMCL_ACCEPTABLE_QUEST_LIST", 4, GmClProto::t_AcceptableQuestArray());
    receive(session, "S_GMCL_QUEST_HISTORY_DATA", 7, GmClProto::t_QuestHistoryArray());
}

TEST_F(QuestReceiversTest, EnchantTableAndRecommendationsReachTheQuestData)
{
    auto mock = std::make_unique<MockQuestDataPort>();
    // Matches a list by its number of elements. The size is captured by value, since the matcher
    // is used after this lambda has returned.
    const auto sized = [](std::size_t size) {
        return ::testing::Truly(
            [size](const GmClProto::t_RecommendedQuestArray& quests) { return quests.get().size() == size; });
    };
    EXPECT_CALL(*mock, setSrc(_));
    // The three lists have different sizes, 1, 0 and 2, so a receiver that swapped two of them
    // would not match.
    EXPECT_CALL(*mock, recvRecommendQuestList(sized(1), sized(0), sized(2)));
    ScopedPort<jqv::QuestDataPort> port(std::move(mock));
    receive(session, "S_GMCL_QUEST_ENCHANT_SRC_DATA", GmClProto::t_QuestEnchantSrcDataArray());
    GmClProto::t_RecommendedQuestArray one;
    one.add(GmClProto::t_RecommendedQuestArray::Element());
    // Copied before the second add, so the first list keeps one element and this one ends with
    // two.
    GmClProto::t_RecommendedQuestArray two = one;
    two.add(GmClProto::t_RecommendedQuestArray::Element());
    receive(session, "S_GMCL_RECOMMENDED_QUEST_LIST", one, GmClProto::t_RecommendedQuestArray(), two);
}

// An empty board list is still a request to open: the window call is expected for both messages,
// and the recommend flag and the boards are turned into text for comparison.
TEST_F(QuestReceiversTest, TheQuestBoardOpensEvenWithoutBoards)
{
    auto mock = std::make_unique<MockHudPort>();
    // Declared before the port, so it is still alive when the port and the mock with the capturing
    // action are destroyed.
    std::vector<std::string> opened;
    EXPECT_CALL(*mock, openQuestChapterList(_)).Times(2).WillRepeatedly([&](jqv::QuestChapterOpenInfo* info) {
        std::string line = info->showRecommendQuest ? "recommend" : "plain";
        for (int board : info->boards) {
            line += " " + std::to_string(board);
        }
        opened.push_back(line);
    });
    // Four different numbers make a mix-up in the argument order visible.
    EXPECT_CALL(*mock, recvVoyageStayTime(1, 2, 3, 4, true));
    ScopedPort<jqv::HudPort> port(std::move(mock));

    receive(session, "S_GMCL_QUEST_BOARD_OPEN", GmClProto::t_QuestBoardNumArray(), false);
    GmClProto::t_QuestBoardNumArray boards;
    boards.add(3);
    boards.add(1);
    // The boards are added as 3, then 1, and expected as "recommend 3 1", so the receiver must
    // keep their order and not sort them.
    receive(session, "S_GMCL_QUEST_BOARD_OPEN", boards, true);
    receive(session, "S_GMCL_VOYAGE_STAY_TIME", 1, 2, 3, 4, true);
    EXPECT_EQ(opened, (std::vector<std::string>{"plain", "recommend 3 1"}));
}

// A message without arguments still counts as one event. The recorder has to show its kind and
// that no object came with it.
TEST_F(QuestReceiversTest, FeedBeginDispatchesWithoutAnObject)
{
    receive(session, "S_GMCL_FEED_BEGIN");
    // Ends the test here if the count is wrong, since the next lines read index 0.
    ASSERT_EQ(recorder.deliveries.size(), 1u);
    EXPECT_EQ(recorder.deliveries[0].kind, jqv::S_GMCL_FEED_BEGIN);
    EXPECT_FALSE(recorder.deliveries[0].hasObject);
}

} // namespace
