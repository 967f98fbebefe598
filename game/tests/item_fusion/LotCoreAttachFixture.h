/*
 * Lets one set of tests drive two attach operators. Each exchange struct offers the same static
 * members, and the fixture template calls them without knowing which operator is behind. A request
 * passes in callbacks that append to m_calls, sentRequestId() reads the number of the draw from
 * the session's recorded bytes, and answer() hands a response with that number back. A test
 * therefore needs startFusion(), login() and an accepted request before it can answer.
 */
#pragma once

#include "FusionFixture.h"

#include "item_fusion/FusionCampaignReceiver.h"
#include "item_fusion/extend/FusionExtendAttach.h"
#include "item_fusion/extend/FusionExtendAttachWindowOperator.h"
#include "item_fusion/option/FusionEquipmentDetailLink.h"
#include "item_fusion/option/FusionOptionAttach.h"
#include "item_fusion/option/FusionOptionAttachWindowOperator.h"
#include "network/fusion/LotCore_Response.h"
#include "network/port/FusionPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The attach operators' fixture: a logged-in session whose lot-core draws are recorded, over one
// exchange that says how its operator is started, answered, closed and left idle.
namespace fusiontest {

// The twin reached directly, as no screen starts it.
struct ExtendAttachExchange {
    using Operator = jqv::FusionExtendAttachWindowOperator;
    using Window = jqv::FusionExtendAttach;
    // The cap of the items that item() makes. The default answer carries 50, so a successful
    // extension has a higher cap to show.
    static constexpr std::uint32_t kLevelCap = 40;
    // Frames a test steps between close() and expecting the window to be gone; the option window
    // is given four times as many.
    static constexpr int kCloseFrames = 30;

    static bool request(const std::shared_ptr<jqv::ItemOne>& pItem,
                        const std::function<void(jqv::LotCore_Response*)>& onResponse,
                        const std::function<void()>& onEnd)
    {
        return Operator::request(pItem, onResponse, onEnd);
    }
    static void answer(jqv::LotCore_Response* pResponse) { Operator::recv(pResponse); }
    // The detail window's close closes the attach window.
    static void close(Window& /*window*/)
    {
        jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>().closeExtendAttach();
    }
    // Ends the operator at once, so no frames have to pass, unlike the option exchange.
    static void finish(engine::testing::Harness& /*harness*/) { Operator::end(); }
};

// Started through the equipment detail window's port and answered as the network session hands over.
struct OptionAttachExchange {
    using Operator = jqv::FusionOptionAttachWindowOperator;
    using Window = jqv::FusionOptionAttach;
    static constexpr std::uint32_t kLevelCap = 0;
    static constexpr int kCloseFrames = 120;

    static bool request(const std::shared_ptr<jqv::ItemOne>& pItem,
                        const std::function<void(jqv::LotCore_Response*)>& onResponse,
                        const std::function<void()>& onEnd)
    {
        return jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>().requestOptionAttach(pItem, onResponse,
                                                                                            onEnd, false);
    }
    // Goes through whatever FusionPort is installed, so the fixture's FusionCampaignReceiver has
    // to pass the response on to the operator.
    static void answer(jqv::LotCore_Response* pResponse)
    {
        jqv::FeaturePorts::get<jqv::FusionPort>().recv(pResponse);
    }
    static void close(Window& window) { window.closeUI(); }
    // Ends whatever a test left in flight, so the next one starts idle.
    static void finish(engine::testing::Harness& harness)
    {
        // Runs past the operator's own time limit. At 60 frames a second a limit of 15 seconds
        // gives 902 frames, the last two as a margin.
        harness.step(static_cast<int>(Operator::kAnswerBoundSeconds * 60) + 2);
    }
};

// Sets only what the tests vary: the number that the answer is matched by, the result, with 0 for
// success, and the new level cap.
inline engine::RefPtr<jqv::LotCore_Response> lotCoreResponse(std::uint32_t requestId, int result,
                                                             int levelCap)
{
    engine::RefPtr<jqv::LotCore_Response> pResponse(jqv::LotCore_Response::create());
    pResponse->requestId = requestId;
    pResponse->result = GmClProto::item_result(result);
    pResponse->item.level_cap = static_cast<std::uint32_t>(levelCap);
    return pResponse;
}

template <class Exchange> class LotCoreAttachFixture : public FusionFixture {
protected:
    // The two halves differ, 5 above and 7 below, so that swapped words in the sent procedure are
    // noticed.
    static constexpr jqv::uidItemUID kUid = 0x0000000500000007ULL;

    // Has to happen in this body: the callbacks capture `this`, and the session, the ports and
    // m_calls are still alive here. A draw that ended later would write to a destroyed list.
    ~LotCoreAttachFixture() override { Exchange::finish(harness()); }

    // Separate from startFusion(), so that a test can first try a request without a session.
    void login() { m_game.login(); }

    static std::shared_ptr<jqv::ItemOne> item(bool withCore)
    {
        auto pItem = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>());
        pItem->itemUID = kUid;
        pItem->levelCap = Exchange::kLevelCap;
        if (withCore) {
            // One default core detail is enough for the operators to count the item as already
            // having an option.
            pItem->coreDetails.push_back(jqv::CoreDetail{});
        }
        return pItem;
    }

    // Records the response callback's result and the end callback's call in order.
    bool request(const std::shared_ptr<jqv::ItemOne>& pItem)
    {
        return Exchange::request(
            pItem,
            [this](jqv::LotCore_Response* pResponse) {
                m_calls.push_back("response " + std::to_string(pResponse->result.value));
            },
            [this] { m_calls.push_back("end"); });
    }

    void answer(std::uint32_t requestId, int result, int levelCap = 50)
    {
        // The temporary reference lives until the end of this statement, so the raw pointer is
        // valid for the duration of the call and no longer.
        Exchange::answer(lotCoreResponse(requestId, result, levelCap).get());
    }

    std::vector<std::string> lotCoreRequests() const
    {
        return m_game.sentBytes(
            GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_C_GMCL_LOT_CORE);
    }

    // Waits for a draw to be recorded and reads the newest one. The reads must follow the wire
    // order: request number, then high and low word of the uid. Returns 0 after a failed wait,
    // which tests take as "nothing sent".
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

} // namespace fusiontest
