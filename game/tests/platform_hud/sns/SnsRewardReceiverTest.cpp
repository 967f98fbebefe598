/*
 * Checks that reward messages from the server get through the installed receiver port to the code
 * waiting for them. Each test logs in to a simulated game, encodes a server procedure as bytes and
 * delivers it, giving a condition that tells when it has taken effect. One test looks at the
 * reward model afterwards; the other first provokes a client request and answers it under the id
 * read from that request.
 */
#include "../../network/NetworkTestLog.h"

#include "platform/android/collaboration/BRYX.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"
#include "platform_hud/sns/SnsRewardReceiver.h"
#include "system/command/InterProcessCommand.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "protocol/shop_gift_avatar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::sns::AdvertisedApplicationReward;

// Encodes the id and then the arguments in the order given, as the receiving side reads them. The
// length is passed on explicitly because the binary data may contain zero bytes, at which a plain
// C string would end.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

class SnsRewardReceiverTest : public ::testing::Test {
protected:
    // The reward model is a singleton and would otherwise carry its counts into the next test.
    ~SnsRewardReceiverTest() override { AdvertisedApplicationReward::terminate(); }

    // The harness is declared first because the log and the game are built on it; members are
    // destroyed in reverse order, so it also goes last.
    engine::testing::Harness m_harness;
    NetworkTestLog m_log{m_harness};
    testkit::LoggedInGame m_game{m_harness};
    testkit::ScopedPort<jqv::SnsRewardPort> m_receiver{std::make_unique<jqv::sns::SnsRewardReceiver>()};
};

TEST_F(SnsRewardReceiverTest, TheServersRewardUpdateReachesTheModel)
{
    m_game.login();
    GmClProto::t_AdvertisedApplicationRewardInfo info;
    info.iAdvertisedCount = 2;
    info.iMaxAdvertisedRewardCount = 3;
    GmClProto::t_AdvertisedApplicationRewardIconInfo reward;
    reward.iAdvertisedCount = 3;
    reward.iGem = 50;
    info.arrIconInfo.add(reward);
    info.pickupIconInfo = reward;
    // The count of 2 doubles as the sign of arrival, and the remaining values are read only once
    // it is there.
    ASSERT_TRUE(
        m_game.deliver(procedure(Ids::FUNCTION_ID_S_GMCL_ADVERTISED_APPLICATION_REWARD_UPDATE, info),
                       [] { return AdvertisedApplicationReward::getInstance()->getAdvertisedCount() == 2; }));
    const AdvertisedApplicationReward& model = *AdvertisedApplicationReward::getInstance();
    // Of at most 3 rewarded invitations 2 are used, which leaves 1.
    EXPECT_EQ(model.getRemainAdvertisedRewardCount(), 1);
    ASSERT_EQ(model.getRewardIconInfos().size(), 1u);
    EXPECT_EQ(model.getRewardIconInfos()[0].gem(), 50);
    EXPECT_EQ(model.getPickupRewardIconInfo().advertisedCount(), 3);
}

TEST_F(SnsRewardReceiverTest, TheCollaborationAnswerReachesItsRequester)
{
    m_game.login();
    jqv::collaboration::BRYX::initialize();
    // Setting the link is what starts the request, so the collaboration has to be initialized by
    // then.
    jqv::InterProcessCommand::setURI("jqv://external_prize_collabo?campaign_id=SR&str=receiver");
    ASSERT_TRUE(m_game.awaitSentAfterLogin(1));
    testkit::GameProcedureReader sent(m_game.sentAfterLogin().back());
    ASSERT_EQ(sent.procedureId(), Ids::FUNCTION_ID_C_GMCL_COLLABO_BRYX_REWARD_REQ);
    // The id is chosen by the client and is the first argument of its request. The response has to
    // repeat it, and the log line below is matched with the same number.
    const int requestId = sent.i32();
    ASSERT_TRUE(m_game.deliver(
        procedure(Ids::FUNCTION_ID_C_GMCL_COLLABO_BRYX_REWARD_REQ_Response, requestId,
                  GmClProto::e_collabo_bryx_reward_result(GmClProto::e_collabo_bryx_reward_result::SUCCESS)),
        [&] {
            return m_log.contains("[BRYX] response : ReqID " + std::to_string(requestId) + " : SUCCESS");
        }));
}

} // namespace
