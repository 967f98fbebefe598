/*
 * Drives an extension from choosing the base to closing the result window, playing the server by
 * hand. start() logs in, sets the cost coefficients and money and opens the material select;
 * tapping a material then leads through an optional protection request, the estimate, the
 * confirmation, the fusion and its write-back. Tests wait for a request with awaitSent(), answer
 * it with the id it carried, and check the window's step, selection and sent bytes. The remaining
 * tests leave this path at one point: another cost, a No, a refusal, an unexpected result or no
 * answer.
 */
#include "../../item/ImaginaryFixture.h"
#include "../FusionSequenceFixture.h"
#include "ExtendFixture.h"

#include "gui/Button.h"
#include "gui/Label.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionEstimation.h"
#include "item_fusion/extend/FusionExtendBaseItem.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_fusion/extend/FusionExtendSampleItem.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "network/NetworkManager.h"
#include "system/input/KeypadEventDispatcher.h"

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
using jqv::uidItemUID;
using Confirm = jqv::FusionExtendConfirm;
using Step = jqv::FusionExtendMaterialSelect::Step;
using Uids = std::vector<uidItemUID>;

// The answer bound converted to frames at 60 per second, with five extra so that stepping this
// many is sure to pass it.
constexpr int kBoundFrames = static_cast<int>(jqv::FusionExtendMaterialSelect::kAnswerBoundSeconds * 60) + 5;
// (rarity 2 x 2.0 + level 5 x 1.0 + 0.5) x 10
constexpr std::uint32_t kCost = 95;
// Enough to pay for one extension: 1000 - 95 leaves the 905 expected in the confirmation.
constexpr std::uint32_t kMoney = 1000;

GmClProto::t_ItemInfoOne resultItem(uidItemUID uid, unsigned levelCap)
{
    return fusiontest::resultItem(uid, extendtest::kSword, 5, levelCap, 3);
}

class FusionExtendSequenceTest : public fusiontest::FusionSequenceFixture<extendtest::ExtendFixture> {
protected:
    // The estimate promises cap 60 while the base has cap 50, so a check can tell the expected
    // item from the base by the cap alone.
    GmClProto::t_ItemInfoOne estimatedItem() const override { return resultItem(1, 60); }

    // The base select over every kind of item, logged in, with base 1 chosen.
    std::shared_ptr<jqv::FusionExtendMaterialSelect> start()
    {
        startExtend();
        ownItems(extendtest::everyKind());
        // These coefficients produce kCost. Changing one without the other makes the estimate's
        // cost differ from the window's own, and then no confirmation opens.
        jqv::FusionBonusParam::ExtendCofe extend;
        extend.cost_tangent = 1.0F;
        extend.cost_shift = 0.5F;
        extend.cost_bonus = 10.0F;
        extend.rality_tangent = 2.0F;
        jqv::FusionBonusParam::getInstance().replace({}, extend, {}, {}, 0);
        GmClProto::t_ObjectParamOne record;
        record.ulMask = 0x0080;
        record.ulMoney = kMoney;
        jqv::OwnManager::getInstance()->setPlayerParam(record);
        m_game.login();
        jqv::gui::WindowManager::createWindow<jqv::FusionExtendBaseSelect>(
            nullptr, engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        settle();
        const auto pBaseSelect = stacked<jqv::FusionExtendBaseSelect>();
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded here and null is returned. Callers assert on the pointer before using it.
        EXPECT_TRUE(pBaseSelect);
        if (!pBaseSelect) {
            return nullptr;
        }
        pBaseSelect->getPart("tabWeapon")->setSelected(true);
        pBaseSelect->setupItemList(0);
        // Choosing the base is what opens the material select, so the list has to be filled first
        // and the new window given time to settle before it is looked up.
        pBaseSelect->onSelectBoardOne(extendtest::cell(*pBaseSelect->getBoardList(), 1).get());
        settle();
        return stacked<jqv::FusionExtendMaterialSelect>();
    }

    static void tap(jqv::FusionExtendMaterialSelect& window, uidItemUID uid)
    {
        window.onSelectBoardOne(extendtest::cell(*window.getBoardList(), uid).get());
    }

    // Taps the material; the estimate goes out at once (no protection change): its number.
    std::uint32_t estimate(jqv::FusionExtendMaterialSelect& window, uidItemUID material)
    {
        tap(window, material);
        // The count grows with each call, so a second estimate in the same test waits for the
        // second request and does not take the first one's id again.
        return awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, ++m_estimates);
    }

