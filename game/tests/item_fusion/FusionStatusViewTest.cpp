/*
 * Builds the fusion status view from a before and an after status and reads it back by component
 * name: which rows show, their texts, colours and heights. Each test calls startFusion() before
 * make(), because the layout that the view is built from is served through it. The names come from
 * fusiontest::statusRows(), whose entries hold a row's group, its value label and its difference
 * label in that order. The last test puts the view in a scene, samples single pixels and compares
 * the picture with a golden image.
 */
#include "FusionFixture.h"

#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "item_fusion/FusionStatusView.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "engine/text/TextLabel.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using common::gmcl::BasicStatus;
using fusiontest::FusionFixture;

class FusionStatusViewTest : public FusionFixture {
protected:
    // The order of the pair matters: the value label shows the second status and the difference is
    // second minus first. The result is null when the view refuses its layout, so tests assert it
    // before use.
    engine::RefPtr<jqv::FusionStatusView> make(const BasicStatus& before, const BasicStatus& after)
    {
        return engine::RefPtr<jqv::FusionStatusView>(jqv::FusionStatusView::create({before, after}));
    }

    // Callers dereference the result unchecked, so the name must be one that the served layout
    // holds.
    static jqv::gui::LabelTTF* label(const jqv::FusionStatusView& view, const std::string& name)
    {
        return view.findChildComponentByName<jqv::gui::LabelTTF>(name);
    }

    // Walks the table and not the view's children, so the result is in table order. An expected
    // list has to name its rows in that order too.
    static std::vector<std::string> shownRows(const jqv::FusionStatusView& view)
    {
        std::vector<std::string> shown;
        for (const auto& row : fusiontest::statusRows()) {
            if (view.findChildComponentByName(row[0])->isVisible()) {
                shown.push_back(row[0]);
            }
        }
        return shown;
    }
};

// Covers all the shown fields at once, then the fields that have no row, then two equal statuses.
TEST_F(FusionStatusViewTest, EveryRowShowsItsOwnFieldAndHiddenFieldsShowNone)
{
    startFusion();
    BasicStatus before;
    BasicStatus after;
    // Each shown field moves by its own amount, so a row reading the wrong field shows.
    std::int32_t BasicStatus::*const shownFields[] = {
        &BasicStatus::hitPoint,    &BasicStatus::attack,       &BasicStatus::magicAttack,
        &BasicStatus::defense,     &BasicStatus::magicDefense, &BasicStatus::hitRate,
        &BasicStatus::avoidRate,   &BasicStatus::criticalRate, &BasicStatus::fireAttack,
        &BasicStatus::waterAttack, &BasicStatus::windAttack,   &BasicStatus::earthAttack,
        &BasicStatus::lightAttack, &BasicStatus::darkAttack};
    // The field list and the row table are tied only by position: hitPoint is step 1 and goes from
    // 100 to 101, darkAttack is step 14 and goes to 114. The second loop counts the same way, so
    // row 14 must read "114" and "14". Reordering either list alone breaks the test.
    int step = 0;
    for (auto field : shownFields) {
        ++step;
        before.*field = 100;
        after.*field = 100 + step;
    }
    const auto pView = make(before, after);
    ASSERT_TRUE(pView);
    EXPECT_TRUE(pView->hasChanges());
    EXPECT_EQ(shownRows(*pView).size(), 14U);
    step = 0;
    for (const auto& row : fusiontest::statusRows()) {
        ++step;
        EXPECT_EQ(label(*pView, row[1])->getText(), std::to_string(100 + step)) << row[0];
        EXPECT_EQ(label(*pView, row[2])->getText(), std::to_string(step)) << row[0];
    }
    // The aligning group puts one point between rows.
    EXPECT_FLOAT_EQ(pView->getStatusParamHegiht(), 14 * 30.0F + 13);
    // The node's own size has to agree with the reported height: 420 for the rows and 13 for the
    // gaps make 433, with no gap after the last row.
    EXPECT_FLOAT_EQ(pView->getContentSize().height, 14 * 30.0F + 13);

    // Energy points and resistances alone change nothing that is shown.
    BasicStatus hidden = before;
    // The copy keeps every shown field equal, so these three changes are the only differences
    // between the two statuses.
    hidden.energyPoint += 7;
    hidden.fireResistance -= 3;
    hidden.darkResistance += 3;
    const auto pHidden = make(before, hidden);
    ASSERT_TRUE(pHidden);
    EXPECT_FALSE(pHidden->hasChanges());
    EXPECT_TRUE(shownRows(*pHidden).empty());

    // With no row shown the height is exactly 0; the gap count must not drop to minus one.
    const auto pEqual = make(before, before);
    ASSERT_TRUE(pEqual);
    EXPECT_FALSE(pEqual->hasChanges());
    EXPECT_FLOAT_EQ(pEqual->getStatusParamHegiht(), 0.0F);
}

