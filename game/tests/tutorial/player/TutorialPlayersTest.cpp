/*
 * Checks the tutorial topics from the outside: event flags and calls to TutorialManager go in;
 * arrows, mask, messages and sent flags come out. The table-driven suite runs one short scenario
 * per row and compares all these results, so a row also proves what its topic leaves alone. The
 * later suites cover behaviour that needs time or repeated calls, such as starts made in every
 * frame, closing arrows and remembered topics, and then the manager's own layers and set-up.
 * Arrows are recognised by their layer and tag, so the tag numbers here must match those the
 * players use.
 */
#include "tutorial/player/TutorialPlayerBase.h"

#include "../TutorialFixture.h"

#include "tutorial/overlay/TutorialNewHint.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using jqv::TutorialArrow;
using jqv::TutorialManager;

// An arrow expected on a layer ('F' field, 'U' UI); a position is checked for placed arrows.
struct ArrowAt {
    char layer;
    int tag;
    // True for an arrow without a trace target, which stands at a fixed point from the start. For
    // a tracing arrow this is false and the position is left empty.
    bool placed;
    engine::Vec2 position;
};

struct TopicCase {
    const char* name;
    // Event flags raised before the calls; they decide whether a topic may start or is already
    // over.
    std::vector<int> standing;
    std::function<void(TutorialFixture&)> calls;
    // In the order arrowsShown gives them: field layer first, then UI layer, each in child order.
    std::vector<ArrowAt> arrows;
    // Whether the UI layer's mask darkens, and its hole when it does.
    bool maskShown;
    engine::Rect hole;
    std::vector<std::string> messages;
    // Flag number and new state, in sending order: true raises the flag, false clears it.
    std::vector<std::pair<unsigned, bool>> sent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TopicCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const TopicCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class TutorialTopicTest : public TutorialServerFixture, public ::testing::WithParamInterface<TopicCase> {
public:
    // Public because the lambdas in the case table are not members of the fixture and need a way
    // to make targets.
    engine::Node* node(float x, float y, float width = 100, float height = 60)
    {
        return target(x, y, width, height);
    }

    std::vector<ArrowAt> arrowsShown()
    {
        std::vector<ArrowAt> shown;
        for (const auto& [name, pLayer] : {std::make_pair('F', m_pField), std::make_pair('U', m_pUI)}) {
            for (engine::Node* pChild : pLayer->getChildren()) {
                auto* pArrow = dynamic_cast<TutorialArrow*>(pChild);
                // A closing arrow stays on its layer for a moment, so it is skipped here;
                // otherwise a step that replaces another step's arrow would show both.
                if (pArrow && !pArrow->isClosing()) {
                    shown.push_back(
                        {name, pArrow->getTag(), pArrow->getTraceTarget() == nullptr, pArrow->getPosition()});
                }
            }
        }
        return shown;
    }
};

TEST_P(TutorialTopicTest, FlagsAndCallsGiveTheirArrowsMaskMessagesAndFlags)
{
    const TopicCase& c = GetParam();
    for (const int flag : c.standing) {
        stand(flag);
    }
    // Passing this object is what makes the cast to F in the case lambdas valid. No frame runs
    // before the arrows are read, so a start has to make its arrow within the call itself.
    c.calls(*this);

    const std::vector<ArrowAt> shown = arrowsShown();
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(c.arrows.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(c.arrows[i].layer, shown[i].layer) << i;
        EXPECT_EQ(c.arrows[i].tag, shown[i].tag) << i;
        EXPECT_EQ(c.arrows[i].placed, shown[i].placed) << i;
        // A tracing arrow moves toward its target over the following frames, so its position right
        // after the start says nothing about the topic.
        if (c.arrows[i].placed) {
            EXPECT_EQ(c.arrows[i].position, shown[i].position) << i;
        }
    }
    EXPECT_EQ(c.maskShown, m_pUI->isShowMask());
    if (c.maskShown) {
        EXPECT_EQ(c.hole, m_pUI->getHole());
    }
    EXPECT_EQ(c.messages, messages());
    EXPECT_EQ(c.sent, flagsSent());
}

using F = TutorialTopicTest;

// Several topics come with rows that must give nothing: flag 61 ends ApproachEnemy, 60 ends
// HitEnemy and 63 ends the equipment topic. Keep such a row next to the one that shows the arrow,
// because an empty result alone would also come from a topic that never works.
INSTANTIATE_TEST_SUITE_P(
    Topics, TutorialTopicTest,
    ::testing::Values(
        TopicCase{"ApproachEnemy", {}, [](TutorialFixture& f) {
                      TutorialManager::startApproachEnemyTurtorial(static_cast<F&>(f).node(400, 600));
                  }, {{'F', 1000, false, {}}}, false, {}, {}, {}},
        TopicCase{"ApproachEnemyOver", {61}, [](TutorialFixture& f) {
                      TutorialManager::startApproachEnemyTurtorial(static_cast<F&>(f).node(400, 600));
                  }, {}, false, {}, {}, {}},
        TopicCase{"ReceiveQuest", {}, [](TutorialFixture& f) {
                      TutorialManager::startReceiveQuestTurtorial(static_cast<F&>(f).node(400, 600));
                      TutorialManager::setReceiveQuestFieldScale(0.5F);
                  }, {{'F', 1001, false, {}}}, false, {}, {}, {}},
        TopicCase{"HitEnemy", {}, [](TutorialFixture& f) {
                      TutorialManager::startHitEnemyTutorial(static_cast<F&>(f).node(400, 600));
                  }, {{'F', 1002, false, {}}}, false, {}, {}, {}},
        TopicCase{"HitEnemyOver", {60}, [](TutorialFixture& f) {
                      TutorialManager::startHitEnemyTutorial(static_cast<F&>(f).node(400, 600));
                  }, {}, false, {}, {}, {}},
        TopicCase{"UseSkillWithoutFrontHud", {}, [](TutorialFixture& f) {
                      TutorialManager::startUseSkillButtonTutorial(static_cast<F&>(f).node(100, 100));
                  }, {{'F', 1003, false, {}}}, false, {}, {}, {}},
        TopicCase{"ChangeWeapon", {}, [](TutorialFixture&) { TutorialManager::startChangeWeaponWindow(); }, {}, false,
                  {}, {}, {{69, true}}},
        TopicCase{"Community", {70}, [](TutorialFixture& f) {
                      // The arrow stands at (100 + 40, 200 - 25) = (140, 175), where 40 is half of
                      // the target's width of 80.
                      TutorialManager::startCommunityTutotial(static_cast<F&>(f).node(100, 200, 80, 40));
                  }, {{'U', 1010, true, {140, 175}}}, false, {}, {}, {}},
        TopicCase{"EquipMenu", {62}, [](TutorialFixture& f) {
                      TutorialManager::setCanShowEquipTutorial(true);
                      // The arrow's place is the button's origin plus (-5, 45), so (600, 100)
                      // gives (595, 145). The menu step of the code confirmation below uses the
                      // same distance.
                      TutorialManager::startEquipToMenuTutorial(static_cast<F&>(f).node(600, 100));
                  }, {{'U', 1004, true, {595, 145}}}, false, {}, {}, {}},
        TopicCase{"EquipMayNotShow", {62}, [](TutorialFixture& f) {
                      // Flag 62 alone is not enough: without setCanShowEquipTutorial(true)
                      // beforehand the start makes no arrow.
                      TutorialManager::startEquipToMenuTutorial(static_cast<F&>(f).node(600, 100));
                  }, {}, false, {}, {}, {}},
        TopicCase{"EquipOver", {62, 63}, [](TutorialFixture& f) {
                      // Showing is allowed and flag 62 stands, so flag 63 is what keeps the arrow
                      // away.
                      TutorialManager::setCanShowEquipTutorial(true);
                      TutorialManager::startEquipToMenuTutorial(static_cast<F&>(f).node(600, 100));
                  }, {}, false, {}, {}, {}},
        TopicCase{"EquipButtonAfterMenu", {62}, [](TutorialFixture& f) {
                      TutorialManager::setCanShowEquipTutorial(true);
                      TutorialManager::startEquipToMenuTutorial(static_cast<F&>(f).node(600, 100));
                      // Starting the second step takes arrow 1004 out of the open ones and puts
                      // 1005 at the button's origin plus (5, 45). It also darkens the mask; the
                      // hole begins at the button's origin and measures 130 by 75, more than the
                      // node's 100 by 60.
                      TutorialManager::startEquipToEquipTutorial(static_cast<F&>(f).node(200, 300));
                  }, {{'U', 1005, true, {205, 345}}}, true, engine::Rect(200, 300, 130, 75), {}, {}},
        TopicCase{"EquipSlot", {62}, [](TutorialFixture& f) {
                      TutorialManager::setCanShowEquipTutorial(true);
                      // The hole is a band across the whole screen width from y = 400 to 650,
                      // which contains the slot's 500 to 600. The arrow stands at the middle of
                      // the slot's width, 100 + 200 / 2 = 200, level with its origin.
                      TutorialManager::startEquipToToSlotTutorial(static_cast<F&>(f).node(100, 500, 200, 100));
                  }, {{'U', 1006, true, {200, 500}}}, true, engine::Rect(0, 400, 720, 250), {}, {}},
        TopicCase{"EquipWeapon", {62}, [](TutorialFixture& f) {
                      TutorialManager::setCanShowEquipTutorial(true);
                      // Unlike the two steps before it, this one leaves the mask clear. The arrow
                      // is 50 right of the weapon's origin, half its width of 100, and 20 below
                      // it.
                      TutorialManager::startEquipToToWeaponTutorial(static_cast<F&>(f).node(300, 200));
                  }, {{'U', 1007, true, {350, 180}}}, false, {}, {}, {}},
        TopicCase{"EquipFinish", {62}, [](TutorialFixture&) { TutorialManager::finishEquipTutorial(); }, {}, false, {},
                  {"Equipped!", "Now fight"}, {{63, true}}},
        TopicCase{"FusionMaterials", {64}, [](TutorialFixture&) { TutorialManager::startFusionChooseElemEquipHint(); },
                  {}, false, {}, {"Materials", "Then grow"}, {}},
        TopicCase{"FusionGrow", {64}, [](TutorialFixture&) { TutorialManager::startFusionGrowHint(); }, {}, false, {},
                  {"Grown"}, {{65, true}}},
        TopicCase{"HunterTab", {74}, [](TutorialFixture& f) {
                      // Both quest tabs place their arrow at the tab's origin plus (45, -15), here
                      // (145, 885).
                      TutorialManager::startHunterQuestTutorial(static_cast<F&>(f).node(100, 900));
                  }, {{'U', 1012, true, {145, 885}}}, false, {}, {}, {}},
        TopicCase{"SpecialTab", {72}, [](TutorialFixture& f) {
                      TutorialManager::startSpecQuestTutorial(static_cast<F&>(f).node(300, 900));
                  }, {{'U', 1011, true, {345, 885}}}, false, {}, {}, {}},
        TopicCase{"CodeConfirmMenu", {76}, [](TutorialFixture& f) {
                      TutorialManager::setCanShowDeviceCodeConfirmTutorial(true);
                      TutorialManager::startDeviceCodeConfirmToMenu(static_cast<F&>(f).node(600, 100));
                  }, {{'U', 1013, true, {595, 145}}}, false, {}, {}, {}},
        TopicCase{"CodeConfirmNotAsked", {}, [](TutorialFixture& f) {
                      // Here the permission is given but flag 76 is not standing, so the start
                      // does nothing; this topic needs both.
                      TutorialManager::setCanShowDeviceCodeConfirmTutorial(true);
                      TutorialManager::startDeviceCodeConfirmToMenu(static_cast<F&>(f).node(600, 100));
                  }, {}, false, {}, {}, {}},
        TopicCase{"CodeConfirmRestore", {76}, [](TutorialFixture& f) {
                      TutorialManager::setCanShowDeviceCodeConfirmTutorial(true);
                      // Here the arrow goes below the target, at its origin plus (-5, -45), where
                      // the menu step put it above.
                      TutorialManager::startDeviceCodeConfirmToCode(static_cast<F&>(f).node(300, 700));
                  }, {{'U', 1015, true, {295, 655}}}, false, {}, {}, {}},
        TopicCase{"CodeConfirmFinish", {76}, [](TutorialFixture&) { TutorialManager::finishDeviceCodeConfirmTutorial(); },
                  {}, false, {}, {"Code found"}, {{76, false}}},
        TopicCase{"CodeInputField", {77}, [](TutorialFixture& f) {
                      // The origin plus (5, -30): 640 - 30 = 610.
                      TutorialManager::startDeviceCodeInputToCodeInput(static_cast<F&>(f).node(200, 640));
                  }, {{'U', 1016, true, {205, 610}}}, false, {}, {}, {}},
        TopicCase{"CodeInputRight", {77}, [](TutorialFixture&) { TutorialManager::codeInputConfirmed(); }, {}, false, {},
                  {"Right code"}, {{77, false}, {78, true}}},
        TopicCase{"CodeInputWrong", {77}, [](TutorialFixture&) { TutorialManager::codeInputFailed(); }, {}, false, {},
                  {"Wrong code"}, {}}),
    [](const ::testing::TestParamInfo<TopicCase>& info) { return std::string(info.param.name); });

class TutorialPlayersTest : public TutorialFixture {};

TEST_F(TutorialPlayersTest, AStartCalledEveryFrameMakesItsArrowOnceAndThenMovesIt)
{
    stand(74);
    engine::Node* pTab = target(100, 900);
    // Callers may repeat a start in every frame: while the arrow is open, the call reuses it.
    for (int frame = 0; frame < 5; ++frame) {
        TutorialManager::startHunterQuestTutorial(pTab);
        harness().step();
    }
    pTab->setPosition(200, 800);
    TutorialManager::startHunterQuestTutorial(pTab);

    EXPECT_EQ(1, arrowCount(m_pUI, 1012));
    // The tab's new place (200, 800) plus the topic's (45, -15). The start call after the move is
    // what carries the arrow along, as a placed arrow does not trace the tab.
    EXPECT_EQ(engine::Vec2(245, 785), arrow(m_pUI, 1012)->getPosition());
}

TEST_F(TutorialPlayersTest, WhileAnArrowClosesTheHitEnemyStepMakesANewOneAndTheEquipmentStepWaits)
{
    stand(62);
    engine::Node* pEnemy = target(400, 600);
    engine::Node* pMenu = target(600, 100);
    TutorialManager::startHitEnemyTutorial(pEnemy);
    TutorialManager::setCanShowEquipTutorial(true);
    TutorialManager::startEquipToMenuTutorial(pMenu);
    harness().runFor(1.0);

    TutorialManager::closeHitEnemyTutorial();
    TutorialManager::startHitEnemyTutorial(pEnemy);
    // The count includes the arrow that is still closing, so the second one is the new arrow. The
    // equipment step below keeps a count of one instead, because it makes nothing while its old
    // arrow holds the tag.
    EXPECT_EQ(2, arrowCount(m_pField, 1002));

    arrow(m_pUI, 1004)->close();
    TutorialManager::startEquipToMenuTutorial(pMenu);
    EXPECT_EQ(1, arrowCount(m_pUI, 1004));
    // The lookup gives null for a closing arrow, although the count above still finds it on the
    // layer.
    EXPECT_EQ(nullptr, arrow(m_pUI, 1004));
    // Longer than the tenth of a second an arrow takes to close, so tag 1004 is free and the next
    // start can make a new arrow.
    harness().runFor(0.2);
    TutorialManager::startEquipToMenuTutorial(pMenu);
    EXPECT_NE(nullptr, arrow(m_pUI, 1004));
}

TEST_F(TutorialPlayersTest, TheEPHintWindowShowsOncePerProcess)
{
    TutorialManager::startUseEPToBattleHintWindow();
    harness().runFor(0.5);
    EXPECT_EQ("Use EP", popUpText(NotifyWindow::kNotifyWindowType_System));
    // The first window has to be closed, or the lookup at the end would find it and not tell
    // whether a second one had opened.
    tapOn(popUp(NotifyWindow::kNotifyWindowType_System)
              ->findChildComponentByName<jqv::gui::Button>("BtnClose"));
    harness().runFor(0.5);

    TutorialManager::startUseEPToBattleHintWindow();
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, popUp(NotifyWindow::kNotifyWindowType_System));
}