    // Through the estimate and the confirmation's Yes: the confirmation.
    std::shared_ptr<Confirm> confirmed(jqv::FusionExtendMaterialSelect& window, uidItemUID material)
    {
        // The answer has to carry exactly kCost or no confirmation opens. The helper stops with
        // the confirmation showing; pressing Yes or No is left to the caller.
        answerEstimate(estimate(window, material), kCost);
        settle();
        auto pConfirm = stacked<Confirm>();
        EXPECT_TRUE(pConfirm);
        return pConfirm;
    }

    static void press(jqv::gui::Button* pButton)
    {
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    bool confirmShown() const
    {
        // A declined confirmation is hidden and later reused, so finding the window is not enough:
        // it must also be visible.
        const auto pConfirm = stacked<Confirm>();
        return pConfirm && pConfirm->isVisible();
    }

    void expectWrittenBackWithoutWindow(const std::vector<GmClProto::t_ItemInfoOne>& items)
    {
        // Runs a fusion whose answer holds the given items and expects the write-back request but
        // no result window. The write-back is left unanswered, which is why the step stays at
        // WritingBack. The selection is already empty by then, as it is cleared without waiting
        // for that answer.
        const auto pWindow = start();
        ASSERT_TRUE(pWindow);
        press(confirmed(*pWindow, 2)->getYesButton());
        answerFusion(awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION), items);
        awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT);
        settle();
        EXPECT_FALSE(stacked<jqv::FusionExtendResult>());
        EXPECT_EQ(pWindow->getStep(), Step::WritingBack);
        EXPECT_TRUE(pWindow->getSelection().empty());
    }
};

