// The item bar's layout, its remembered selection and the sword that the player drags.
#include "../CommandFixture.h"

#include "../../system/LogCapture.h"

#include "battle/BattleSystem.h"
#include "battle/port/BattleChatWindowPort.h"
#include "battle/ui/ItemChargeGauge.h"
#include "battle/ui/ItemEPCostInfo.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"
#include "item/equipment/icon/EquipmentIconInfo.h"

#include "engine/input/Touch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The chat window as the bar moves it: the height fixes asked for, the last upper space, a resize
// button at a fixed height.
class RecordingChatWindow : public jqv::BattleChatWindowPort {
public:
    // Both results are kept as references to the test's own variables. The port itself is handed
    // over to ScopedPort, so the test reads what was recorded through those variables, which must
    // outlive it.
    RecordingChatWindow(std::vector<int>& heights, float& upperSpace)
        : m_heights(heights), m_upperSpace(upperSpace)
    {
    }
    engine::Vec2 getResizeButtonPosition() const override { return engine::Vec2(0.0f, kButtonY); }
    void setHeightFixInBattle(int y) override { m_heights.push_back(y); }
    void setUpperSpace(float space) override { m_upperSpace = space; }

    // Public so that the test can work out from the same number where the bar should stand.
    static constexpr float kButtonY = 90.0f;

private:
    std::vector<int>& m_heights;
    float& m_upperSpace;
};

class ItemSelectorViewTest : public battletest::CommandFixture {
protected:
    ItemSelectorViewTest()
    {
        // This static outlives a test, so it is reset here and in the destructor; a leftover value
        // would change which icon the next test finds selected. Despite its name it holds an item
        // uid such as 0x20, with 0 for none.
        jqv::BattleSystem::s_lastEquippedSlot = 0;
        appearParty();
        EXPECT_TRUE(waitForBout());
        // The bar refuses touches while the bout is not operative.
        m_pBout->setOperative(true);
    }

    ~ItemSelectorViewTest() override { jqv::BattleSystem::s_lastEquippedSlot = 0; }

    // Three weapons whose skills are ready.
    void addWeapons()
    {
        // Items 1 to 3 get the uids 0x10, 0x20 and 0x30 and stand at icon indices 0 to 2. Their
        // castable time of 0 makes them ready from the start.
        for (std::uint64_t item = 1; item <= 3; ++item) {
            addItem(0x10 * item, static_cast<unsigned int>(item - 1), 3,
                    {skill(static_cast<unsigned int>(item), 1, 0, 0)});
        }
    }

    jqv::ItemSelectorView& bar() { return *selector().getItemSelectorView(); }

    // An icon's position is given in its parent's space, so the parent does the conversion.
    engine::Vec2 worldOf(const jqv::ItemSelectorIcon& icon) const
    {
        return icon.getParent()->convertToWorldSpace(icon.getPosition());
    }

    engine::RefPtr<engine::Touch> touchAt(const engine::Vec2& location)
    {
        return engine::RefPtr<engine::Touch>(
            engine::Touch::create(0, location, m_harness.director().getVisibleSize().height));
    }
};

TEST_F(ItemSelectorViewTest, TheSlotCountSetsTheSpacingAndAFaultyCountMakesNoBar)
{
    struct Case {
        std::uint32_t count;
        bool made;
        float spacing;
    };
    // Up to five slots the spacing is 25, and from six to sixteen it is three quarters of that,
    // 18.75. The counts 0 and 17 lie just outside the range: they leave no icons and the spacing
    // at 25.
    for (const Case& one : {Case{1, true, 25.0f}, Case{5, true, 25.0f}, Case{6, true, 18.75f},
                            Case{16, true, 18.75f}, Case{0, false, 25.0f}, Case{17, false, 25.0f}}) {
        engine::RefPtr<jqv::ItemSelectorView> pView(jqv::ItemSelectorView::create());
        // A fresh capture for each case keeps the message of one faulty count from being found in
        // the next.
        LogCapture log;
        EXPECT_EQ(pView->setupAligns(one.count, 800.0f), one.made) << one.count;
        EXPECT_EQ(pView->getIcons().size(), one.made ? one.count : 0u) << one.count;
        EXPECT_FLOAT_EQ(pView->getSpacing(), one.spacing) << one.count;
        EXPECT_EQ(log.contains("slots is not made"), !one.made) << one.count;
    }
}

