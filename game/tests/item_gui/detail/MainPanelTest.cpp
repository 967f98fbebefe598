/*
 * Checks how a pair of items turns into texts, colours and visible frames in the detail window.
 * The first test calls the label helpers directly; the others pass a before and an after item to
 * the fixture's show() in some view mode and look up labels or frames by name. The tests change
 * the shared items first and then call show(), which carries the new values to the window. The
 * last test also runs the drawing and reads back a screen pixel.
 */
#include "item_gui/detail/MainPanel.h"

#include "DetailPanelFixture.h"

#include "gui/Group.h"
#include "item_gui/detail/EquipmentDetailDisplay.h"

#include "gui/Image9Slice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace jqv {
namespace {

using detailtest::colorOf;

// Expected colours for a difference of zero, above zero and below zero. They are written out here
// instead of being read from the panel, so a colour changed in the panel alone makes these tests
// fail.
const engine::Color3B kNormal(54, 36, 0);
const engine::Color3B kGreater(40, 60, 193);
const engine::Color3B kLess(197, 13, 21);

TEST(EquipmentDetailDisplayTest, TheDifferenceLabelShowsItsSignInItsColour)
{
    engine::testing::Harness harness;
    struct Case {
        int diff;
        const char* text;
        engine::Color3B color;
    };
    // The last case is the lowest int, written as a subtraction because 2147483648 does not fit in
    // an int. Its sign cannot be flipped within an int either, so formatting that negates the
    // difference first would overflow here.
    const Case cases[] = {{0, "-", kNormal},
                          {20, "+20", kGreater},
                          {-20, "-20", kLess},
                          {-2147483647 - 1, "-2147483648", kLess}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diff);
        const engine::RefPtr<gui::LabelTTF> pLabel(gui::LabelTTF::create("", "", 20));
        refreshDiffLabel(pLabel.get(), c.diff);
        EXPECT_EQ(pLabel->getText(), c.text);
        EXPECT_EQ(colorOf(*pLabel), c.color);
    }
    // A null label has to be accepted. Nothing is left to compare, so returning from the call is
    // the whole check.
    refreshDiffLabel(nullptr, 5);
    const engine::RefPtr<gui::LabelTTF> pValue(gui::LabelTTF::create("", "", 20));
    refreshLabel(pValue.get(), -7);
    EXPECT_EQ(pValue->getText(), "-7");
    // The largest 32-bit unsigned value must stay unsigned on its way to the text; passed through
    // a signed int it would come out as -1.
    refreshLabel(pValue.get(), 4294967295U);
    EXPECT_EQ(pValue->getText(), "4294967295");
}

class MainPanelTest : public detailtest::DetailPanelFixture {
protected:
    // Both items already exist here, since member initialisers run before the constructor body.
    // They differ by 20 in attack and by 10 in level cap but not in hit points, which gives the
    // tests a rise, a fall when swapped, and a zero difference.
    MainPanelTest()
    {
        startDetail();
        m_pBefore->status.attack = 100;
        m_pBefore->status.hitPoint = 500;
        m_pBefore->levelCap = 50;
        m_pAfter->status.attack = 120;
        m_pAfter->status.hitPoint = 500;
        m_pAfter->levelCap = 60;
    }

    std::shared_ptr<ItemOne> m_pBefore = equipmenttest::item(1, 101, 1002003, 3);
    std::shared_ptr<ItemOne> m_pAfter = equipmenttest::item(2, 101, 1002004, 3);
};

TEST_F(MainPanelTest, TheSingleViewShowsTheItemsValuesWithEveryDifferenceADash)
{
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pBefore, nullptr, EquipmentDetailWindow::kViewMode_Single);
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(label(*pWindow, "AttackValue").getText(), "100");
    EXPECT_EQ(label(*pWindow, "HitPointValue").getText(), "500");
    // With no after item there is nothing to subtract, so a row shows a dash in the normal colour
    // even where its value is not zero, as with the attack of 100.
    for (const char* diff : {"DiffAttackValue", "DiffHitPointValue", "DiffFireValue", "DiffEarthValue"}) {
        EXPECT_EQ(label(*pWindow, diff).getText(), "-") << diff;
        EXPECT_EQ(colorOf(label(*pWindow, diff)), kNormal) << diff;
    }
    EXPECT_EQ(label(*pWindow, "ItemName").getText(), "Item1002003");
    EXPECT_EQ(label(*pWindow, "LevelValue").getText(), "12");
    EXPECT_EQ(label(*pWindow, "MaxLevelValue").getText(), "50");
    EXPECT_EQ(label(*pWindow, "CostValue").getText(), "7");
}

