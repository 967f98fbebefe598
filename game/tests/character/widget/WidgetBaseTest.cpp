#include "WidgetFixture.h"

#include "character/widget/WidgetBase.h"

namespace {

using jqv::kWidgetType_CharacterName;
using jqv::kWidgetType_CharacterNamePrefix;

struct AlignmentCase {
    int flags;
    engine::Vec2 offset;
    // The lower-left corner of a 10 x 6 widget on the 40 x 80 model.
    engine::Vec2 origin;
};

class WidgetBaseTest : public WidgetFixture {
protected:
    WidgetBaseTest() { startLayer(); }

    SizedWidget* placed(int flags, const engine::Vec2& offset)
    {
        SizedWidget* pWidget = SizedWidget::create(kWidgetType_CharacterName, 10, 6);
        EXPECT_NE(nullptr, m_pLayer->add(pWidget, flags, offset));
        return pWidget;
    }
};

TEST_F(WidgetBaseTest, TheFlagsAndTheOffsetPlaceTheWidgetAgainstItsParentsBox)
{
    for (const AlignmentCase& alignment : {
             // Above, centred: the bottom edge offset.y above the top, the centre offset.x right.
             AlignmentCase{1, {0, 0}, {15, 80}},
             AlignmentCase{1, {3, 4}, {18, 84}},
             // Below: the top edge offset.y under the bottom.
             AlignmentCase{2, {3, 4}, {18, -10}},
             // 0 and 3 centre vertically, 12 centres horizontally, offset up and right.
             AlignmentCase{0, {3, 4}, {18, 41}},
             AlignmentCase{3, {3, 4}, {18, 41}},
             AlignmentCase{12, {3, 4}, {18, 41}},
             // Right of the right edge, left of the left edge.
             AlignmentCase{4, {3, 4}, {43, 41}},
             AlignmentCase{8, {3, 4}, {-13, 41}},
             AlignmentCase{8, {0, 0}, {-10, 37}},
             // Above and to the right, above and to the left, pulled in by the offset.
             AlignmentCase{5, {-30, -30}, {10, 50}},
             AlignmentCase{9, {-30, -30}, {20, 50}},
             // Only the low four bits count.
             AlignmentCase{16 | 1, {0, 0}, {15, 80}},
         }) {
        m_pLayer->removeAll();
        SizedWidget* pWidget = placed(alignment.flags, alignment.offset);
        EXPECT_EQ(boxInRoot(*pWidget), engine::Rect(alignment.origin, engine::Size(10, 6)))
            << "flags " << alignment.flags << " offset " << alignment.offset.x << ", " << alignment.offset.y;
    }
}

TEST_F(WidgetBaseTest, AWidgetAboveTheModelHasItsBottomOnTheTopEdgeAndItsCentreInTheMiddle)
{
    SizedWidget* pName = placed(1, engine::Vec2());
    const engine::Rect box = boxInRoot(*pName);
    EXPECT_FLOAT_EQ(box.getMinY(), 80.0f);
    EXPECT_FLOAT_EQ(box.getMidX(), 20.0f);
}

TEST_F(WidgetBaseTest, AParentOfZeroSizePutsTheWidgetAtTheOrigin)
{
    SizedWidget* pParent = SizedWidget::create(kWidgetType_CharacterName, 0, 0);
    ASSERT_NE(nullptr, m_pLayer->add(pParent, 1, engine::Vec2()));
    SizedWidget* pChild = SizedWidget::create(kWidgetType_CharacterNamePrefix, 10, 6);
    pChild->setPosition(33, 44);
    ASSERT_NE(nullptr, m_pLayer->add(pChild, kWidgetType_CharacterName, 1, engine::Vec2(0, 4)));
    EXPECT_EQ(pChild->getPosition(), engine::Vec2(0, 0));
}

TEST_F(WidgetBaseTest, AWidgetWithoutAParentStaysWhereItIs)
{
    engine::RefPtr<SizedWidget> pLoose(SizedWidget::create(kWidgetType_CharacterName, 10, 6));
    pLoose->setPosition(7, 8);
    pLoose->setAlignmentFlags(1);
    pLoose->updateAlignment();
    EXPECT_EQ(pLoose->getPosition(), engine::Vec2(7, 8));
    EXPECT_TRUE(pLoose->getAnchor().isEmpty());
}

TEST_F(WidgetBaseTest, TheRecursiveUpdateRealignsTheWidgetsPlacedOnThisOne)
{
    SizedWidget* pName = placed(1, engine::Vec2());
    SizedWidget* pPrefix = SizedWidget::create(kWidgetType_CharacterNamePrefix, 10, 6);
    ASSERT_NE(nullptr, m_pLayer->add(pPrefix, kWidgetType_CharacterName, 1, engine::Vec2(0, 4)));
    EXPECT_EQ(boxInRoot(*pPrefix).origin, engine::Vec2(15, 90));

    pName->setContentSize(engine::Size(30, 20));
    pName->updateAlignmentRecursive();
    EXPECT_EQ(boxInRoot(*pName).origin, engine::Vec2(5, 80));
    EXPECT_EQ(boxInRoot(*pPrefix).origin, engine::Vec2(15, 104));
}

} // namespace
