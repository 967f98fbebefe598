/*
 * Takes one option attach request down two endings, an answer with a failure code and no answer at
 * all, and keeps the pop-up texts seen at each callback, so the order of response, notice and end
 * becomes a value to compare.
 */
#include "../LotCoreAttachFixture.h"

#include "hud/NotifyWindow.h"

#include <gtest/gtest.h>

namespace {

class FusionOptionAttachWindowOperatorTest
    : public fusiontest::LotCoreAttachFixture<fusiontest::OptionAttachExchange> {};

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
    // The first snapshot comes from the response callback and is still empty; the second comes
    // from the end callback and already holds the notice.
    answer(sentRequestId(), 3);
    EXPECT_EQ(shownAt, (std::vector<std::vector<std::string>>{{}, {"No option drawn: 3"}}));

    // The expiry shows the service's absence, 5, and calls no response callback.
    jqv::NotifyWindow::clearSelectLayerWindow(jqv::NotifyWindow::kNotifyWindowType_Normal);
    shownAt.clear();
    ASSERT_TRUE(jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>().requestOptionAttach(
        item(false), [&](jqv::LotCore_Response* /*pResponse*/) { shownAt.push_back({"response"}); },
        [&] { shownAt.push_back(popUpTexts()); }, false));
    // Nothing answers here, so the 960 steps have to outlast the request's wait.
    harness().step(16 * 60);
    EXPECT_EQ(shownAt, (std::vector<std::vector<std::string>>{{"No option drawn: 5"}}));
}

} // namespace
