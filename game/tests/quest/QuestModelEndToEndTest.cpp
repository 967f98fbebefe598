// The quest model's run from the master data to the end of a quest, against the scripted game
// server and the local web server on 127.0.0.1, with a recording presenter standing in for the
// HUD's tasks and the test asking for the next state where a window would.
#include "QuestEventRecording.h"
#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "network/quest/QuestInfoBase.h"
#include "network/quest/QuestInfoStateInit.h"
#include "network/webapi/BaseUrlSource.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStateInit.h"
#include "quest/port/QuestOwnerPort.h"
#include "quest/port/QuestStatePresenterPort.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::QuestManager;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// Seconds the fixture sets the game clock to. The server's early deadlines are built on it, so
// kWireNow + 3600 is an hour ahead of the starting clock whatever the machine's real time is.
constexpr std::uint32_t kWireNow = 1700000000;

class WireOwner : public jqv::QuestOwnerPort {
public:
    // The 101 comes back as the last path segment of the community request, so the prepared web
    // answer and the expected target in the first test must change together with it.
    std::uint64_t getLoginCUID() const override { return 101; }
    std::uint32_t getMoney() const override { return 1000; }
};

class WirePresenter : public jqv::QuestStatePresenterPort {
public:
    explicit WirePresenter(std::vector<int>& presented) : m_presented(presented) {}
    bool present(jqv::QuestOne& quest) override
    {
        // The number is copied at the moment of the call, because the same quest object later
        // moves on to other states.
        m_presented.push_back(quest.getState());
        return true;
    }

private:
    // Refers to the fixture's vector, which must outlive the presenter.
    std::vector<int>& m_presented;
};

// Ignores which API is asked for, so any web request of the model that takes its base from this
// port ends at the local server.
class FixedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit FixedBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType /*api*/) const override { return m_url; }

private:
    std::string m_url;
};

// A quest master record of the protocol, with empty lists where the run needs none.
std::string questRecord(int id)
{
    // The writer puts its procedure id in front of the fields. The substr at the end cuts those
    // four bytes off again, so that the record can be spliced into a quest list with raw().
    GameProcedureWriter record(0);
    record.i32(id).text("Cave quest").i32(0).i32(10).i32(5).i32(2001).i32(0).u32(0).i32(0).text("purpose");
    // A list is its u32 count followed by its elements, so a lone zero is a complete empty list.
    for (int list = 0; list < 4; ++list) {
        record.u32(0);
    }
    // Rewards: (1, special, multiple [5, 20], [(2, 100)]) and (2, kind 0, [(1, 50)]).
    record.u32(2);
    record.i32(1).boolean(true).i32(1).u32(2).i32(5).i32(20).u32(1);
    record.i32(2).i32(100).i32(0).i32(0).i32(0).i32(0).u32(0).i32(0);
    record.i32(2).boolean(false).i32(0).u32(0).u32(1);
    record.i32(1).i32(50).i32(0).i32(0).i32(0).i32(0).u32(0).i32(0);
    // Stamp rewards: (1, point [1], [(4, 1, item 7001)]).
    record.u32(1);
    record.i32(1).boolean(false).i32(2).u32(1).i32(1).u32(1);
    record.i32(4).i32(1).i32(7001).i32(1).i32(1).i32(701).u32(0).i32(0);
    record.text("").boolean(true).boolean(true).text("").text("").text("").i32(0).i32(0).i32(300);
    // One condition of kind 3 with the minimum 500, which the first test reads back through
    // getConditionMin(3).
    record.u32(1).i32(3).i32(500).i32(0);
    record.i32(3).i32(0).u32(0x01020003).u32(0).u32(0).boolean(false);
    return record.bytes().substr(4);
}

class QuestModelEndToEndTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the harness, log, ports and web server are
    // in place when the managers initialise. Recording starts last, so events holds only what is
    // raised from then on.
    QuestModelEndToEndTest()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(static_cast<int>(kWireNow), 0);
        jqv::QuestSrcManager::getInstance().initialize();
        jqv::QuestSrcEnchantTable::getInstance().initialize();
        jqv::QuestIssueManager::getInstance().initialize();
        jqv::QuestHistoryManager::getInstance().initialize();
        quests.initialize();
        questtest::recordQuestEvents(this, events);
    }

    // Recording stops first, so that nothing the terminate calls raise is added to events. The
    // body runs before the members are destroyed, so the managers still have their ports and the
    // harness while they shut down.
    ~QuestModelEndToEndTest() override
    {
        questtest::stopRecordingQuestEvents(this);
        quests.terminate();
        jqv::QuestIssueManager::getInstance().terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::QuestHistoryManager::getInstance().terminate();
        jqv::QuestSrcEnchantTable::getInstance().terminate();
        jqv::GameTimer::terminate();
    }

    bool runUntil(const std::function<bool()>& done) { return harness.runUntil(done, 100000); }

    // The game procedures the server received after the login, in order.
    std::vector<std::string> sent() const
    {
        // The first procedure belongs to the login and is cut from this copy. That needs at least
        // one received procedure, so call this only after m_game.login().
        std::vector<std::string> procedures = m_game.peer().receivedGameProcedures();
        procedures.erase(procedures.begin());
        return procedures;
    }

    // Sends one procedure and runs frames until the client has taken it (the events grew).
    void serve(const GameProcedureWriter& procedure, std::size_t newEvents = 1)
    {
        // Taken before sending, so that only events raised from here on count. With newEvents 0
        // the wait ends at once, and the caller has to wait for some other sign that the procedure
        // arrived.
        const std::size_t expected = events.size() + newEvents;
        m_game.peer().sendGameProcedure(procedure.bytes());
        // A fatal assertion inside a helper leaves only the helper. The test that called it is
        // marked as failed but goes on with its next line.
        ASSERT_TRUE(runUntil([&] { return events.size() >= expected; }));
    }

    // Frames until the server has received that many procedures after the login.
    bool receivedAfterLogin(std::size_t count)
    {
        // The extra one is the login's procedure, so receivedAfterLogin(2) waits for three in
        // total.
        return runUntil([&] { return m_game.peer().receivedGameProcedures().size() >= count + 1; });
    }

    // The harness with the game log started, so the game's log lines reach it.
    struct StartedLog {
        StartedLog()
        {
            jqv::log::LogOptions options;
            options.filterLogLevel = "console";
            jqv::log::initialize(options);
        }
        ~StartedLog() { jqv::log::terminate(); }
    };

    // The lines naming both texts.
    int countLog(const std::string& first, const std::string& second) const
    {
        int found = 0;
        for (const std::string& line : harness.logLines()) {
            found += line.find(first) != std::string::npos && line.find(second) != std::string::npos ? 1 : 0;
        }
        return found;
    }

    // The order of the members matters, as they are built downwards and destroyed upwards. The log
    // starts after the harness and ends before it, presented outlives the presenter that refers to
    // it, web exists before urls asks for its address, and m_game needs the harness.
    engine::testing::Harness harness;
    StartedLog startedLog;
    testkit::ScopedPort<jqv::QuestOwnerPort> owner{std::make_unique<WireOwner>()};
    std::vector<int> presented;
    testkit::ScopedPort<jqv::QuestStatePresenterPort> presenter{std::make_unique<WirePresenter>(presented)};
    testkit::HttpServer web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{
        std::make_unique<FixedBaseUrls>(web.url("/community/"))};
    testkit::LoggedInGame m_game{harness};
    QuestManager& quests = QuestManager::getInstance();
    std::vector<int> events;
};

// The request that sendNextQuestState is expected to put on the wire: the quest uid (0, 900) and
// the number of the state being left. After the begin event, presented as state 2, that is
// next(2).
GameProcedureWriter next(int state)
{
    return GameProcedureWriter(0x111cd41c).i32(0).i32(900).i32(state);
}

