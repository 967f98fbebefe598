/*
 * Drives the grow fusion window from the player's taps to the requests it sends and the scripted
 * answers it gets back, then checks step, selection, stacked windows and request bytes. The path
 * runs through an optional protection change, the estimate, the confirmation, a rarity warning,
 * the fusion and its writeback. Each awaited request yields the number that its answer has to
 * carry, so a test waits for a request before answering it. The remaining tests leave that path at
 * one point: another price, a refusal, silence, a late answer or an unexpected result.
 */
#include "../../item/ImaginaryFixture.h"
#include "../FusionSequenceFixture.h"
#include "GrowMaterialFixture.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_fusion/FusionEstimation.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowConfirm.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "network/NetworkManager.h"
#include "quest/tutorial/TutorialManager.h"
#include "quest/tutorial/TutorialPlayer.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fusiontest::itemList;
using growtest::Owned;
using jqv::uidItemUID;
using Step = jqv::FusionGrowMaterialSelect::Step;
using Uids = std::vector<uidItemUID>;

// Frames that outlast the window's wait for an answer, at 60 frames a second. With the 15 s named
// in the expected log line this is 15 x 60 + 5 = 905; the 5 extra frames carry the run past the
// bound instead of stopping right on it.
constexpr int kBoundFrames = static_cast<int>(jqv::FusionGrowMaterialSelect::kAnswerBoundSeconds * 60) + 5;

// An item as the peer returns it. Only the uid and the level vary between tests: uid 1 is the base
// item of start(), so another uid stands for a result that does not belong to this fusion.
GmClProto::t_ItemInfoOne resultItem(uidItemUID uid, unsigned level)
{
    return fusiontest::resultItem(uid, growtest::kSword, level, 50, 2);
}

// The fusion topic's player: the steps the manager started.
class StepRecorder : public jqv::TutorialPlayer {
public:
    explicit StepRecorder(std::vector<int>& steps) : m_steps(steps) {}
    void startStep(int step, engine::Node* /*target*/) override { m_steps.push_back(step); }

private:
    // Refers to the test's own vector, which therefore has to outlive the player; the test reads
    // and clears it while the player is installed.
    std::vector<int>& m_steps;
};

class FusionGrowSequenceTest : public fusiontest::FusionSequenceFixture<growtest::GrowMaterialFixture> {
protected:
    GmClProto::t_ItemInfoOne estimatedItem() const override { return resultItem(1, 7); }