TEST_F(ItemSelectorViewTest, TheBarIsLaidOutOnceAndAnItemPastItsSlotsIsLeftOut)
{
    engine::RefPtr<jqv::ItemSelectorView> pView(jqv::ItemSelectorView::create());
    ASSERT_TRUE(pView->setupAligns(4, 800.0f));
    const float scale = pView->getIconScale();
    // A second layout reports success yet changes nothing: the slots and the scale still come from
    // 4 and 800.
    EXPECT_TRUE(pView->setupAligns(2, 100.0f));
    EXPECT_EQ(pView->getSlotCount(), 4u);
    EXPECT_FLOAT_EQ(pView->getIconScale(), scale);
    // Four icons of (800 - 3 * 25 - 50) / 4 wide over 40-pixel pictures.
    EXPECT_FLOAT_EQ(scale, (800.0f - 125.0f) / 4.0f / 40.0f);
    // The icons, gaps and margins use up the full width: 4 * 168.75 + 75 + 50 is 800.
    EXPECT_FLOAT_EQ(pView->getContentSize().width, 800.0f);

    LogCapture log;
    jqv::BoutItemOne item(0x10, GmClProto::t_BattleItemInfo());
    // With four slots the valid indices are 0 to 3, so 4 is the first one past the end.
    pView->addEquipmentIcon(item, 0, 4);
    EXPECT_TRUE(log.contains("an item for slot 4 is not shown"));
}

TEST_F(ItemSelectorViewTest, OneItemShowsNoSwordAndTheRememberedItemIsSelected)
{
    // Set before the weapons are added, because the selection is already made as the icons arrive;
    // no frame is stepped before the check.
    jqv::BattleSystem::s_lastEquippedSlot = 0x20;
    addWeapons();
    EXPECT_TRUE(bar().getSword()->isVisible());
    EXPECT_EQ(selector().getCurrentEquippedItem(), 0x20u);

    // This bar has three slots but one item, so it is the number of items that decides whether the
    // sword shows.
    engine::RefPtr<jqv::ItemSelectorView> pSingle(jqv::ItemSelectorView::create());
    pSingle->setupAligns(3, 600.0f);
    pSingle->addEquipmentIcon(jqv::BoutItemOne(0x10, GmClProto::t_BattleItemInfo()), 0, 0);
    EXPECT_FALSE(pSingle->getSword()->isVisible());
}

TEST_F(ItemSelectorViewTest, ARememberedItemThatIsGoneIsForgottenAtTheEndOfTheScrollIn)
{
    // No weapon has the uid 0x99. The first icon is selected in its place at once, while the
    // remembered value is cleared only by the end of the scroll-in.
    jqv::BattleSystem::s_lastEquippedSlot = 0x99;
    addWeapons();
    EXPECT_EQ(selector().getCurrentEquippedItem(), 0x10u) << "the first icon";
    manager().setTapCharacter(kFront);
    ASSERT_TRUE(m_harness.runUntil([this] { return bar().isActive(); }, 600));
    EXPECT_EQ(jqv::BattleSystem::s_lastEquippedSlot, 0u);
    EXPECT_TRUE(bar().getIcons()[0]->isSelected());
}