TEST_F(FusionExtendSequenceTest, AWholeExtensionSendsEveryRequestWithItsBytes)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    // Closing the detail window with a changed protection for item 7 leaves a change to be sent.
    // It has to go out before the estimate, so the tap below first produces a protection request.
    auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
    pEvent->itemUID = 7;
    pEvent->isProtected = true;
    pWindow->onCloseDetailWindow(pEvent.get());
    ASSERT_EQ(pWindow->getBaseItem()->getCost(), kCost);

    tap(*pWindow, 2);
    const std::uint32_t protectId = awaitSent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    // The reads must follow the order of the fields on the wire, since each continues where the
    // last one ended: request id, box type, one entry, then the uid as 0 and 7, then the new
    // protection state.
    testkit::GameProcedureReader protect(sent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ).front());
    EXPECT_EQ(protect.u32(), protectId);
    EXPECT_EQ(protect.u32(), static_cast<std::uint32_t>(jqv::ITEM_BOX_TYPE_INVENTORY));
    EXPECT_EQ(protect.u32(), 1U);
    EXPECT_EQ(protect.i32(), 0);
    EXPECT_EQ(protect.i32(), 7);
    EXPECT_TRUE(protect.boolean());
    EXPECT_EQ(pWindow->getStep(), Step::Protecting);
    EXPECT_TRUE(pWindow->isRequestNow());
    tap(*pWindow, 3);
    EXPECT_EQ(pWindow->getSelection(), Uids{2}) << "one material, no taps while a request is out";
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).empty()) << "the estimate waits";

    // The answer must repeat the id of the request to be matched with it. Result 0 means the
    // protection was applied, and only then does the waiting estimate leave.
    deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, protectId,
                                GmClProto::protect_result(0)));
    const std::uint32_t estimateId = awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT);
    EXPECT_NE(estimateId, 0U);
    // The id is taken from the sent request and put into the expected one, so the comparison
    // covers all the bytes: type, base list and material list.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).front(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, estimateId,
                                  GmClProto::fusion_type(GmClProto::fusion_type::EXTEND), itemList({1}),
                                  itemList({2})));

    answerEstimate(estimateId, kCost);
    settle();
    ASSERT_TRUE(confirmShown());
    EXPECT_EQ(pWindow->getStep(), Step::Confirming);
    EXPECT_EQ(pWindow->getRequestID().getValue(), 0U) << "cleared by its answer";
    const auto pConfirm = stacked<Confirm>();
    EXPECT_EQ(pConfirm->getBeforeMoney()->getText(), "1000");
    EXPECT_EQ(pConfirm->getAfterMoney()->getText(), "905");
    EXPECT_TRUE(pConfirm->getYesButton()->isTouchEnabled());
    EXPECT_EQ(pConfirm->getSampleItem()->getExpectedItem()->getLevelCap(), 60U);

    press(pConfirm->getYesButton());
    const std::uint32_t fusionId = awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    // The fusion request sends the estimation back to the server. The expected copy goes through
    // FusionEstimation and toProtocol() as well, so it is compared in the form the client encodes.
    GmClProto::fusion_estimation_list echoed;
    echoed.add(jqv::FusionEstimation(estimations().get().front()).toProtocol());
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).front(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_FUSION, fusionId,
                                  GmClProto::fusion_type(GmClProto::fusion_type::EXTEND), itemList({1}),
                                  itemList({2}), kCost, 0U, echoed));
    EXPECT_EQ(pWindow->getStep(), Step::Fusing);
    // The item as it was before the fusion is kept by the window: it still has cap 50 when the
    // answer below brings cap 60.
    ASSERT_TRUE(pWindow->getBeforeItem());
    EXPECT_EQ(pWindow->getBeforeItem()->getLevelCap(), 50);

    answerFusion(fusionId, {resultItem(1, 60)});
    const std::uint32_t writebackId = awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).front(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, writebackId,
                                  GmClProto::fusion_type(GmClProto::fusion_type::EXTEND)));
    EXPECT_TRUE(pWindow->getSelection().empty());
    settle();
    // Gives the confirmation time to close. The result window is expected before the write-back is
    // answered, so showing the result does not depend on that answer.
    harness().runFor(0.5);
    EXPECT_FALSE(confirmShown());
    const auto pResult = stacked<jqv::FusionExtendResult>();
    ASSERT_TRUE(pResult);
    // Only this answer ends the sequence: the step returns to Idle and the window no longer counts
    // as having a request out.
    answerWriteback(writebackId);
    EXPECT_EQ(pWindow->getStep(), Step::Idle);
    EXPECT_FALSE(pWindow->isRequestNow());
    harness().step(240);
    pResult->onTapClose(nullptr, nullptr);
    harness().step(60);
    EXPECT_FALSE(stacked<jqv::FusionExtendResult>());

    // The recovery's write-back answer carries 0, which no screen ever waits for.
    answerWriteback(0, GmClProto::fusion_result::FORBIDDEN);
    EXPECT_TRUE(popUpTexts().empty());
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).size(), 1U);
    EXPECT_EQ(m_recoveries, 0);
}

TEST_F(FusionExtendSequenceTest, AnotherCostOpensNothingAndKeepsTheMaterial)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    // The server asks 96 where the window computed 95. The mismatch ends the request with a log
    // line and no pop-up, and unlike a failed estimate it leaves the material selected.
    answerEstimate(estimate(*pWindow, 2), kCost + 1);
    settle();
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(pWindow->getSelection(), Uids{2});
    EXPECT_FALSE(pWindow->isRequestNow());
    EXPECT_TRUE(popUpTexts().empty());
    EXPECT_TRUE(log().contains("differs from the computed"));
}