    // Base 1 (a sword of rarity 2 at level 5), material 2 of rarity 1, material 3 of rarity 4 (the
    // warning's), and item 4 whose protection the player changes; the window open and logged in.
    std::shared_ptr<jqv::FusionGrowMaterialSelect> start()
    {
        // The order matters: the layout and texts are in place before the window is created, and
        // own() builds the m_pInventory that is handed to it. The stacked window may come back
        // null, which is why callers assert on it first.
        startGrow();
        own({{1, growtest::kSword, 2, 5}, {2}, {3, growtest::kGrowMaterial, 4}, {4}, {5}});
        // These factors make the price easy to follow by hand. The base of rarity 2 and level 5
        // gives 2 x 2.0 + 5 x 1.0 + 0.5 = 9.5, times the bonus of 10 is 95 for each material, so
        // two materials cost 190.
        jqv::FusionBonusParam::GrowCofe grow;
        grow.cost_tangent = 1.0F;
        grow.cost_shift = 0.5F;
        grow.cost_bonus = 10.0F;
        grow.rality_tangent = 2.0F;
        jqv::FusionBonusParam::getInstance().replace(grow, {}, {}, {}, 0);
        m_game.login();
        jqv::FusionGrowMaterialSelect::createOrOpen(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), 1,
                                                    m_pInventory);
        settle();
        return stacked<jqv::FusionGrowMaterialSelect>();
    }

    // Selects through the board that shows the item, as a touch would. A uid without a board does
    // nothing and reports nothing, so a wrong uid shows up only in later checks of the selection
    // or the request.
    static void tap(jqv::FusionGrowMaterialSelect& window, uidItemUID uid)
    {
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                window.onSelectBoardOne(jqv::cc_make_capsule(pBoard));
            }
        }
    }

    // Taps the materials and the decision; the estimate goes out at once (no protection change).
    std::uint32_t estimate(jqv::FusionGrowMaterialSelect& window, const Uids& materials)
    {
        for (const uidItemUID uid : materials) {
            tap(window, uid);
        }
        window.onTouchDecision(nullptr, nullptr);
        // The counter goes up with each call, so a further estimate in the same test waits with a
        // higher count than the one before. Returns the number to answer with.
        return awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, ++m_estimates);
    }

    // Through the estimate, the confirmation's Yes and the warning's Yes: the fusion's number.
    std::uint32_t fuse(jqv::FusionGrowMaterialSelect& window)
    {
        // Material 3 has rarity 4, so Yes alone does not send the fusion and the warning has to be
        // accepted below as well. Answering with the window's own cost matters too, since any
        // other price opens no confirmation.
        const std::uint32_t id = estimate(window, {2, 3});
        answerEstimate(id, window.getBaseItem()->getCost());
        settle();
        const auto pConfirm = stacked<jqv::FusionGrowConfirm>();
        EXPECT_TRUE(pConfirm);
        // A fatal gtest assertion cannot be used in a function that returns a value, so the
        // failure is recorded and 0 is returned, a number the window does not accept in an answer.
        if (!pConfirm) {
            return 0;
        }
        pConfirm->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        window.onTouchConfirmRarity(1);
        return awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    }

    // Shared by the tests whose fusion answer has no usable item. The result window stays away,
    // yet the selection is emptied and the writeback still goes out.
    void expectWrittenBackWithoutWindow(const std::vector<GmClProto::t_ItemInfoOne>& items)
    {
        const auto pWindow = start();
        ASSERT_TRUE(pWindow);
        const std::uint32_t id = fuse(*pWindow);
        answerFusion(id, items);
        awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT);
        settle();
        EXPECT_FALSE(stacked<jqv::FusionGrowResult>());
        EXPECT_TRUE(pWindow->getSelection().empty());
        // The writeback is deliberately left unanswered here, so the window has to remain in this
        // step.
        EXPECT_EQ(pWindow->getStep(), Step::WritingBack);
    }

    // Leaving the window with a pending protection change sends that change first and closes only
    // after the answer. Both results, 0 for accepted and 1 for refused, end in a closed window;
    // they differ in the texts shown.
    void expectCloseHeldForProtection(int result, const std::vector<std::string>& shown)
    {
        const auto pWindow = start();
        ASSERT_TRUE(pWindow);
        auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
        pEvent->itemUID = 4;
        pEvent->isProtected = true;
        pWindow->onCloseDetailWindow(pEvent.get());
        pWindow->onTouchReturn(nullptr, nullptr);
        const std::uint32_t id = awaitSent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
        // A full second without an answer shows that the window is really waiting and not just
        // slow to close.
        harness().runFor(1.0);
        EXPECT_TRUE(stacked<jqv::FusionGrowMaterialSelect>()) << "held for the answer";
        answerProtect(id, result);
        settle(4);
        EXPECT_FALSE(stacked<jqv::FusionGrowMaterialSelect>());
        EXPECT_EQ(m_shown, shown);
        EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).empty());
    }

    // Held means that the decision button takes no touches. The button is looked up by name in the
    // layout, so the layout under test has to contain it.
    static bool decisionHeld(const jqv::FusionGrowMaterialSelect& window)
    {
        return !window.getLayout()
                    ->findChildComponentByName<jqv::gui::Button>("btnDecision")
                    ->isTouchEnabled();
    }

    // Being stacked is not enough: a confirmation that is still on the stack but hidden counts as
    // not shown.
    bool confirmShown() const
    {
        const auto pConfirm = stacked<jqv::FusionGrowConfirm>();
        return pConfirm && pConfirm->isVisible();
    }
};