// Moves one field at a time, so exactly one row may show, and checks its text, sign and colour up
// to the ends of the 32-bit range.
TEST_F(FusionStatusViewTest, DifferencesCarryTheirSignAndColourAndNeverWrap)
{
    startFusion();
    struct Case {
        std::int32_t before;
        std::int32_t after;
        const char* value;
        const char* diff;
        bool greater;
    };
    // A gain is written without a plus sign. From INT_MIN to INT_MAX the difference is 2147483647
    // + 2147483648 = 4294967295, which needs more than 32 bits; wrapped to 32 bits it would read
    // -1 and take the colour of a loss.
    const Case cases[] = {
        {100, 95, "95", "-5", false},
        {100, 105, "105", "5", true},
        {INT_MIN, INT_MAX, "2147483647", "4294967295", true},
        {INT_MAX, INT_MIN, "-2147483648", "-4294967295", false},
    };
    for (const Case& c : cases) {
        BasicStatus before;
        BasicStatus after;
        before.attack = c.before;
        after.attack = c.after;
        // Equal but not zero: the hit point row must stay hidden because nothing changed, not
        // because its value is 0.
        before.hitPoint = after.hitPoint = 500;
        const auto pView = make(before, after);
        ASSERT_TRUE(pView);
        EXPECT_EQ(shownRows(*pView), std::vector<std::string>{"groupAttackValue"}) << c.diff;
        EXPECT_EQ(label(*pView, "labelAttackValue")->getText(), c.value);
        auto* pDiff = label(*pView, "labelDiffAttackValue");
        EXPECT_EQ(pDiff->getText(), c.diff);
        // The colour constants carry no alpha, while the label reports one, so the expected colour
        // is completed with 255.
        const engine::Color3B colour = c.greater ? jqv::EquipmentDetailWindow::s_diffGreaterColor
                                                 : jqv::EquipmentDetailWindow::s_diffLessColor;
        EXPECT_EQ(pDiff->getTextLabel()->getTextColor(), engine::Color4B(colour.r, colour.g, colour.b, 255))
            << c.diff;
        // A single row has no neighbour and therefore adds no gap.
        EXPECT_FLOAT_EQ(pView->getStatusParamHegiht(), 30.0F);
    }
}

// Takes one part away at a time: the container, a row's group, a difference label and a value
// label. Any one of them missing must make create() give null.
TEST_F(FusionStatusViewTest, ALayoutWithoutAPartMakesNoView)
{
    for (const char* part : {"groupStatus", "groupHPValue", "labelDiffDarkValue", "groupMagicDefensePValue",
                             "labelCriticalRateValue"}) {
        // Started anew for each part, so that the next view is built from the layout lacking that
        // part.
        startFusion({{jqv::FusionStatusView::kLayoutFile, fusiontest::statusView(fusiontest::Layout(part))}});
        // Two equal default statuses are enough here: with a full layout such a pair still makes a
        // view, so a null result comes from the layout.
        EXPECT_FALSE(make({}, {})) << part;
    }
}

