/*
 * Checks how a counter made of an optional icon, a current value, a separator and a total lines
 * its parts up in one row. The fixture packs pictures of known sizes, and each test sets values
 * and reads the parts' positions. A part's expected x is the sum of the widths and spaces before
 * it.
 */
#include "NumberSheets.h"
#include "PictureFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"
#include "gui/UsageCounterLabel.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::UsageCounterLabel;

// Digits 20 x 30, an icon 24 x 24 and a separator 6 x 30.
class UsageCounterLabelTest : public PictureFixture {
protected:
    UsageCounterLabelTest()
    {
        resourcetest::StorageContents package;
        numbersheets::addSheets(package)
            .file("gui/icon/coin.png", png(24, 24, engine::Color4B(250, 200, 0, 255)))
            .file("gui/icon/slash.png", png(6, 30, engine::Color4B(255, 255, 255, 255)));
        startWith(package);
    }

    static float x(const jqv::gui::Component* pPart) { return pPart->getPositionX(); }
};

TEST_F(UsageCounterLabelTest, WithoutIconTheCurrentValueStartsTheRowAndTheSeparatorFollowsIt)
{
    const engine::RefPtr<UsageCounterLabel> pCounter(
        UsageCounterLabel::create("gui/icon/slash.png", "gui/number/digits.bss", "gui/number/digits.bss"));
    ASSERT_TRUE(pCounter);
    EXPECT_EQ(pCounter->getIcon(), nullptr);
    pCounter->setCurrentValue(3);
    pCounter->setTotalValue(10);
    // The single digit 3 ends at 20, the separator at 20 + 6 = 26, and the two digits of 10 at 26
    // + 40 = 66, the width of the row.
    EXPECT_EQ(x(pCounter->getCurrentNumber()), 0.0f);
    EXPECT_EQ(x(pCounter->getSeparator()), 20.0f);
    EXPECT_EQ(x(pCounter->getTotalNumber()), 26.0f);
    EXPECT_EQ(pCounter->getContentSize(), engine::Size(66.0f, 30.0f));
    EXPECT_EQ(pCounter->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_EQ(pCounter->getTotalNumber()->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_EQ(pCounter->getTotalNumber()->getNumber(), 10);
}

TEST_F(UsageCounterLabelTest, AnIconIsFollowedByTenPointsOfSpace)
{
    const engine::RefPtr<UsageCounterLabel> pCounter(UsageCounterLabel::create(
        "gui/icon/coin.png", "gui/icon/slash.png", "gui/number/digits.bss", "gui/number/digits.bss"));
    ASSERT_TRUE(pCounter);
    ASSERT_NE(pCounter->getIcon(), nullptr);
    EXPECT_EQ(x(pCounter->getIcon()), 0.0f);
    // The icon's 24 and the space of 10 give 34, one digit takes the separator to 54, and its
    // width of 6 takes the total to 60.
    EXPECT_EQ(x(pCounter->getCurrentNumber()), 34.0f);
    EXPECT_EQ(x(pCounter->getSeparator()), 54.0f);
    EXPECT_EQ(x(pCounter->getTotalNumber()), 60.0f);

    // A longer current value pushes the rest along.
    pCounter->setCurrentValue(120);
    // Three digits end at 34 + 60 = 94. The total was not set and still takes one digit, so the
    // row ends at 94 + 6 + 20 = 120.
    EXPECT_EQ(x(pCounter->getSeparator()), 94.0f);
    EXPECT_EQ(pCounter->getContentSize(), engine::Size(120.0f, 30.0f));
}

} // namespace