TEST_F(FusionGrowSequenceTest, AWholeGrowFusionSendsEveryRequestWithItsBytes)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
    pEvent->itemUID = 4;
    pEvent->isProtected = true;
    pWindow->onCloseDetailWindow(pEvent.get());
    tap(*pWindow, 2);
    tap(*pWindow, 3);
    // Read while both materials are selected, because the same value is needed for the estimate's
    // answer and again for the bytes of the fusion request.
    const std::uint32_t price = pWindow->getBaseItem()->getCost();
    EXPECT_EQ(price, 190U) << "(2 x 2.0 + 5 x 1.0 + 0.5) x 10 x 2";

    pWindow->onTouchDecision(nullptr, nullptr);
    const std::uint32_t protectId = awaitSent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ).size(), 1U);
    // The reader advances with each call, so these expectations check the order of the fields as
    // well as their values.
    testkit::GameProcedureReader protect(sent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ).front());
    EXPECT_EQ(protect.u32(), protectId);
    EXPECT_EQ(protect.u32(), static_cast<std::uint32_t>(jqv::ITEM_BOX_TYPE_INVENTORY));
    EXPECT_EQ(protect.u32(), 1U);
    EXPECT_EQ(protect.i32(), 0);
    EXPECT_EQ(protect.i32(), 4);
    EXPECT_TRUE(protect.boolean());
    EXPECT_EQ(pWindow->getStep(), Step::Protecting);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).empty()) << "the estimate waits";
    EXPECT_TRUE(decisionHeld(*pWindow));

    answerProtect(protectId, 0);
    const std::uint32_t estimateId = awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT);
    EXPECT_NE(estimateId, 0U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).front(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, estimateId,
                                  GmClProto::fusion_type(GmClProto::fusion_type::GROW), itemList({1}),
                                  itemList({2, 3})));

    answerEstimate(estimateId, price);
    settle();
    ASSERT_TRUE(confirmShown());
    EXPECT_EQ(pWindow->getStep(), Step::Confirming);
    ASSERT_EQ(pWindow->getEstimations().size(), 1U);

    stacked<jqv::FusionGrowConfirm>()->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                                                           nullptr);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).empty()) << "the rarity 4 material asks first";
    pWindow->onTouchConfirmRarity(1);
    const std::uint32_t fusionId = awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    // The fusion request has to carry back the estimations received with the estimate. The
    // expected entry goes through FusionEstimation and back, the client's own conversion, before
    // it is compared.
    GmClProto::fusion_estimation_list echoed;
    echoed.add(jqv::FusionEstimation(estimations().get().front()).toProtocol());
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).front(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_FUSION, fusionId,
                                  GmClProto::fusion_type(GmClProto::fusion_type::GROW), itemList({1}),
                                  itemList({2, 3}), price, 0U, echoed));
    EXPECT_NE(fusionId, estimateId);

    answerFusion(fusionId, {resultItem(1, 7)});
    const std::uint32_t writebackId = awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).front(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, writebackId,
                                  GmClProto::fusion_type(GmClProto::fusion_type::GROW)));
    // The selection is already empty while the writeback is unanswered, and the result window
    // below also opens before that answer. The answer is what returns the window to Idle.
    EXPECT_TRUE(pWindow->getSelection().empty());
    settle();
    harness().runFor(0.5);
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(stacked<jqv::FusionGrowResult>());
    answerWriteback(writebackId);
    EXPECT_EQ(pWindow->getStep(), Step::Idle);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).size(), 1U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).size(), 1U);
    EXPECT_EQ(m_recoveries, 0);
}

TEST_F(FusionGrowSequenceTest, AnotherPriceOpensNothingAndKeepsTheSelection)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const std::uint32_t id = estimate(*pWindow, {2, 3});
    EXPECT_TRUE(decisionHeld(*pWindow));
    // One more than the computed price, 191 against 190, is enough to reject the estimate. The
    // selection survives and the button is released, unlike after a silent estimate, which empties
    // the selection.
    answerEstimate(id, pWindow->getBaseItem()->getCost() + 1);
    settle();
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(pWindow->getSelection(), (Uids{2, 3}));
    EXPECT_FALSE(decisionHeld(*pWindow));
    EXPECT_TRUE(log().contains("differs from the computed"));
}