TEST_F(TutorialPlayersTest, ARangeCloseWithOnlyOneLayerDoesNothing)
{
    stand(62);
    TutorialManager::setCanShowEquipTutorial(true);
    TutorialManager::startEquipToMenuTutorial(target(600, 100));
    // Takes away the field layer while the equipment arrow stands on the UI layer. Closing a range
    // of tags needs both layers, so the close below leaves even the arrow on the remaining layer
    // open.
    TutorialManager::removeTutorialLayer();

    TutorialManager::closeEquipTutorial();

    EXPECT_NE(nullptr, arrow(m_pUI, 1004));
}

TEST_F(TutorialPlayersTest, AnOverTopicStaysOverUntilAnotherCharacterLogsIn)
{
    stand(61);
    engine::Node* pEnemy = target(400, 600);
    TutorialManager::startApproachEnemyTurtorial(pEnemy);
    // The first start met flag 61 standing, and the topic is remembered as over from then on;
    // clearing the flag does not bring it back. The change of login id below does.
    fall(61);
    TutorialManager::startApproachEnemyTurtorial(pEnemy);
    EXPECT_EQ(0, arrowCount(m_pField, 1000));

    jqv::OwnManager::getInstance()->setLoginCUID(42);
    TutorialManager::startApproachEnemyTurtorial(pEnemy);
    EXPECT_EQ(1, arrowCount(m_pField, 1000));
}