// The view on the software device. The fixture rows hold both labels at their corner; here the value
// and the difference stand apart, so that each is seen.
class FusionStatusViewPictureTest : public FusionStatusViewTest {
protected:
    // Uses the same row names as the standard fixture layout, so the view finds its parts
    // unchanged. In a row of 300 by 30 the labels sit at x 80 and 220, both at half height.
    static std::string apartLayout()
    {
        const fusiontest::Layout l;
        std::vector<std::string> rows;
        for (const auto& row : fusiontest::statusRows()) {
            rows.push_back(l.sized(
                "kGUI_Group", row[0], 300, 30, "",
                {l.label(row[1], ", position = {80, 15}"), l.label(row[2], ", position = {220, 15}")}));
        }
        return fusiontest::Layout::script(
            l.sized("kGUI_Group", "root", 300, 400, "", {l.group("groupStatus", rows)}));
    }

    // The built-in font draws each character as a block with a gap between: the first one's middle.
    engine::Color4B firstCharacterPixel(const jqv::gui::LabelTTF& label)
    {
        const engine::Size& size = label.getContentSize();
        // Assumes that all characters are equally wide and that the text is not empty. For "26"
        // the sampled point lies at a quarter of the label's width; for "-5" it falls on the minus
        // sign.
        const float characterWidth = size.width / static_cast<float>(label.getText().size());
        const engine::Vec2 middle =
            label.convertToWorldSpace(engine::Vec2(characterWidth / 2, size.height / 2));
        // World coordinates are used directly as screen pixels, with the fraction cut off.
        return harness().pixels()->screenPixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
    }
};

TEST_F(FusionStatusViewPictureTest, TheChangedRowsAreDrawnWithTheirColouredDifferences)
{
    startFusion({{jqv::FusionStatusView::kLayoutFile, apartLayout()}});
    // The pixel device has to be on before the frames below are stepped, since both the samples
    // and the golden image are read from it.
    harness().usePixels();
    BasicStatus before;
    BasicStatus after;
    before.attack = 100;
    after.attack = 126;
    before.defense = 80;
    after.defense = 75;
    // Only the after side sets this field, so the row goes from the default value to 12.
    after.fireAttack = 12;
    const auto pView = make(before, after);
    ASSERT_TRUE(pView);
    // Asserted, not just expected: the position and the pixels below are read from these rows.
    ASSERT_EQ(shownRows(*pView),
              (std::vector<std::string>{"groupAttackValue", "groupDefenseValue", "groupFireValue"}));
    harness().scene().addChild(pView.get());
    harness().step();
    // The rows sit to the left of the view's corner, as the fixture leaves them: the view moves so
    // that the first row starts at (120, 700).
    const jqv::gui::Component& firstRow = *pView->findChildComponentByName("groupAttackValue");
    // Shifts the view by the target minus the row's present world position. A row found at (-30,
    // 10) would move the view by (150, 690). The sum holds because the view hangs directly in the
    // scene.
    pView->setPosition(pView->getPosition() + engine::Vec2(120, 700) -
                       firstRow.convertToWorldSpace(engine::Vec2()));
    // The frames drawn before the move show the old position, so new ones are needed before any
    // pixel is read.
    harness().step(2);
    const engine::Color3B greater = jqv::EquipmentDetailWindow::s_diffGreaterColor;
    const engine::Color3B less = jqv::EquipmentDetailWindow::s_diffLessColor;
    EXPECT_EQ(firstCharacterPixel(*label(*pView, "labelDiffAttackValue")),
              engine::Color4B(greater.r, greater.g, greater.b, 255));
    EXPECT_EQ(firstCharacterPixel(*label(*pView, "labelDiffDefenseValue")),
              engine::Color4B(less.r, less.g, less.b, 255));
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR) + "/status_view.png"));
    pView->removeFromParent();
}

} // namespace