TEST_F(FusionExtendSequenceTest, DecliningClearsTheSelectionAndTheSameMaterialCanBeChosenAgain)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const auto pConfirm = confirmed(*pWindow, 2);
    ASSERT_TRUE(pConfirm);
    // No clears the selection as well as hiding the window. Without that, tapping material 2 again
    // would not be a fresh choice that sends a second estimate.
    press(pConfirm->getNoButton());
    harness().runFor(0.5);
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_EQ(pWindow->getStep(), Step::Idle);

    const auto pAgain = confirmed(*pWindow, 2);
    EXPECT_EQ(pAgain, pConfirm) << "the hidden confirmation is reused";
    EXPECT_TRUE(pAgain->getYesButton()->isTouchEnabled() && pAgain->getNoButton()->isTouchEnabled());
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).empty());
}

TEST_F(FusionExtendSequenceTest, DecliningTheWarningGivesTheConfirmationItsButtonsBack)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    // Material 7 has rarity 4, so Yes leads to a warning before anything is sent. The
    // confirmation's buttons are off while the warning is up.
    const auto pConfirm = confirmed(*pWindow, 7);
    ASSERT_TRUE(pConfirm);
    press(pConfirm->getYesButton());
    EXPECT_FALSE(pConfirm->getNoButton()->isTouchEnabled());
    // Passing 0 declines the warning. That returns to the confirmation rather than closing it, so
    // both buttons must work again and no fusion may have been sent.
    pWindow->onTapConfirmRarity(0);
    EXPECT_TRUE(pConfirm->getYesButton()->isTouchEnabled() && pConfirm->getNoButton()->isTouchEnabled());
    harness().runFor(0.5);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).empty()) << "the rarity 4 material asks first";
    EXPECT_TRUE(confirmShown());
}

TEST_F(FusionExtendSequenceTest, AfterYesTheBackKeyAndEveryRetryDoNothing)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const auto pConfirm = confirmed(*pWindow, 2);
    ASSERT_TRUE(pConfirm);
    press(pConfirm->getYesButton());
    awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pConfirm->onKeypadClicked(&back);
    harness().runFor(0.5);
    EXPECT_TRUE(confirmShown()) << "the back key after Yes closes nothing";
    // The handlers are called directly, so disabled buttons cannot be what stops them. The window
    // itself has to ignore a No, a second Yes, an accepted warning, a direct send and a tap on
    // another material while it is fusing; otherwise a second fusion could go out or the selection
    // change under the first.
    pWindow->onTapConfirmNo();
    pWindow->onTapConfirmYes();
    pWindow->onTapConfirmRarity(1);
    EXPECT_FALSE(pWindow->sendFusion());
    tap(*pWindow, 3);
    harness().runFor(0.5);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).size(), 1U);
    EXPECT_EQ(pWindow->getSelection(), Uids{2});
    EXPECT_EQ(pWindow->getStep(), Step::Fusing);
}

TEST_F(FusionExtendSequenceTest, AResultForAnotherItemOpensNoWindowButIsWrittenBack)
{
    // The result carries uid 99 while the base is uid 1, so it is not shown as the outcome of this
    // extension.
    expectWrittenBackWithoutWindow({resultItem(99, 60)});
}

TEST_F(FusionExtendSequenceTest, AResultWithoutAnItemOpensNoWindowButIsWrittenBack)
{
    // The answer reports success but its list is empty, so there is no item to compare with the
    // base. The write-back still follows, and the log names the case.
    expectWrittenBackWithoutWindow({});
    EXPECT_TRUE(log().contains("a fusion answer without an item"));
}

TEST_F(FusionExtendSequenceTest, HoldingTheSampleShowsTheBaseBeforeAndTheExpectedItemAfter)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const auto pConfirm = confirmed(*pWindow, 2);
    ASSERT_TRUE(pConfirm);
    // Holding the sample opens a comparison built from two sources: the before side is the owned
    // base with cap 50, the after side the estimation's item with cap 60.
    pConfirm->getSampleItem()->getTouchButton()->notifyEventHandlers(jqv::gui::kEvent_TouchHold, nullptr);
    settle(4);
    const auto pDetail = stacked<jqv::EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getParameter().viewMode, jqv::EquipmentDetailWindow::kViewMode_CompareLevelCap);
    ASSERT_TRUE(pDetail->getParameter().before.item && pDetail->getParameter().after.item);
    EXPECT_EQ(pDetail->getParameter().before.item->getItemUID(), 1U);
    EXPECT_EQ(pDetail->getParameter().before.item->getLevelCap(), 50U);
    EXPECT_EQ(pDetail->getParameter().after.item->getLevelCap(), 60U);
    EXPECT_EQ(pDetail->getButtonViewFlg(), 0);
}

