/*
 * Checks where an attach answer goes once the extend exchange has sent a request, and which state
 * of the item the resulting window shows. Each test starts the fusion, logs in and sends a request
 * before it reads the request id, because the answers are built with that id.
 */
#include "../LotCoreAttachFixture.h"

#include "item_fusion/extend/FusionExtendFrameLevelCapStep.h"

#include <gtest/gtest.h>

namespace {

using jqv::FusionExtendAttachWindowOperator;

class FusionExtendAttachWindowOperatorTest
    : public fusiontest::LotCoreAttachFixture<fusiontest::ExtendAttachExchange> {};

TEST_F(FusionExtendAttachWindowOperatorTest, TheSessionsAnswersGoToTheOptionExchangeNeverToTheTwin)
{
    startFusion();
    login();
    ASSERT_TRUE(request(item(false)));
    const std::uint32_t id = sentRequestId();
    jqv::FeaturePorts::get<jqv::FusionPort>().recv(fusiontest::lotCoreResponse(id, 0, 50).get());
    // The answer came in through the port and not through answer(), so the request is still open
    // and the fixture's exchange has recorded no call.
    EXPECT_TRUE(FusionExtendAttachWindowOperator::isPending());
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(FusionExtendAttachWindowOperatorTest, AnOkAnswerShowsTheCallersItemAsItIsNow)
{
    startFusion();
    login();
    const std::shared_ptr<jqv::ItemOne> pItem = item(false);
    ASSERT_TRUE(request(pItem));
    const std::uint32_t id = sentRequestId();
    // The twin keeps a handle, not a copy: a change before the answer shows as the item before.
    pItem->levelCap = 45;
    answer(id, 0, 50);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"response 0"}));
    settle();
    const auto pWindow = stacked<jqv::FusionExtendAttach>();
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(pWindow->getLevelCapFrame());
    EXPECT_EQ(pWindow->getLevelCapFrame()->getLevelCapBefore(), 45);
    EXPECT_EQ(pWindow->getLevelCapFrame()->getLevelCapAfter(), 50);
}

} // namespace
