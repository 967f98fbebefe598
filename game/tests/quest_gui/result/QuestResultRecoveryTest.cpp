/*
 * Checks the trophy recovery overlay by what it shows and by the collect requests that reach a
 * logged-in test server. A test creates the overlay in one of its view states, hangs it in a 720
 * by 1280 window, makes a button report a touch event, and then reads the requests back as tuples
 * of five integers. The parameterized suite at the end needs no server, since it only checks that
 * creation fails for a layout built without a required part.
 */
#include "quest_gui/result/QuestResultRecovery.h"

#include "../trophy/TrophyFixture.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"

#include "engine/scene/ColorLayer.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using jqv::QuestResultRecovery;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using Request = std::tuple<int, int, int, int, int>;

// The server member is built from the harness before the constructor body runs, so the trophies
// start with the server already there and the login comes last. As a derived member it is also
// destroyed before the base fixture that owns the harness.
class QuestResultRecoveryTest : public questgui::TrophyFixture {
protected:
    QuestResultRecoveryTest()
    {
        startTrophies({{QuestResultRecovery::kLayoutPath, questgui::recoveryLayout()}});
        m_server.login();
    }

    // Creation may yield null, and then no window is made and the null goes back to the test to
    // assert on. The overlay is not attached by its creation, so it is added to the window here.
    QuestResultRecovery* open(QuestResultRecovery::RecoveryViewState state,
                              const std::vector<jqv::QuestTrophyBaseItem>& trophies)
    {
        QuestResultRecovery* pRecovery = QuestResultRecovery::create(kQuest, state, trophies);
        if (pRecovery) {
            m_pWindow = addRoot(5);
            m_pWindow->setContentSize(engine::Size(720, 1280));
            m_pWindow->addChild(pRecovery, 0, 1001);
        }
        return pRecovery;
    }

    // The button reports the touch event, as a finger on it makes it report.
    static void press(QuestResultRecovery& recovery, const char* button,
                      int event = jqv::gui::kEvent_TouchDown)
    {
        // A failed ASSERT returns only from this helper, not from the calling test, which goes on
        // to its own expectations.
        auto* pButton = recovery.getRoot()->findChildComponentByName<jqv::gui::Button>(button);
        ASSERT_NE(nullptr, pButton);
        pButton->notifyEventHandlers(event, nullptr);
    }

    // The collect requests the server got, once a mark's answer has come behind every one sent.
    std::vector<Request> requests()
    {
        // EXPECT is used because ASSERT needs a function returning void. Without this wait an
        // empty list could merely mean that a request was still under way.
        EXPECT_TRUE(m_server.awaitDispatch());
        std::vector<Request> found;
        for (testkit::GameProcedureReader reader :
             m_server.sent(Ids::FUNCTION_ID_C_GMCL_QUEST_TROPHY_COLLECT_REQ)) {
            // The fields are read into locals in wire order because the evaluation order of
            // function arguments is unspecified. The fifth read can stay inside the call below,
            // being the only one there.
            const int kind = reader.i32();
            const int high = reader.i32();
            const int low = reader.i32();
            const int item = reader.i32();
            found.emplace_back(kind, high, low, item, reader.i32());
        }
        return found;
    }

    const GmClProto::t_QuestUID kQuest{7, 900};
    jqv::gui::Component* m_pWindow = nullptr;
    // Must stay a member rather than a local of the constructor, since every test reads the sent
    // requests from it later.
    testkit::LoggedInGame m_server{harness()};
};

TEST_F(QuestResultRecoveryTest, CollectingAllHidesTheSingleGroupAndSendsKindTwoWithoutAnItem)
{
    QuestResultRecovery* pRecovery =
        open(QuestResultRecovery::kViewState_All, {questgui::trophy(5, 501, 1, 3)});
    ASSERT_NE(nullptr, pRecovery);
    EXPECT_FALSE(
        pRecovery->getRoot()->findChildComponentByName<jqv::gui::Group>("groupRecoveryOnce")->isVisible());

    press(*pRecovery, "btnRecoveryAll");

    // Kind 2 names only the quest, 7 and 900. Item and count go out as 0 although the overlay was
    // given trophy 501.
    EXPECT_EQ((std::vector<Request>{{2, 7, 900, 0, 0}}), requests());
}