TEST_F(ItemSelectorViewTest, DraggingTheSwordToAnotherIconEquipsThatItem)
{
    addWeapons();
    manager().setTapCharacter(kFront);
    ASSERT_TRUE(m_harness.runUntil([this] { return bar().isActive(); }, 600));
    const auto& icons = bar().getIcons();
    // With nothing remembered, the first icon is the selected one and the drag starts there. One
    // touch object is used throughout, moved between the calls as a finger would be.
    auto pTouch = touchAt(worldOf(*icons[0]));
    ASSERT_TRUE(bar().onTouchBegan(pTouch.get(), nullptr));
    pTouch->moveTo(worldOf(*icons[2]));
    bar().onTouchMoved(pTouch.get(), nullptr);
    // The picked icon grows over frames, so some have to pass before its scale exceeds the resting
    // one.
    m_harness.step(3);
    EXPECT_GT(icons[2]->getScaleX(), bar().getIconScale()) << "the picked icon grows while dragged";
    bar().onTouchEnded(pTouch.get(), nullptr);

    // The release settles the choice: the equipped item, the remembered uid and both icons'
    // selection all agree afterwards.
    EXPECT_EQ(selector().getCurrentEquippedItem(), 0x30u);
    EXPECT_EQ(jqv::BattleSystem::s_lastEquippedSlot, 0x30u);
    EXPECT_TRUE(icons[2]->isSelected());
    EXPECT_FALSE(icons[0]->isSelected());
}

TEST_F(ItemSelectorViewTest, NoInputReachesTheBarWhileTheBoutIsNotOperative)
{
    addWeapons();
    manager().setTapCharacter(kFront);
    ASSERT_TRUE(m_harness.runUntil([this] { return bar().isActive(); }, 600));
    // The bar stays scrolled in and active, so the bout's state alone explains the refusal.
    m_pBout->setOperative(false);
    auto pTouch = touchAt(worldOf(*bar().getIcons()[0]));
    EXPECT_FALSE(bar().onTouchBegan(pTouch.get(), nullptr));
}

TEST_F(ItemSelectorViewTest, TheChargeMaskClosesATenthOfTheGapPerReport)
{
    engine::RefPtr<jqv::ItemChargeGauge> pGauge(jqv::ItemChargeGauge::create(engine::Size(40, 40)));
    pGauge->setChargeRate(0.0f, false);
    // The mask is full height at rate 0 and aims at 1 minus the rate.
    EXPECT_FLOAT_EQ(pGauge->getMask()->getScaleY(), 1.0f);
    pGauge->setChargeRate(1.0f, false);
    EXPECT_NEAR(pGauge->getMask()->getScaleY(), 0.9f, 1e-6f);
    // The mask goes from 0.9 to 0.81 because the rate is cut to 1. Uncut, the aim would be -2 and
    // this report would give 0.61.
    pGauge->setChargeRate(3.0f, false);
    EXPECT_NEAR(pGauge->getMask()->getScaleY(), 0.81f, 1e-6f) << "clamped to 1";
    EXPECT_FLOAT_EQ(pGauge->getTargetRate(), 1.0f);
    EXPECT_TRUE(pGauge->getMask()->isVisible());
    // The ready flag hides the mask whatever the rate says; here the rate is even cut up to 0.
    pGauge->setChargeRate(-2.0f, true);
    EXPECT_FLOAT_EQ(pGauge->getTargetRate(), 0.0f);
    EXPECT_FALSE(pGauge->getMask()->isVisible()) << "hidden once ready";
}

TEST_F(ItemSelectorViewTest, AnIconFlaresOnceWhenReadyAndDropsTheGlowWhenNot)
{
    engine::RefPtr<jqv::ItemSelectorIcon> pIcon(jqv::ItemSelectorIcon::create());
    pIcon->applyIconInfo(jqv::EquipmentIconInfo());
    pIcon->setItemUID(0x10);
    // Taken as a baseline after the icon info is applied, so the counts below show only the
    // layouts caused by the updates.
    const int layouts = pIcon->getEPCostInfo()->getLayoutCount();
    pIcon->updateSkillReservation(1.0f, 0, true, false);
    EXPECT_TRUE(pIcon->isChargeOver());
    EXPECT_TRUE(pIcon->hasGlow());
    EXPECT_EQ(pIcon->getEPCostInfo()->getLayoutCount(), layouts) << "the same cost is not laid out again";
    // The charge rate is still 1, so it is not the charge that takes the readiness away. The cost
    // changes from 0 to 5, which calls for exactly one new layout.
    pIcon->updateSkillReservation(1.0f, 5, false, false);
    EXPECT_FALSE(pIcon->isChargeOver());
    EXPECT_FALSE(pIcon->hasGlow());
    EXPECT_FLOAT_EQ(pIcon->getScaleX(), pIcon->getBaseScale());
    EXPECT_EQ(pIcon->getBlockMask()->getOpacity(), jqv::ItemSelectorIcon::kBlockedOpacity);
    EXPECT_EQ(pIcon->getEPCostInfo()->getLayoutCount(), layouts + 1);
    for (engine::Node* pChild : pIcon->getEPCostInfo()->getChildren()) {
        EXPECT_EQ(pChild->getColor(), engine::Color3B(255, 0, 0)) << "EP short shows red";
    }

    // This icon never gets an item uid, so becoming operative leaves it at the opacity of an empty
    // slot.
    engine::RefPtr<jqv::ItemSelectorIcon> pEmpty(jqv::ItemSelectorIcon::create());
    pEmpty->applyIconInfo(jqv::EquipmentIconInfo());
    pEmpty->startOperative();
    EXPECT_EQ(pEmpty->getOpacity(), jqv::ItemSelectorIcon::kEmptyOpacity);
}

} // namespace