// Events, presented states and sent procedures pile up over the whole run and are compared as
// complete lists at the end. A step added in the middle therefore changes the expected lists as
// well as its own checks.
TEST_F(QuestModelEndToEndTest, FromTheMasterDataToTheEndOfAQuestEveryRequestByteForByte)
{
    testkit::HttpAnswer accepted;
    // Flag 1 for quest 1001 is what makes its issue report isFriend() in step 3. The answer has to
    // be in place before the community request goes out.
    accepted.body = R"([{"questid": 1001, "flag": 1}])";
    web.answer("/community/accepted_quest_list/101/", accepted);
    m_game.login();

    // 1. Master data: the enchant table, the chapter, the quest in two parts.
    m_game.peer().sendGameProcedure(
        GameProcedureWriter(0x9827fe13).u32(2).i32(0).i32(1).i32(30).i32(1).i32(2).i32(50).bytes());
    m_game.peer().sendGameProcedure(GameProcedureWriter(0x5ac6961f)
                                        .i32(7)
                                        .u32(1)
                                        .i32(10)
                                        .text("Cave")
                                        .text("")
                                        .text("")
                                        .i32(1)
                                        .i32(0)
                                        .i32(1001)
                                        .i32(1002)
                                        .i32(1)
                                        .i32(3)
                                        .i32(0)
                                        .text("")
                                        .i32(0)
                                        .bytes());
    m_game.peer().sendGameProcedure(
        GameProcedureWriter(0x81310b05).i32(3).u32(1).raw(questRecord(1001)).bytes());
    // The four master-data procedures raise a single event 33 between them, so the first three are
    // sent without a wait and only the last one goes through serve.
    serve(GameProcedureWriter(0x81310b05).i32(4).u32(0));
    EXPECT_THAT(events, ElementsAre(33));
    const auto pQuest = jqv::QuestSrcManager::getInstance().getSrcOne(1001);
    ASSERT_NE(pQuest, nullptr);
    EXPECT_EQ(pQuest->getName(), "Cave quest");
    EXPECT_EQ(pQuest->getConditionMin(3), 500);
    // 3 combines the enchant bits 1 and 2 from the table sent above, so the price is 30 + 50 = 80.
    EXPECT_EQ(jqv::QuestSrcEnchantTable::getInstance().getPrice(3), 80);
    ASSERT_NE(jqv::QuestSrcManager::getInstance().getSrcChapterOne(10), nullptr);

    // 2. History and issues.
    m_game.peer().sendGameProcedure(
        GameProcedureWriter(0xc1bb0070).i32(7).u32(1).i32(1001).i32(0).i32(0).i32(0).bytes());
    // Kept in a variable because the same list is served again in step 3. Its issue uid (0, 55) is
    // the one the accept request names later. The history sent just before raises no recorded
    // event, so the wait for one event ends with this list.
    const GameProcedureWriter list = GameProcedureWriter(0xc9dfb237)
                                         .i32(7)
                                         .u32(1)
                                         .i32(0)
                                         .i32(55)
                                         .i32(1001)
                                         .i32(0)
                                         .i32(static_cast<int>(kWireNow + 3600))
                                         .i32(0)
                                         .boolean(false)
                                         .boolean(true)
                                         .i32(1);
    serve(list);
    const auto& issues = jqv::QuestIssueManager::getInstance();
    ASSERT_NE(issues.getIssueChapterByID(10), nullptr);
    EXPECT_TRUE(issues.getIssueChapterByID(10)->isNew());
    EXPECT_FALSE(issues.getIssueChapterByID(10)->isClear());
    // Kind 2 is the item (2, 100) of the special reward. The item of the plain reward would give
    // 1, that of the stamp reward 4.
    EXPECT_EQ(issues.nextPickUpReward(1001).rewards.at(0).kind, 2);
    EXPECT_TRUE(issues.getIssueByID(1001)->isAcceptable());

    // 3. What the chapter window asks: the whole master data and the community's accepted quests.
    ASSERT_TRUE(quests.sendQuestInfo({}));
    EXPECT_TRUE(quests.m_isAllQuestSrcRequested);
    ASSERT_TRUE(jqv::QuestIssueManager::getInstance().requestCommunityJoinState());
    ASSERT_TRUE(runUntil([&] { return events.size() >= 3; }));
    EXPECT_EQ(events.back(), 35);
    EXPECT_TRUE(issues.getIssueByID(1001)->isFriend());
    ASSERT_EQ(web.requests().size(), 1u);
    EXPECT_EQ(web.requests()[0].method, "GET");
    EXPECT_EQ(web.requests()[0].target, "/community/accepted_quest_list/101/");
    ASSERT_TRUE(receivedAfterLogin(1));
    // Serving the list again adds the second 34 to the events, after the 35 of the community's
    // answer.
    serve(list);

    // 5. The accept request, with enchant 1 chosen and none free.
    ASSERT_TRUE(quests.sendQuestAccept(1, GmClProto::t_QuestIssueUID(0, 55), GmClProto::t_FieldUID(0, 0), {},
                                       1001, GmClProto::t_CUID(0, 0), GmClProto::e_CommunityRelationKind(0),
                                       2, 0, {}));
    ASSERT_TRUE(receivedAfterLogin(2));

    // 7. The quest starts: the ready notice at once, after 5 s and after 10 s.
    serve(GameProcedureWriter(0x80d74694)
              .i32(0)
              .i32(900)
              .i32(1001)
              .i32(0x01010001)
              .i32(0x01010002)
              .i32(0x01010003)
              .u32(1)
              .i32(9)
              .i32(5)
              .i32(10)
              .i32(12)
              .u32(0),
          0);
    // The start raises no recorded event, which is why serve was told to expect none. The active
    // quest is the sign that the procedure has been taken.
    ASSERT_TRUE(runUntil([&] { return quests.isActiveQuest(); }));
    serve(GameProcedureWriter(0x5f4f9b62).i32(0).i32(900).i32(0));
    // The cast holds only because the procedure served just before put the quest into its init
    // state. In another state the pointer would be of the wrong type.
    auto* pInit = static_cast<jqv::QuestStateInit*>(quests.getActiveQuestOne()->getQuestState());
    pInit->setSendReadyOn();
    // At 60 frames a second this is 10.5 s, enough for the notices at 0, 5 and 10 s. With the
    // master-data request and the accept request that makes the five procedures awaited next.
    harness.step(60 * 10 + 30);
    ASSERT_TRUE(receivedAfterLogin(5));

    // 8. Begin event; its scene's end asks for the next state, once.
    serve(GameProcedureWriter(0xa8a0bc89).i32(0).i32(900).u32(kWireNow + 120).text("sc001"), 2);
    EXPECT_TRUE(quests.sendNextQuestState());
    // The request for this state is already out, so a second call sends nothing and returns false.
    // A repeat would show up as another next(2) in sent().
    EXPECT_FALSE(quests.sendNextQuestState());
    // Six seconds are longer than the gap of five between two ready notices, so a notice timer
    // that outlived the init state would add a fourth ready to sent().
    harness.step(60 * 6);

    // 9. Progress and its update.
    serve(GameProcedureWriter(0xd6af3fd2)
              .i32(0)
              .i32(900)
              .u32(kWireNow + 130)
              .u32(kWireNow + 430)
              .text("Clear the cave")
              .i32(5)
              .u32(1)
              .text("Defeat 3 slimes")
              .u32(1)
              .text("0/3")
              .i32(2)
              .i32(0),
          2);
    EXPECT_EQ(quests.getActiveQuestOne()->getUsingEnchantBit(), 2);
    // An update replaces the telop text "0/3" within the running state. It therefore raises one
    // event, 19, where a change of state raises two.
    serve(GameProcedureWriter(0xb6d8ee93).i32(0).i32(900).u32(0).u32(1).text("2/3").i32(2).i32(0));
    EXPECT_THAT(quests.getActiveQuestOne()->getProgressTelop(), ElementsAre("2/3"));

    // 10. to 14.: each presentation ends with one next-state request.
    serve(GameProcedureWriter(0xee8863ee).i32(0).i32(900).u32(kWireNow + 500).text("sc002"), 2);
    EXPECT_TRUE(quests.sendNextQuestState());
    // Read afresh because the stepped frames have moved the clock more than 16 s past kWireNow. It
    // is taken directly before the serve, since the deadline checked below is measured from the
    // client's own clock.
    const std::uint32_t now = static_cast<std::uint32_t>(jqv::GameTimer::getImmediateTime() / 1000);
    serve(GameProcedureWriter(0x12c8c143).i32(0).i32(900).u32(now + 30).i32(1).u32(1).text("3/3").u32(12), 2);
    // The procedure names now + 30 in front and 12 at its end. The deadline follows the 12
    // seconds, not the later time.
    EXPECT_EQ(quests.getActiveQuestOne()->getQuestState()->getDeadline(), now + 12);
    EXPECT_TRUE(quests.sendNextQuestState());
    serve(GameProcedureWriter(0x61a28538)
              .i32(0)
              .i32(900)
              .u32(now + 60)
              .i32(1)
              .u32(1)
              .u32(1)
              .i32(2)
              .i32(100)
              .i32(0)
              .i32(0)
              .i32(0)
              .i32(0)
              .i32(0)
              .i32(0)
              .i32(0)
              .u32(0)
              .i32(0)
              .i32(0)
              .i32(0)
              .text("Well done"),
          2);
    EXPECT_TRUE(quests.sendNextQuestState());
    serve(GameProcedureWriter(0x68fce928).i32(0).i32(900).u32(now + 60).u32(1).u32(0), 2);
    EXPECT_TRUE(quests.sendNextQuestState());
    serve(GameProcedureWriter(0x446de822).i32(0).i32(900).u32(now + 60).u32(0), 2);
    EXPECT_TRUE(quests.sendNextQuestState());

    // 15. Return and end.
    serve(GameProcedureWriter(0xd5567b24).i32(0).i32(900), 2);
    serve(GameProcedureWriter(0x32d29f92).i32(0).i32(900), 2);
    // The end clears the active quest but keeps it reachable as the finished one, still with its
    // uid.
    EXPECT_FALSE(quests.isActiveQuest());
    ASSERT_NE(quests.getFinishQuest(), nullptr);
    EXPECT_EQ(quests.getFinishQuest()->getQuestUID().low, 900);

    // After the 1 of the init state, each change of state adds a pair, one number for the state
    // left and one for the state entered: 10, 2 for the begin event, 11, 3 for the progress. The
    // lone 19 is the progress update, and the closing 18, 20 belongs to the end of the quest.
    EXPECT_THAT(events, ElementsAre(33, 34, 35, 34, 1, 10, 2, 11, 3, 19, 12, 4, 13, 5, 14, 6, 15, 7, 16, 8,
                                    17, 9, 18, 20));
    // The init state, number 1, is not handed to the presenter. State 10 comes between 6 and 7, so
    // the numbers do not give the order in time.
    EXPECT_THAT(presented, ElementsAre(2, 3, 4, 5, 6, 10, 7, 8));
    // One master-data request, one accept, three ready notices and six next-state requests make
    // eleven.
    ASSERT_TRUE(receivedAfterLogin(11));
    const GameProcedureWriter ready = GameProcedureWriter(0x1acb9ad4).i32(0).i32(900);
    EXPECT_THAT(sent(),
                ElementsAre(GameProcedureWriter(0x1db46367).u32(0).bytes(),
                            GameProcedureWriter(0x1d2b029c)
                                .i32(1)
                                .i32(0)
                                .i32(55)
                                .i32(0)
                                .i32(0)
                                .i32(1001)
                                .i32(0)
                                .i32(0)
                                .u32(0)
                                .i32(2)
                                .i32(0)
                                .u32(0)
                                .u32(0)
                                .text("OID")
                                .u32(2)
                                .text("AT")
                                .bytes(),
                            ready.bytes(), ready.bytes(), ready.bytes(), next(2).bytes(), next(4).bytes(),
                            next(5).bytes(), next(6).bytes(), next(10).bytes(), next(7).bytes()));
}