TEST_F(TutorialPlayersTest, TheApproachArrowMovesToAnotherEnemyOnlyAfterItStayedNearestOverASecond)
{
    engine::Node* pFirst = target(400, 600);
    engine::Node* pSecond = target(100, 300);
    TutorialManager::startApproachEnemyTurtorial(pFirst);
    TutorialArrow* pArrow = arrow(m_pField, 1000);
    ASSERT_NE(nullptr, pArrow);

    // Sixty frames of 1/60 s make about one second, which is not yet over the limit, so the arrow
    // keeps its first target.
    for (int frame = 0; frame < 60; ++frame) {
        TutorialManager::updateApproachEnemyTarget(pSecond, 1.0F / 60);
    }
    EXPECT_EQ(pFirst, pArrow->getTraceTarget());
    // The first enemy is nearest again for one frame. The run that follows lasts 61 / 60, about
    // 1.017 s, and so passes the limit by itself.
    TutorialManager::updateApproachEnemyTarget(pFirst, 1.0F / 60);
    for (int frame = 0; frame < 61; ++frame) {
        TutorialManager::updateApproachEnemyTarget(pSecond, 1.0F / 60);
    }
    EXPECT_EQ(pSecond, pArrow->getTraceTarget());

    // The field's scale reaches the open arrow at once, in its own scale as well as in its offset;
    // no new start is needed.
    TutorialManager::setApproachEnemyFieldScale(2.0F);
    EXPECT_FLOAT_EQ(2.0F, pArrow->getScale());
    EXPECT_EQ(engine::Vec2(20, -50), pArrow->getOffset());
    TutorialManager::closeApproachEnemyTurtorial();
    // No frame runs in between, so this close removes the arrow at once, unlike close() on an
    // arrow, which lets it stay for a tenth of a second. Don't use pArrow after it.
    EXPECT_EQ(0, arrowCount(m_pField, 1000));
}

