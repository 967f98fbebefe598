/*
 * Checks a container that stacks its children vertically or horizontally, or leaves them floating
 * where they are, and that can size itself to fit them. The tests build children of known size,
 * add them and compare positions and group size with values worked out by hand. Layout follows
 * from adding or removing a child and from setting the alignment, so no frame has to be stepped.
 * Stacks are built downward from zero and then lifted by their height, which brings the bottom to
 * y 0.
 */
#include "GuiFixture.h"

#include "gui/GUIType.h"
#include "gui/Group.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::Component;
using jqv::gui::Group;

class GroupTest : public GuiFixture {
protected:
    // A child of the given size with its anchor point at its top, as stacked children have it.
    static Component* row(float width, float height)
    {
        Component* pRow = Component::create();
        pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        pRow->setContentSize(engine::Size(width, height));
        return pRow;
    }

    // Values come in child order, not in order of height, which is what makes a reversed stack
    // visible.
    static std::vector<float> ys(const Group& group)
    {
        std::vector<float> result;
        for (const auto& pChild : *group.getChildComponents()) {
            result.push_back(pChild->getPositionY());
        }
        return result;
    }

    static std::vector<float> xs(const Group& group)
    {
        std::vector<float> result;
        for (const auto& pChild : *group.getChildComponents()) {
            result.push_back(pChild->getPositionX());
        }
        return result;
    }
};

TEST_F(GroupTest, StartsFloatingWithAGapOfOne)
{
    // These defaults matter to the other tests: each sets the gap, alignment or auto size it
    // depends on.
    Group* pGroup = Group::create();

    EXPECT_EQ(pGroup->getGUIType(), jqv::gui::kGUI_Group);
    EXPECT_TRUE(pGroup->isAlignFloating());
    EXPECT_FLOAT_EQ(pGroup->getGap(), 1.0f);
    EXPECT_FALSE(pGroup->isAutoSize());
    EXPECT_FALSE(pGroup->isIgnoreContentSize());
}

TEST_F(GroupTest, AVerticalGroupStacksDownwardAndLiftsTheStackToItsTop)
{
    Group* pGroup = Group::create();
    pGroup->setAlign(Group::kAlignVertical);
    pGroup->setGap(10.0f);
    pGroup->setAutoSize(true);

    pGroup->addChildComponent(row(30, 40));
    pGroup->addChildComponent(row(50, 60));
    pGroup->addChildComponent(row(20, 20));

    // The tops are first 0, -50 and -120, and the stack ends at -140. Lifting by 140 gives 140, 90
    // and 20.
    EXPECT_THAT(ys(*pGroup), ::testing::ElementsAre(140, 90, 20));
    // The height is 40 + 60 + 20 plus two gaps of 10; the width is that of the widest child.
    EXPECT_EQ(pGroup->getContentSize(), engine::Size(50, 140));
    EXPECT_THAT(xs(*pGroup), ::testing::ElementsAre(0, 0, 0));
}

TEST_F(GroupTest, AHiddenChildTakesNoRoomAndIsOnlyLifted)
{
    Group* pGroup = Group::create();
    pGroup->setGap(10.0f);
    pGroup->setAutoSize(true);
    pGroup->addChildComponent(row(30, 40));
    Component* pHidden = row(50, 60);
    pHidden->setVisible(false);
    // An odd starting value, so that the lift can be told apart from being placed in the stack.
    pHidden->setPositionY(-7.0f);
    pGroup->addChildComponent(pHidden);
    pGroup->addChildComponent(row(20, 20));

    // Set after the children are in, so the stack is laid out and lifted once. With each further
    // layout the hidden child might be lifted again.
    pGroup->setAlign(Group::kAlignVertical);

    EXPECT_EQ(pGroup->getContentSize(), engine::Size(30, 70));
    // The visible children take 40 + 10 + 20 = 70. The hidden one moves from -7 to 63 by that
    // lift, and neither its height nor a gap for it is counted.
    EXPECT_THAT(ys(*pGroup), ::testing::ElementsAre(70, 63, 20));
}