namespace {

TEST_F(ItemSelectorViewTest, TheBarMakesRoomInTheChatWindowAndStandsOnItsResizeButton)
{
    std::vector<int> heights;
    float upperSpace = 0.0f;
    // Declared after heights and upperSpace, so the port is destroyed before the variables it
    // refers to.
    testkit::ScopedPort<jqv::BattleChatWindowPort> chat{
        std::make_unique<RecordingChatWindow>(heights, upperSpace)};
    // Five and six lie on either side of the count from which the bar reaches over the chat
    // window.
    for (const std::uint32_t slots : {5u, 6u}) {
        SCOPED_TRACE(slots);
        // The previous pass ended with the bar's removal, which leaves entries that must not count
        // here.
        heights.clear();
        engine::RefPtr<jqv::ItemSelectorView> pView(jqv::ItemSelectorView::create());
        ASSERT_TRUE(pView->setupAligns(slots, 800.0f));
        m_harness.scene().addChild(pView.get());
        pView->startScrollIn();
        // Six slots or more reach over the chat window, which moves up above the bar.
        const int raised = slots >= 6 ? static_cast<int>(pView->getContentSize().height + 50.0f) : 0;
        // The scroll-in asks for exactly one height fix, and a five-slot bar asks too, with 0.
        ASSERT_EQ(heights, (std::vector<int>{raised}));

        // Sixty frames let the scroll-in end, so the position below is the resting one.
        m_harness.step(60);
        const float spacing = pView->getSpacing();
        const engine::Size visible = m_harness.director().getVisibleSize();
        // The smaller of the two ratios to 960 by 640, times 1.5. A visible size of exactly 960 by
        // 640 gives 1.5.
        const float scale = std::min(visible.width / 960.0f, visible.height / 640.0f) * 1.5f;
        // The space covers the bar's height, one spacing and 112.5 times the icon scale, and is
        // then multiplied by the scale into the chat window's units.
        EXPECT_FLOAT_EQ(upperSpace,
                        (pView->getContentSize().height + spacing + pView->getIconScale() * 1.25f * 90.0f) *
                            scale);
        // Dividing by the scale brings the button's height back into the bar's units. At scale 1.5
        // and spacing 25 that is 60 + 6.25, or 66.25 above the lower edge of the visible area.
        const float standing =
            m_pBout->getVisibleRect().getMinY() + RecordingChatWindow::kButtonY / scale + spacing * 0.25f;
        EXPECT_NEAR(pView->getPositionY(), standing, 0.01f);

        // The sixth icon gives the chat window its place back half a second into the scroll-out.
        pView->startScrollOut();
        m_harness.runFor(0.6);
        // A five-slot bar has no sixth icon, so its scroll-out adds no entry.
        EXPECT_EQ(heights, slots >= 6 ? (std::vector<int>{raised, 0}) : (std::vector<int>{raised}));
        // The scene would otherwise carry this bar into the next pass.
        pView->removeFromParent();
        EXPECT_EQ(heights.back(), 0) << "leaving the stage";
    }
}

} // namespace