TEST_F(TutorialPlayersTest, TheFusionLetterHintAppearsOnceAndEndsOnce)
{
    stand(64);
    engine::Node* pButton = target(200, 300);
    TutorialManager::startFusionIconNewHint(pButton);
    TutorialManager::startFusionIconNewHint(pButton);
    auto* pHint = dynamic_cast<jqv::TutorialNewHint*>(m_pUI->getChildByTag(1008));
    ASSERT_NE(nullptr, pHint);
    // The hint stands 60 above the button's origin, with no shift to the side.
    EXPECT_EQ(engine::Vec2(200, 360), pHint->getPosition());

    TutorialManager::endFusionIconNewHint();
    EXPECT_TRUE(pHint->isClosing());
    // Outlasts the half-second fade. Finding nothing under the tag also shows that the repeated
    // start left no second hint behind.
    harness().runFor(0.6);
    EXPECT_EQ(nullptr, m_pUI->getChildByTag(1008));
}

class TutorialManagerLayersTest : public TutorialFixture {};

TEST_F(TutorialManagerLayersTest, ANewFieldLayerReplacesTheOldOneAndTopicsWithoutLayersDoNothing)
{
    // Holding a reference keeps the old layer alive, so its count can still be read after the
    // manager has let go of it.
    engine::RefPtr<jqv::TutorialHUD> pOld(m_pField);
    const unsigned held = pOld->getReferenceCount();
    engine::Node* pNew = TutorialManager::createTutorialLayer(false);
    EXPECT_NE(pOld.get(), pNew);
    // Exactly one reference goes, the manager's own; replacing the layer releases nothing else.
    EXPECT_EQ(held - 1U, pOld->getReferenceCount());

    TutorialManager::removeTutorialLayer();
    TutorialManager::removeUITutorialLayer();
    // With both layers gone, starts on either one and the mask call have to return quietly,
    // because game code can call them at any time. The UI layer object itself must stay untouched,
    // which its empty list of mask pieces shows.
    TutorialManager::startHitEnemyTutorial(target(1, 1));
    TutorialManager::startHunterQuestTutorial(target(1, 1));
    TutorialManager::setUITutorialMaskInfo(true, engine::Rect(0, 0, 10, 10), 125);
    EXPECT_FALSE(TutorialManager::isShowingUseSkill());
    EXPECT_TRUE(m_pUI->getMaskPieces().empty());
}

TEST_F(TutorialManagerLayersTest, AFactoryThatCannotMakeAPieceLeavesNoManager)
{
    // Ends the standing manager first, so that initialize has to build from the factory set below.
    TutorialManager::terminate();
    TutorialManager::setPartsFactory([] {
        TutorialManager::Parts parts = jqv::TutorialPlayerSet::makeParts();
        parts.pSealer.reset();
        // Marks the parts as unusable: initialize then reports failure and leaves no half-built
        // manager behind.
        parts.incomplete = true;
        return parts;
    });
    EXPECT_FALSE(TutorialManager::initialize());
    EXPECT_FALSE(TutorialManager::isInitialized());
    // Has to be harmless without a manager, since nothing was initialised at this point.
    TutorialManager::wipeSealMap();
}

} // namespace