TEST_F(GroupTest, AReverseGroupStacksFromTheLastChild)
{
    Group* pGroup = Group::create();
    pGroup->setGap(10.0f);
    pGroup->setAutoSize(true);
    pGroup->addChildComponent(row(30, 40));
    pGroup->addChildComponent(row(20, 20));

    pGroup->setAlign(Group::kAlignVerticalReverse);

    // The last child, 20 high, has its top at 70. The first follows below it at 70 - 20 - 10 = 40.
    EXPECT_THAT(ys(*pGroup), ::testing::ElementsAre(40, 70));
}

TEST_F(GroupTest, AHorizontalGroupIgnoringSizesAdvancesByTheGapAlone)
{
    Group* pGroup = Group::create();
    pGroup->setGap(50.0f);
    pGroup->ignoreContentSize(true);
    pGroup->addChildComponent(row(80, 10));
    pGroup->addChildComponent(row(300, 10));
    pGroup->addChildComponent(row(5, 10));

    pGroup->setAlign(Group::kAlignHorizontal);

    // Each child starts 50 after the one before, so the 300-wide child overlaps its neighbour.
    EXPECT_THAT(xs(*pGroup), ::testing::ElementsAre(0, 50, 100));
    EXPECT_THAT(ys(*pGroup), ::testing::ElementsAre(0, 0, 0));
}

TEST_F(GroupTest, AHorizontalGroupPlacesChildrenSideBySide)
{
    Group* pGroup = Group::create();
    pGroup->setAlign(Group::kAlignHorizontal);
    pGroup->setGap(4.0f);
    pGroup->setAutoSize(true);
    pGroup->addChildComponent(row(80, 10));
    Component* pScaled = row(100, 30);
    pScaled->setScale(0.5f);
    pGroup->addChildComponent(pScaled);

    // The second child starts after the first one's width and the gap, at 80 + 4.
    EXPECT_THAT(xs(*pGroup), ::testing::ElementsAre(0, 84));
    // The scaled size counts: 100 x 30 at half scale is 50 x 15, so the width is 84 + 50 and the
    // height is the larger of 10 and 15.
    EXPECT_EQ(pGroup->getContentSize(), engine::Size(134, 15));

    pGroup->removeChildComponent(pScaled);
    // Removing a child lays the group out again, and no gap is left behind the remaining one.
    EXPECT_EQ(pGroup->getContentSize(), engine::Size(80, 10));
}

TEST_F(GroupTest, AFloatingGroupWithAutoSizeTakesTheUnionOfItsChildrenFromZero)
{
    Group* pGroup = Group::create();
    pGroup->setAutoSize(true);
    Component* pLeft = placed(-50, -30, 20, 10);
    pGroup->addChildComponent(pLeft);
    pGroup->addChildComponent(placed(-100, -80, 30, 40));

    // The children reach from -100 to -30 across and from -80 to -20 upward, which alone would be
    // 70 x 60. The union also takes in the origin, which makes it 100 x 80.
    EXPECT_EQ(pGroup->getContentSize(), engine::Size(100, 80));
    // Floating children keep their positions, even where these are negative.
    EXPECT_EQ(pLeft->getPosition(), engine::Vec2(-50, -30));
}

TEST_F(GroupTest, AFloatingGroupWithNothingVisibleHasNoSize)
{
    Group* pGroup = Group::create();
    pGroup->setAutoSize(true);
    Component* pHidden = placed(10, 10, 20, 20);
    pHidden->setVisible(false);

    pGroup->addChildComponent(pHidden);

    // Counting the hidden child would give a size that reaches to 30 x 30.
    EXPECT_EQ(pGroup->getContentSize(), engine::Size());
}

TEST_F(GroupTest, MadeWithComponentsItLaysThemOutAsItGoes)
{
    // The closing nullptr ends the list of components and is not added as a child.
    Group* pGroup = Group::create(row(10, 10), row(10, 20), nullptr);

    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->getChildComponents()->size(), 2u);
    // A list that starts with nullptr holds no component, and then no group is made.
    EXPECT_EQ(Group::create(nullptr), nullptr);
}

} // namespace
