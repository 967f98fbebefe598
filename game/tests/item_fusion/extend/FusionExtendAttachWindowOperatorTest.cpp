#include "../FusionFixture.h"

#include "item_fusion/FusionCampaignReceiver.h"
#include "item_fusion/extend/FusionExtendAttach.h"
#include "item_fusion/extend/FusionExtendAttachWindowOperator.h"
#include "item_fusion/extend/FusionExtendFrameLevelCapStep.h"
#include "item_fusion/option/FusionEquipmentDetailLink.h"
#include "network/fusion/LotCore_Response.h"
#include "network/port/FusionPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionExtendAttachWindowOperator;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

constexpr jqv::uidItemUID kUid = 0x0000000500000007ULL;

class FusionExtendAttachWindowOperatorTest : public FusionFixture {
protected:
    ~FusionExtendAttachWindowOperatorTest() override { FusionExtendAttachWindowOperator::end(); }

    void login() { m_game.login(); }

    static std::shared_ptr<jqv::ItemOne> item(bool withCore)
    {
        auto pItem = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>());
        pItem->itemUID = kUid;
        pItem->levelCap = 40;
        if (withCore) {
            pItem->coreDetails.push_back(jqv::CoreDetail{});
        }
        return pItem;
    }

    bool request(const std::shared_ptr<jqv::ItemOne>& pItem)
    {
        return FusionExtendAttachWindowOperator::request(
            pItem,
            [this](jqv::LotCore_Response* pResponse) {
                m_calls.push_back("response " + std::to_string(pResponse->result.value));
            },
            [this] { m_calls.push_back("end"); });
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

    std::vector<std::string> lotCoreRequests() const
    {
        return m_game.sentBytes(Ids::FUNCTION_ID_C_GMCL_LOT_CORE);
    }

    static engine::RefPtr<jqv::LotCore_Response> response(std::uint32_t requestId, int result, int levelCap)
    {
        engine::RefPtr<jqv::LotCore_Response> pResponse(jqv::LotCore_Response::create());
        pResponse->requestId = requestId;
        pResponse->result = GmClProto::item_result(result);
        pResponse->item.level_cap = static_cast<std::uint32_t>(levelCap);
        return pResponse;
    }

    std::vector<std::string> m_calls;
    testkit::ScopedPort<jqv::FusionPort> m_fusion{std::make_unique<jqv::FusionCampaignReceiver>()};
    testkit::ScopedPort<jqv::EquipmentDetailFusionPort> m_detail{
        std::make_unique<jqv::FusionEquipmentDetailLink>()};
    testkit::LoggedInGame m_game{harness()};
};

TEST_F(FusionExtendAttachWindowOperatorTest, RefusalsSendNothingAndTheSessionsAnswersGoElsewhere)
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
    // The session hands every lot-core answer to the option attach exchange, never to the twin.
    jqv::FeaturePorts::get<jqv::FusionPort>().recv(response(id, 0, 50).get());
    EXPECT_TRUE(FusionExtendAttachWindowOperator::isPending());
    FusionExtendAttachWindowOperator::recv(response(id + 1, 0, 50).get());
    EXPECT_TRUE(FusionExtendAttachWindowOperator::isPending());
    EXPECT_TRUE(m_calls.empty());
    FusionExtendAttachWindowOperator::recv(response(id, 3, 50).get());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"response 3", "end"}));
    EXPECT_FALSE(FusionExtendAttachWindowOperator::isPending());
}

TEST_F(FusionExtendAttachWindowOperatorTest, AnOkAnswerShowsTheCallersItemAsItIsNowAndEndsAtTheClose)
{
    startFusion();
    login();
    const std::shared_ptr<jqv::ItemOne> pItem = item(false);
    ASSERT_TRUE(request(pItem));
    const std::uint32_t id = sentRequestId();
    // The twin keeps a handle, not a copy: a change before the answer shows as the item before.
    pItem->levelCap = 45;
    FusionExtendAttachWindowOperator::recv(response(id, 0, 50).get());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"response 0"}));
    settle();
    const auto pWindow = stacked<jqv::FusionExtendAttach>();
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(pWindow->getLevelCapFrame());
    EXPECT_EQ(pWindow->getLevelCapFrame()->getLevelCapBefore(), 45);
    EXPECT_EQ(pWindow->getLevelCapFrame()->getLevelCapAfter(), 50);
    harness().step(60);
    EXPECT_EQ(m_calls.size(), 1U) << "no end before the window closes";
    // The detail window's close closes the attach window, which ends the exchange once.
    jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>().closeExtendAttach();
    harness().step(30);
    EXPECT_FALSE(stacked<jqv::FusionExtendAttach>());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"response 0", "end"}));
    EXPECT_TRUE(request(item(false))) << "idle again";
}

TEST_F(FusionExtendAttachWindowOperatorTest, WithoutAnAnswerTheDrawEndsAsFailedAfterFifteenSeconds)
{
    startFusion();
    login();
    ASSERT_TRUE(request(item(false)));
    const std::uint32_t id = sentRequestId();
    harness().step(14 * 60);
    EXPECT_TRUE(FusionExtendAttachWindowOperator::isPending());
    harness().step(2 * 60);
    EXPECT_FALSE(FusionExtendAttachWindowOperator::isPending());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"end"})) << "no response callback at the expiry";
    FusionExtendAttachWindowOperator::recv(response(id, 0, 50).get());
    EXPECT_EQ(m_calls.size(), 1U);
}

} // namespace