TEST_F(MainPanelTest, AComparisonShowsTheAfterValuesAndSignedDifferencesBothWays)
{
    std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pBefore, m_pAfter, EquipmentDetailWindow::kViewMode_Compare);
    EXPECT_EQ(label(*pWindow, "AttackValue").getText(), "120");
    EXPECT_EQ(label(*pWindow, "DiffAttackValue").getText(), "+20");
    EXPECT_EQ(colorOf(label(*pWindow, "DiffAttackValue")), kGreater);
    EXPECT_EQ(label(*pWindow, "DiffHitPointValue").getText(), "-");

    // Swapping the two items turns the result round: the value shown is that of the second item,
    // and 100 - 120 gives -20.
    pWindow = show(m_pAfter, m_pBefore, EquipmentDetailWindow::kViewMode_Compare);
    EXPECT_EQ(label(*pWindow, "AttackValue").getText(), "100");
    EXPECT_EQ(label(*pWindow, "DiffAttackValue").getText(), "-20");
    EXPECT_EQ(colorOf(label(*pWindow, "DiffAttackValue")), kLess);
}

TEST_F(MainPanelTest, OnlyTheLevelCapComparisonShowsTheCapDifference)
{
    // The label text is +10 (60 - 50) in all three modes, even the single one, because both items
    // are passed each time. Only the visibility of the frame around it separates the modes, so the
    // frame has to be checked as well as the text.
    for (const auto& [mode, shown] : {std::make_pair(EquipmentDetailWindow::kViewMode_Compare, false),
                                      std::make_pair(EquipmentDetailWindow::kViewMode_CompareLevelCap, true),
                                      std::make_pair(EquipmentDetailWindow::kViewMode_Single, false)}) {
        SCOPED_TRACE(mode);
        const std::shared_ptr<EquipmentDetailWindow> pWindow = show(m_pBefore, m_pAfter, mode);
        EXPECT_EQ(pWindow->getLayout()->findChildComponentByName("MaxLevelDiffFrame")->isVisible(), shown);
        EXPECT_EQ(label(*pWindow, "DiffMaxLevelValue").getText(), "+10");
    }
}

TEST_F(MainPanelTest, TheCostFrameShowsForItemsAvailableInPvPAndTheHitPointRowAlways)
{
    m_pBefore->src->availableForPvp = true;
    std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pBefore, nullptr, EquipmentDetailWindow::kViewMode_Single);
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("CostValueFrame")->isVisible());
    // The row is hidden by hand so that the last check proves show() turns it on again, rather
    // than finding it still visible from before.
    pWindow->getLayout()->findChildComponentByName("HitPointValueFrame")->setVisible(false);
    m_pBefore->src->availableForPvp = false;
    pWindow = show(m_pBefore, nullptr, EquipmentDetailWindow::kViewMode_Single);
    EXPECT_FALSE(pWindow->getLayout()->findChildComponentByName("CostValueFrame")->isVisible());
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("HitPointValueFrame")->isVisible());
}

TEST_F(MainPanelTest, WithoutAnItemThePanelShowsNone)
{
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(nullptr, nullptr, EquipmentDetailWindow::kViewMode_Single);
    // A null item still opens a window, with a placeholder name and zeros in place of values. The
    // assertion stops the test before a null window could be dereferenced.
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(label(*pWindow, "ItemName").getText(), "none item");
    EXPECT_EQ(label(*pWindow, "LevelValue").getText(), "0");
    EXPECT_EQ(label(*pWindow, "AttackValue").getText(), "0");
}

class MainPanelPictureTest : public detailtest::DetailPanelFixture {
protected:
    MainPanelPictureTest()
    {
        harness().usePixels();
        startDetail();
        m_pBefore->status.attack = 100;
        m_pAfter->status.attack = 120;
        m_pAfter->levelCap = 60;
    }

    std::shared_ptr<ItemOne> m_pBefore = equipmenttest::item(1, 101, 1002003, 3);
    std::shared_ptr<ItemOne> m_pAfter = equipmenttest::item(2, 101, 1002004, 3);
};

TEST_F(MainPanelPictureTest, AComparisonIsDrawn)
{
    SkillOne slash;
    slash.name = "Slash";
    slash.skillID = MultiID(3U);
    slash.level = 2;
    // Gives the after item a skill and an anti-buff so that those sections have content in the
    // picture, too.
    m_pAfter->nativeSkills = {slash};
    m_pAfter->specificAntiBuffs = {{MultiID(7U), "Poison"}};
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pBefore, m_pAfter, EquipmentDetailWindow::kViewMode_CompareLevelCap);
    harness().runFor(0.5);
    // The frame, sized to the sections, is drawn in the fixture picture's grey.
    const gui::Image9Slice& frame = *pWindow->getWindowImage();
    // Half the content size is the centre in the frame's own coordinates; it must be converted to
    // world space before it can pick a screen pixel. The casts below drop any fraction.
    const engine::Vec2 centre = frame.convertToWorldSpace(
        engine::Vec2(frame.getContentSize().width / 2, frame.getContentSize().height / 2));
    EXPECT_EQ(harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)),
              engine::Color4B(90, 90, 90, 255));
    // getenv returns null when the variable is unset, so an ordinary run writes no image and rests
    // on the pixel check alone.
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/equipment_detail_comparison.png"));
    }
}

} // namespace
} // namespace jqv