TEST_F(FusionGrowSequenceTest, DecliningTheWarningGivesTheConfirmationItsButtonsBack)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const std::uint32_t id = estimate(*pWindow, {2, 3});
    answerEstimate(id, pWindow->getBaseItem()->getCost());
    settle();
    const auto pConfirm = stacked<jqv::FusionGrowConfirm>();
    ASSERT_TRUE(pConfirm);
    pConfirm->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The argument tells the warning's buttons apart: 0 declines and 1 accepts. Declining leads
    // back to the open confirmation, not to the material select, so the decision stays held until
    // No closes it.
    pWindow->onTouchConfirmRarity(0);
    EXPECT_TRUE(pConfirm->getYesButton()->isEnabled() && pConfirm->getNoButton()->isEnabled());
    EXPECT_TRUE(decisionHeld(*pWindow)) << "held until the confirmation closes";
    pConfirm->getNoButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.5);
    EXPECT_FALSE(confirmShown());
    EXPECT_FALSE(decisionHeld(*pWindow));
    EXPECT_EQ(pWindow->getStep(), Step::Idle);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).empty());
}

TEST_F(FusionGrowSequenceTest, WhileTheFusionIsOutNothingElseActs)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const std::uint32_t id = fuse(*pWindow);
    ASSERT_NE(id, 0U);
    const auto pConfirm = stacked<jqv::FusionGrowConfirm>();
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pConfirm->onKeypadClicked(&back);
    harness().runFor(0.5);
    EXPECT_TRUE(confirmShown()) << "the back key after Yes closes nothing";
    // Each way to act again is tried while the answer is pending: the decision, both
    // confirmations, another material and a direct send. The single request and the unchanged
    // selection {2, 3} show that none of them got through.
    pWindow->onTouchDecision(nullptr, nullptr);
    pWindow->onTouchConfirmYes();
    pWindow->onTouchConfirmRarity(1);
    tap(*pWindow, 4);
    EXPECT_FALSE(pWindow->sendFusion());
    harness().runFor(0.5);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).size(), 1U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).size(), 1U);
    EXPECT_EQ(pWindow->getSelection(), (Uids{2, 3}));
    EXPECT_TRUE(decisionHeld(*pWindow));
}

TEST_F(FusionGrowSequenceTest, AResultForAnotherItemOpensNoWindowButIsWrittenBack)
{
    // The base item is 1, so a result for 99 does not match it.
    expectWrittenBackWithoutWindow({resultItem(99, 7)});
}

TEST_F(FusionGrowSequenceTest, AResultWithoutAnItemOpensNoWindowButIsWrittenBack)
{
    expectWrittenBackWithoutWindow({});
    EXPECT_TRUE(log().contains("a fusion answer without an item"));
}

TEST_F(FusionGrowSequenceTest, SilenceOnTheEstimateFailsItAndALateAnswerIsIgnored)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const std::uint32_t id = estimate(*pWindow, {2, 3});
    harness().step(kBoundFrames);
    EXPECT_EQ(pWindow->getStep(), Step::Idle);
    EXPECT_TRUE(pWindow->getSelection().empty());
    // This answer carries the number of the request that was given up. Silence on an estimate runs
    // no recovery, whereas silence on a fusion does.
    answerEstimate(id, pWindow->getBaseItem()->getCost());
    settle();
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(m_recoveries, 0);
    EXPECT_TRUE(log().contains("no answer in 15 s"));
}

TEST_F(FusionGrowSequenceTest, SilenceOnTheFusionFailsItAndRunsTheRecoveryOnce)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const std::uint32_t id = fuse(*pWindow);
    harness().step(kBoundFrames);
    harness().runFor(0.5);
    EXPECT_EQ(m_recoveries, 1);
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_EQ(pWindow->getStep(), Step::Idle);
    // Goes well past the failure before the late answer arrives, so that neither the waiting nor
    // the answer can start a second recovery or a writeback.
    harness().step(100);
    answerFusion(id, {resultItem(1, 7)});
    settle();
    EXPECT_FALSE(stacked<jqv::FusionGrowResult>()) << "the late answer changes nothing";
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).empty());
    EXPECT_EQ(m_recoveries, 1);
}