TEST_F(FusionExtendSequenceTest, FailuresShowTheErrorClearTheSelectionAndRebuild)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    // A refused estimate shows one pop-up and clears the selection, so the window is ready for the
    // same material again, as the next step shows.
    answerEstimate(estimate(*pWindow, 2), kCost, GmClProto::fusion_result::FORBIDDEN);
    EXPECT_EQ(popUpTexts().size(), 1U);
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_FALSE(confirmShown());

    press(confirmed(*pWindow, 2)->getYesButton());
    // The pop-up count includes the earlier refusal, hence 2. A refused fusion closes the
    // confirmation and sends no write-back, since there is no result to write back.
    answerFusion(awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION), {}, GmClProto::fusion_result::FORBIDDEN);
    harness().runFor(0.5);
    EXPECT_EQ(popUpTexts().size(), 2U);
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).empty());
}

TEST_F(FusionExtendSequenceTest, SilenceFailsTheStepAndAFusionsSilenceRunsTheRecovery)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    const std::uint32_t id = estimate(*pWindow, 2);
    // No answer is delivered, so the bound runs out and the window fails the estimate by itself,
    // with an error text and a cleared selection.
    harness().step(kBoundFrames);
    EXPECT_EQ(popUpTexts(), std::vector<std::string>{"S-system D-unknown [fin]"});
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_FALSE(pWindow->isRequestNow());
    // The answer carries the id of the request that was given up. The window no longer waits for
    // it, so even a correct cost opens nothing.
    answerEstimate(id, kCost);
    settle();
    EXPECT_FALSE(confirmShown()) << "the late answer is ignored";

    press(confirmed(*pWindow, 2)->getYesButton());
    awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    // With a fusion the client cannot know whether the server carried it out, so this silence runs
    // the recovery. The count of 1 also shows that the silent estimate above ran none.
    harness().step(kBoundFrames);
    harness().runFor(0.5);
    EXPECT_EQ(m_recoveries, 1);
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(pWindow->getStep(), Step::Idle);
}

TEST_F(FusionExtendSequenceTest, ARefusedOrSilentProtectionShowsItsTextKeepsTheMaterialAndSendsNoEstimate)
{
    const auto pWindow = start();
    ASSERT_TRUE(pWindow);
    auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
    pEvent->itemUID = 7;
    pEvent->isProtected = true;
    pWindow->onCloseDetailWindow(pEvent.get());
    tap(*pWindow, 2);
    // Result 1 is a refusal. The tap's estimate is dropped with it, while the material stays
    // selected and the window is free for another try.
    deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response,
                                awaitSent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ),
                                GmClProto::protect_result(1)));
    EXPECT_EQ(m_shown, std::vector<std::string>{"Protect not applied"});
    EXPECT_EQ(pWindow->getSelection(), Uids{2});
    EXPECT_FALSE(pWindow->isRequestNow());

    // Unselected by a rebuild, the material is chosen again and this time the answer never comes.
    pWindow->onTouchSortChange(nullptr, nullptr);
    tap(*pWindow, 2);
    // Waits for the second protection request. That it is sent at all shows that the refused
    // change was kept and is tried again with the next choice.
    awaitSent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ, 2);
    harness().step(kBoundFrames);
    EXPECT_EQ(m_shown.size(), 2U);
    EXPECT_FALSE(pWindow->isRequestNow());
    // Half a second more, so that an estimate sent late after either failure would still be caught
    // by the check below.
    harness().runFor(0.5);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).empty());
}

} // namespace