TEST_F(QuestResultRecoveryTest, CollectingByChoiceTakesTheFirstTrophyOnTouchDown)
{
    QuestResultRecovery* pRecovery = open(QuestResultRecovery::kViewState_Choice,
                                          {questgui::trophy(5, 501, 1, 3), questgui::trophy(17, 600, 0, 1)});
    ASSERT_NE(nullptr, pRecovery);
    EXPECT_TRUE(
        pRecovery->getRoot()->findChildComponentByName<jqv::gui::Group>("groupRecoveryOnce")->isVisible());

    // Releasing either button must send nothing, because the choice reacts to the touch down
    // alone. The empty list is checked before the first real press so that a late request cannot
    // be mistaken for that press.
    press(*pRecovery, "btnRecoveryOne", jqv::gui::kEvent_TouchUpInside);
    press(*pRecovery, "btnRecoveryAll", jqv::gui::kEvent_TouchUpInside);
    EXPECT_TRUE(requests().empty());
    press(*pRecovery, "btnRecoveryOne");
    // The first trophy is item 501 with 3 to collect, so the single button asks for 1 of it and
    // the other button for all 3. Trophy 600 is not asked for by either.
    EXPECT_EQ((std::vector<Request>{{1, 7, 900, 501, 1}}), requests());
    press(*pRecovery, "btnRecoveryAll");
    // The server's list is cumulative, so the earlier request is expected again in front of the
    // new one.
    EXPECT_EQ((std::vector<Request>{{1, 7, 900, 501, 1}, {1, 7, 900, 501, 3}}), requests());
    EXPECT_TRUE(log().contains("QuestResultRecovery::onEventCallBackBtnTouchUpRecoveryAll"));
}

TEST_F(QuestResultRecoveryTest, WithoutTrophiesAChoiceSendsNothing)
{
    QuestResultRecovery* pRecovery = open(QuestResultRecovery::kViewState_Choice, {});
    ASSERT_NE(nullptr, pRecovery);
    // With an empty list there is no first trophy to take, and the press must neither crash nor
    // send a request.
    press(*pRecovery, "btnRecoveryOne");
    EXPECT_TRUE(requests().empty());
}

TEST_F(QuestResultRecoveryTest, TheRowsGemCostAndBackdropAreSetUp)
{
    QuestResultRecovery* pRecovery = open(QuestResultRecovery::kViewState_All,
                                          {questgui::trophy(5, 501, 1, 3), questgui::trophy(17, 600, 0, 1)});
    ASSERT_NE(nullptr, pRecovery);
    harness().step();

    ASSERT_EQ(2U, pRecovery->getTrophyRows().size());
    // Rows keep the order of the trophies passed in, so the second row carries item 600.
    EXPECT_EQ(600, pRecovery->getTrophyRows()[1]->getItem().itemID);
    EXPECT_EQ(jqv::QuestTrophyItem::kViewState_List, pRecovery->getTrophyRows()[0]->getViewState());
    EXPECT_EQ("55", pRecovery->getRoot()->findChildComponentByName<jqv::gui::Label>("labelJem")->getText());
    // The backdrop takes the size of the window that open() made, 720 by 1280.
    EXPECT_EQ(engine::Size(720, 1280), pRecovery->getBackdrop()->getContentSize());
    EXPECT_EQ(100, pRecovery->getBackdrop()->getOpacity());
    EXPECT_TRUE(requests().empty());
}

class QuestResultRecoveryLayoutTest : public questgui::TrophyFixture,
                                      public ::testing::WithParamInterface<const char*> {};

// Runs once per part name below. The name goes to the layout builder, and creation has to return
// null instead of an overlay with a missing part. A part that becomes optional has to leave the
// list.
TEST_P(QuestResultRecoveryLayoutTest, AMissingRequiredPartMakesNoOverlay)
{
    startTrophies({{QuestResultRecovery::kLayoutPath, questgui::recoveryLayout(GetParam())}});
    EXPECT_EQ(nullptr,
              QuestResultRecovery::create(GmClProto::t_QuestUID(7, 900), QuestResultRecovery::kViewState_All,
                                          {questgui::trophy(5, 501, 1, 3)}));
}

INSTANTIATE_TEST_SUITE_P(Parts, QuestResultRecoveryLayoutTest,
                         ::testing::Values("btnClose", "btnRecoveryOne", "labelNum", "labelJem",
                                           "btnRecoveryAll", "btnJemBuy", "groupRecoveryOnce",
                                           "scrollAreaGetTrophyList"));

} // namespace