TEST_F(FusionGrowSequenceTest, AnAnswerNumberedZeroIsNeverTaken)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    estimate(*pWindow, {2});
    // The price is the right one, so the number 0 is the only reason to ignore this answer; if it
    // were taken, the confirmation would open. The window keeps waiting for its real answer.
    answerEstimate(0, pWindow->getBaseItem()->getCost());
    answerWriteback(0);
    settle();
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(pWindow->getStep(), Step::Estimating);
}

TEST_F(FusionGrowSequenceTest, ARefusedProtectionShowsItsTextAndSendsNoEstimate)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
    pEvent->itemUID = 4;
    pEvent->isProtected = true;
    pWindow->onCloseDetailWindow(pEvent.get());
    tap(*pWindow, 2);
    pWindow->onTouchDecision(nullptr, nullptr);
    answerProtect(awaitSent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ), 1);
    // The text is the mes101 entry that startGrow() puts into the fusion texts. The refusal also
    // drops the pending change and frees the decision button, and the time run below shows that no
    // estimate follows later.
    EXPECT_EQ(m_shown, (std::vector<std::string>{"[protect failed]"}));
    EXPECT_TRUE(pWindow->getProtectRequests().empty());
    EXPECT_FALSE(decisionHeld(*pWindow));
    harness().runFor(0.5);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).empty());
}

TEST_F(FusionGrowSequenceTest, TheCloseWaitsForTheProtectionAnswer)
{
    expectCloseHeldForProtection(0, {});
}

TEST_F(FusionGrowSequenceTest, TheCloseOfARefusedProtectionShowsItsText)
{
    expectCloseHeldForProtection(1, {"[protect failed]"});
}

// The hint belongs to the span in which the first flag is set and the done flag is not. Both flags
// together, or neither, start no step.
TEST_F(FusionGrowSequenceTest, TheEstimateShowsTheNeedPoroHintBetweenItsTwoFlags)
{
    struct Case {
        std::vector<int> flags;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {{jqv::FusionGrowMaterialSelect::kTutorialFlag}, {jqv::TutorialManager::kFusionNeedPoro}},
        {{jqv::FusionGrowMaterialSelect::kTutorialFlag, jqv::FusionGrowMaterialSelect::kTutorialDoneFlag},
         {}},
        {{}, {}},
    };
    std::vector<int> steps;
    // The factory has to be set before initialize() so that the recorder is there as the fusion
    // topic's player.
    jqv::TutorialManager::setPartsFactory([&steps] {
        jqv::TutorialManager::Parts parts;
        parts.players[jqv::TutorialManager::kFusion] = std::make_unique<StepRecorder>(steps);
        return parts;
    });
    ASSERT_TRUE(jqv::TutorialManager::initialize());
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        steps.clear();
        // All cases share one window and one character, so both flags are cleared first. Otherwise
        // the last case would inherit the two flags of the second and pass without testing the
        // state with no flags.
        for (const int flag : {jqv::FusionGrowMaterialSelect::kTutorialFlag,
                               jqv::FusionGrowMaterialSelect::kTutorialDoneFlag}) {
            jqv::OwnManager::getInstance()->locallyFallFlag(static_cast<jqv::e_EventFlagsType>(flag));
        }
        for (const int flag : c.flags) {
            jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(flag));
        }
        // Called directly, so a case needs neither a selection nor the decision button.
        pWindow->sendFusionEstimate();
        EXPECT_EQ(steps, c.steps);
    }
    // The manager and the factory are static state. The recorder refers to the local vector, so
    // both are taken down before the test returns.
    jqv::TutorialManager::terminate();
    jqv::TutorialManager::setPartsFactory(nullptr);
}

} // namespace
