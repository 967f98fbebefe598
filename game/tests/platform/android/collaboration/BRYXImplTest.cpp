/*
 * Tests how a campaign named in a launch URI becomes one reward request to the game server and how
 * the answer decides whether it may be sent again. A URI set on InterProcessCommand triggers an
 * attempt, tryRequestReward repeats it, and the peer of the logged-in game records what was sent.
 * Answers return through the SnsRewardPort, which passes them to the BRYX code. URI values and the
 * request id count live as long as the process, so tests compare ids relative to the first one
 * they see.
 */
#include "../../../network/NetworkTestLog.h"

#include "network/port/SnsRewardPort.h"
#include "platform/android/collaboration/BRYX.h"
#include "platform/android/collaboration/BRYXImpl.h"
#include "system/command/InterProcessCommand.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/shop_gift_avatar.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace BRYX = jqv::collaboration::BRYX;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::InterProcessCommand;
using jqv::collaboration::BRYXImpl;
using testkit::GameProcedureReader;
using testkit::GameProcedureWriter;

// The session's answer reaches the requester as the start-up's receiver hands it on.
class CollaborationAnswers : public jqv::SnsRewardPort {
public:
    void
    C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int requestId,
                                            const GmClProto::e_collabo_bryx_reward_result& result) override
    {
        BRYX::C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(requestId, result);
    }
};

// One request as the peer received it, with the members in the order in which they are read from
// the bytes.
struct SentRequest {
    int requestId;
    std::string campaignID;
    std::string parameter;
};

// Runs before any launch URI of this process names the campaign.
TEST(BRYXImplFirstTest, AProcessWithoutACampaignInItsLaunchUrisSendsNothing)
{
    // The values of launch URIs cannot be taken back. If another test ran first, for example in
    // shuffled order, the missing key could no longer be shown, so the test is skipped instead of
    // failing.
    if (InterProcessCommand::isExist(BRYXImpl::kActionName, BRYXImpl::kCampaignKey)) {
        GTEST_SKIP() << "a launch URI of this process named a campaign already";
    }
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    BRYX::tryRequestReward();
    EXPECT_TRUE(log.contains("[BRYX] not found key : campaign_id"));
    // Setting the URI starts an attempt by itself. The campaign is known now, so the check gets
    // one key further and stops at the missing str.
    InterProcessCommand::setURI("jqv://external_prize_collabo?campaign_id=C0");
    EXPECT_TRUE(log.contains("[BRYX] not found key : str"));
}

// The launch URIs of one process accumulate, so every test names campaigns of its own.
class BRYXImplTest : public ::testing::Test {
protected:
    // Clears what earlier tests settled. The body runs after the members are built, so the
    // harness, the log and the game already exist.
    BRYXImplTest() { BRYX::initialize(); }

    static void openUri(const std::string& campaign, const std::string& parameter)
    {
        // The parameter goes into the URI as given, so a caller must pass it percent-encoded
        // already.
        InterProcessCommand::setURI("jqv://external_prize_collabo?campaign_id=" + campaign +
                                    "&str=" + parameter);
    }

    // Decodes everything the peer has received so far on each call. The list only grows at its
    // end, so index 0 stays the first request of the test.
    std::vector<SentRequest> sentRequests() const
    {
        std::vector<SentRequest> requests;
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_COLLABO_BRYX_REWARD_REQ)) {
            GameProcedureReader reader(bytes);
            SentRequest request{reader.i32(), reader.text(), ""};
            // Read in a statement of its own after the id and the campaign. The reader moves
            // forward with each call, so the order of the reads has to follow the message.
            request.parameter = reader.text();
            requests.push_back(request);
        }
        return requests;
    }

    bool waitForRequests(std::size_t count)
    {
        return m_harness.runUntil([&] { return sentRequests().size() >= count; });
    }

    void answer(int requestId, int result)
    {
        const std::string line = "[BRYX] response : ReqID " + std::to_string(requestId);
        // Waits for the log line of this request id. The line must be new: an id that was answered
        // before would match at once, without waiting for the second answer.
        ASSERT_TRUE(
            m_game.deliver(GameProcedureWriter(Ids::FUNCTION_ID_C_GMCL_COLLABO_BRYX_REWARD_REQ_Response)
                               .i32(requestId)
                               .i32(result)
                               .bytes(),
                           [&] { return m_log.contains(line); }));
    }

    // Runs frames until the text has been logged `count` times.
    bool logged(const std::string& text, int count = 1)
    {
        return m_harness.runUntil([&] { return m_log.count(text) >= count; });
    }

    // The order matters, since the log and the game are built on the harness. Destruction runs
    // backwards, so the port and the game go before it.
    engine::testing::Harness m_harness;
    NetworkTestLog m_log{m_harness};
    testkit::LoggedInGame m_game{m_harness};
    testkit::ScopedPort<jqv::SnsRewardPort> m_answers{std::make_unique<CollaborationAnswers>()};
};