TEST_F(QuestModelEndToEndTest, TheAcceptRequestSplitsFreeEnchantsAndASecondFadeInKeepsOneRepeat)
{
    m_game.login();

    GmClProto::t_SelectMercenaryInfo mercenary;
    mercenary.cuid = GmClProto::t_CUID(0, 77);
    mercenary.update_time = 5;
    // Nearly every argument has a value of its own, so that swapped fields would show in the
    // bytes. Of the enchant bits 6, the free ones are 4. The request carries the two parts
    // separately, 6 without 4 = 2 first and then 4. The mercenary travels as a list of one entry,
    // where the first test's empty one gives a count of zero.
    ASSERT_TRUE(quests.sendQuestAccept(
        2, GmClProto::t_QuestIssueUID(1, 2), GmClProto::t_FieldUID(3, 4), mercenary, 1001,
        GmClProto::t_CUID(5, 6), GmClProto::e_CommunityRelationKind(1), 6, 4, {GmClProto::t_CUID(0, 88)}));
    ASSERT_TRUE(receivedAfterLogin(1));
    EXPECT_EQ(sent().at(0), GameProcedureWriter(0x1d2b029c)
                                .i32(2)
                                .i32(1)
                                .i32(2)
                                .i32(3)
                                .i32(4)
                                .i32(1001)
                                .i32(5)
                                .i32(6)
                                .u32(1)
                                .i32(2)
                                .i32(4)
                                .u32(1)
                                .i32(0)
                                .i32(77)
                                .u32(5)
                                .u32(1)
                                .i32(0)
                                .i32(88)
                                .text("OID")
                                .u32(2)
                                .text("AT")
                                .bytes());

    // The infos go straight to the manager without the server, so the quest is in its init state,
    // number 1, without a frame being run.
    auto* pBase = jqv::QuestInfoBase::create();
    pBase->uid = GmClProto::t_QuestUID(0, 900);
    quests.recvQuestInfoBase(pBase);
    auto* pInit = jqv::QuestInfoStateInit::create();
    // pBase is read here after it was handed to the manager, so recvQuestInfoBase must leave it
    // alive.
    pInit->uid = pBase->uid;
    quests.recvState(pInit, 1);
    ASSERT_TRUE(quests.getActiveQuestOne()->isStateInit());
    auto* pState = static_cast<jqv::QuestStateInit*>(quests.getActiveQuestOne()->getQuestState());
    pState->setSendReadyOn();
    harness.step(60 * 2);
    // The second call comes two seconds after the first and sends its own notice at once. A repeat
    // for each call would fall due at 5 s and at 7 s.
    pState->setSendReadyOn();
    harness.step(60 * 3 + 30);
    ASSERT_TRUE(receivedAfterLogin(4));
    harness.step(60 * 2);
    // The accept, two immediate notices and one repeat make four. The frames stepped add up to 7.5
    // s, past the point where a second repeat would have made it five.
    EXPECT_EQ(sent().size(), 4u);
}

} // namespace
