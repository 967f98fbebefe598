#include "../FusionFixture.h"

#include "item_fusion/FusionCampaignReceiver.h"
#include "item_fusion/option/FusionEquipmentDetailLink.h"
#include "item_fusion/option/FusionOptionAttach.h"
#include "item_fusion/option/FusionOptionAttachWindowOperator.h"
#include "network/fusion/LotCore_Response.h"
#include "network/port/FusionPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionOptionAttachWindowOperator;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

constexpr jqv::uidItemUID kUid = 0x0000000500000007ULL;

class FusionOptionAttachWindowOperatorTest : public FusionFixture {
protected:
    ~FusionOptionAttachWindowOperatorTest() override
    {
        // Ends whatever a test left in flight, so the next one starts idle.
        harness().step(static_cast<int>(FusionOptionAttachWindowOperator::kAnswerBoundSeconds * 60) + 2);
    }

    void login() { m_game.login(); }

    std::shared_ptr<jqv::ItemOne> item(bool withCore) const
    {
        auto pItem = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>());
        pItem->itemUID = kUid;
        if (withCore) {
            pItem->coreDetails.push_back(jqv::CoreDetail{});
        }
        return pItem;
    }

    bool request(const std::shared_ptr<jqv::ItemOne>& pItem)
    {
        return jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>().requestOptionAttach(
            pItem,
            [this](jqv::LotCore_Response* pResponse) {
                m_calls.push_back("response " + std::to_string(pResponse->result.value));
            },
            [this] { m_calls.push_back("end"); }, false);
    }

    std::vector<std::string> lotCoreRequests() const
    {
        return m_game.sentBytes(Ids::FUNCTION_ID_C_GMCL_LOT_CORE);
    }

    // The answer as the network session hands it over.
    void answer(std::uint32_t requestId, int result)
    {
        engine::RefPtr<jqv::LotCore_Response> pResponse(jqv::LotCore_Response::create());
        pResponse->requestId = requestId;
        pResponse->result = GmClProto::item_result(result);
        jqv::FeaturePorts::get<jqv::FusionPort>().recv(pResponse.get());
    }

    std::uint32_t sentRequestId()
    {
        EXPECT_TRUE(harness().runUntil([this] { return !lotCoreRequests().empty(); }));
        const std::vector<std::string> sent = lotCoreRequests();
        if (sent.empty()) {
            return 0;
        }
        testkit::GameProcedureReader reader(sent.back());
        const std::uint32_t id = reader.u32();
        EXPECT_EQ(reader.i32(), 5) << "the high word of the uid";
        EXPECT_EQ(reader.i32(), 7) << "the low word of the uid";
        return id;
    }

    std::vector<std::string> m_calls;
    testkit::ScopedPort<jqv::FusionPort> m_fusion{std::make_unique<jqv::FusionCampaignReceiver>()};
    testkit::ScopedPort<jqv::EquipmentDetailFusionPort> m_detail{
        std::make_unique<jqv::FusionEquipmentDetailLink>()};
    testkit::LoggedInGame m_game{harness()};
};

TEST_F(FusionOptionAttachWindowOperatorTest, RefusalsSendNothingAndAForeignAnswerChangesNothing)
{
    startFusion();
    EXPECT_FALSE(request(item(false))) << "no contract";
    login();
    EXPECT_FALSE(request(item(true))) << "the item has an option already";
    ASSERT_TRUE(request(item(false)));
    const std::uint32_t id = sentRequestId();
    ASSERT_NE(id, 0U);
    EXPECT_FALSE(request(item(false))) << "one in flight";
    harness().step(5);
    EXPECT_EQ(lotCoreRequests().size(), 1U);

    answer(id + 1, 0);
    EXPECT_TRUE(FusionOptionAttachWindowOperator::isPending());
    EXPECT_TRUE(m_calls.empty());

    // An error answer: the response callback, then the end, once each.
    answer(id, 3);
    EXPECT_FALSE(FusionOptionAttachWindowOperator::isPending());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"response 3", "end"}));
    answer(id, 3);
    EXPECT_EQ(m_calls.size(), 2U);
}

TEST_F(FusionOptionAttachWindowOperatorTest, AnOkAnswerOpensTheWindowAndEndsAtItsClose)
{
    startFusion();
    login();
    ASSERT_TRUE(request(item(false)));
    const std::uint32_t id = sentRequestId();
    answer(id, 0);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"response 0"}));
    settle();
    const auto pWindow = stacked<jqv::FusionOptionAttach>();
    ASSERT_TRUE(pWindow);
    harness().step(60);
    EXPECT_EQ(m_calls.size(), 1U) << "no end before the window closes";
    pWindow->closeUI();
    harness().step(120);
    EXPECT_FALSE(stacked<jqv::FusionOptionAttach>());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"response 0", "end"}));
}

TEST_F(FusionOptionAttachWindowOperatorTest, AFailedDrawShowsItsCodeBetweenTheResponseAndTheEnd)
{
    addNoticeFiles();
    startFusion();
    startNotices();
    login();
    std::vector<std::vector<std::string>> shownAt;
    ASSERT_TRUE(jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>().requestOptionAttach(
        item(false), [&](jqv::LotCore_Response* /*pResponse*/) { shownAt.push_back(popUpTexts()); },
        [&] { shownAt.push_back(popUpTexts()); }, false));
    answer(sentRequestId(), 3);
    EXPECT_EQ(shownAt, (std::vector<std::vector<std::string>>{{}, {"No option drawn: 3"}}));

    // The expiry shows the service's absence, 5, and calls no response callback.
    jqv::NotifyWindow::clearSelectLayerWindow(jqv::NotifyWindow::kNotifyWindowType_Normal);
    shownAt.clear();
    ASSERT_TRUE(jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>().requestOptionAttach(
        item(false), [&](jqv::LotCore_Response* /*pResponse*/) { shownAt.push_back({"response"}); },
        [&] { shownAt.push_back(popUpTexts()); }, false));
    harness().step(16 * 60);
    EXPECT_EQ(shownAt, (std::vector<std::vector<std::string>>{{"No option drawn: 5"}}));
}

TEST_F(FusionOptionAttachWindowOperatorTest, WithoutAnAnswerTheDrawEndsAsFailedAfterFifteenSeconds)
{
    startFusion();
    login();
    ASSERT_TRUE(request(item(false)));
    const std::uint32_t id = sentRequestId();
    harness().step(14 * 60);
    EXPECT_TRUE(FusionOptionAttachWindowOperator::isPending());
    EXPECT_TRUE(m_calls.empty());
    harness().step(2 * 60);
    EXPECT_FALSE(FusionOptionAttachWindowOperator::isPending());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"end"})) << "no response callback at the expiry";
    // A late answer is ignored, and a new draw is accepted.
    answer(id, 0);
    EXPECT_EQ(m_calls.size(), 1U);
    EXPECT_TRUE(request(item(false)));
}

} // namespace