TEST_F(BRYXImplTest, TwoGameBeginsSendOneRequestUntilTheServerSettlesIt)
{
    m_game.login();
    openUri("C1", "S%201");
    ASSERT_TRUE(waitForRequests(1));
    const SentRequest first = sentRequests()[0];
    EXPECT_EQ(first.campaignID, "C1");
    // The server gets the parameter still encoded, S%201, while the log lines below show it
    // decoded as "S 1".
    EXPECT_EQ(first.parameter, "S%201");

    // The repeated attempt is turned away in both states but with different lines: "same request"
    // while the answer is pending, "already request" once SUCCESS has settled it.
    BRYX::tryRequestReward();
    EXPECT_TRUE(m_log.contains("[BRYX] same request. : campaignID : C1, query : S 1"));
    answer(first.requestId, GmClProto::e_collabo_bryx_reward_result::SUCCESS);
    EXPECT_TRUE(m_log.contains("[BRYX] response : ReqID " + std::to_string(first.requestId) + " : SUCCESS"));

    BRYX::tryRequestReward();
    EXPECT_TRUE(m_log.contains("[BRYX] already request. : campaignID : C1, query : S 1"));
    // One more frame gives a wrongly sent second request the chance to reach the peer before the
    // count is checked.
    m_harness.step();
    EXPECT_EQ(sentRequests().size(), 1u);
}

TEST_F(BRYXImplTest, AnInvalidAnswerLetsTheNextBeginAskAgainWithTheNextIdAcrossInitialize)
{
    m_game.login();
    openUri("C2", "S2");
    ASSERT_TRUE(waitForRequests(1));
    const int firstId = sentRequests()[0].requestId;
    // INVALID does not settle the campaign, so the next attempt sends again, under the next id.
    answer(firstId, GmClProto::e_collabo_bryx_reward_result::INVALID);

    BRYX::tryRequestReward();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(sentRequests()[1].requestId, firstId + 1);
    answer(firstId + 1, GmClProto::e_collabo_bryx_reward_result::ALREADY);

    // A new game session forgets what was settled, not the count.
    BRYX::initialize();
    BRYX::tryRequestReward();
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(sentRequests()[2].requestId, firstId + 2);
    EXPECT_EQ(sentRequests()[2].campaignID, "C2");
}

TEST_F(BRYXImplTest, AnAnswerOfNoRequestInFlightIsIgnored)
{
    m_game.login();
    openUri("C4", "S4");
    ASSERT_TRUE(waitForRequests(1));
    const int requestId = sentRequests()[0].requestId;
    // The answers arrive in order: once the known one is logged, the unknown one has been handled.
    m_game.peer().sendGameProcedure(
        GameProcedureWriter(Ids::FUNCTION_ID_C_GMCL_COLLABO_BRYX_REWARD_REQ_Response)
            .i32(requestId + 1000)
            .i32(GmClProto::e_collabo_bryx_reward_result::SUCCESS)
            .bytes());
    answer(requestId, GmClProto::e_collabo_bryx_reward_result::SUCCESS);
    // Both answers would log this prefix. A count of 1 shows that the one with the unknown id was
    // dropped without a trace.
    EXPECT_EQ(m_log.count("[BRYX] response"), 1);
}

TEST_F(BRYXImplTest, AnotherActionOrNoConnectionSendsNothing)
{
    // The keys are right but the action is not, so the attempt ends before the campaign is looked
    // at.
    InterProcessCommand::setURI("jqv://xyz?campaign_id=C3&str=S3");
    EXPECT_TRUE(m_log.contains("[BRYX] not desired action : xyz"));
    openUri("C3", "S3");
    EXPECT_TRUE(m_log.contains("[BRYX] network disconnect. : campaignID : C3, query : S3"));

    // Nothing was remembered: once connected, the next try sends.
    m_game.login();
    BRYX::tryRequestReward();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(sentRequests()[0].campaignID, "C3");
}

TEST(BRYXImplParamTest, TheSameConcatenationIsTheSameRequestAndOnlyThat)
{
    // Both pairs join to "abc", and the hash is taken from the joined text. Where campaign ends
    // and query begins therefore makes no difference to equality.
    const BRYXImpl::Param first("a", "bc");
    const BRYXImpl::Param second("ab", "c");
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == BRYXImpl::Param("a", "bd"));
    // The expected value is computed because std::hash differs between standard libraries. Only
    // its low 32 bits are kept.
    EXPECT_EQ(first.hash, static_cast<std::uint32_t>(std::hash<std::string>{}("abc")));
    EXPECT_EQ(first.toString(), "campaignID : a, query : bc");
}

} // namespace
