/*
 * Checks a label that draws a number with one sprite per digit, taken from sprite sheets written
 * to a temporary package. The fixture prepares the package and the resource manager, and its
 * helpers read back the visible sprites as text and as x positions. Setters take a flag: with
 * false a change is only stored, with true the label is laid out again using everything stored so
 * far. The tests cover alignment, gaps, prefix and suffix, reuse of sprites and missing pictures.
 */
#include "GuiFixture.h"
#include "NumberSheets.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/GUIType.h"
#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"

#include "engine/files/FileUtils.h"
#include "engine/pictures/SpriteFrame.h"
#include "testing/files/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::BMFontLabelNumber;

// The number sheets in a package of the test's own.
class BMFontLabelNumberTest : public GuiFixture {
protected:
    BMFontLabelNumberTest()
    {
        // The sheets are written and the package root is set before the resource manager starts,
        // so labels created in a test find their files there.
        resourcetest::StorageContents package;
        numbersheets::addSheets(package).writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
    }

    // The manager ends here, before the member directory is destroyed, so the files outlast it.
    ~BMFontLabelNumberTest() override { jqv::ResourceManager::terminate(); }

    // Wraps the new label in a RefPtr, which keeps it alive for the length of the test.
    static engine::RefPtr<BMFontLabelNumber> number(int value,
                                                    const std::string& sheet = "gui/number/digits.bss")
    {
        return engine::RefPtr<BMFontLabelNumber>(BMFontLabelNumber::create(value, sheet));
    }

    // The frames of the visible digit sprites, left to right, as the digits they show.
    static std::string shown(const BMFontLabelNumber& label)
    {
        std::vector<std::pair<float, char>> digits;
        for (const auto& pSprite : label.getDigitSprites()) {
            if (pSprite->isVisible()) {
                // Digit pictures lie 20 apart in the sheet, so a frame starting at x 60 gives 60 /
                // 20 = 3 and is read as the character 3.
                const auto x = static_cast<int>(pSprite->getSpriteFrame()->getRect().origin.x);
                digits.emplace_back(pSprite->getPositionX(), static_cast<char>('0' + x / 20));
            }
        }
        // Sorting by x gives the reading order on screen, whatever order the label stores its
        // sprites in.
        std::sort(digits.begin(), digits.end());
        std::string text;
        for (const auto& digit : digits) {
            text += digit.second;
        }
        return text;
    }

    static std::vector<float> digitXs(const BMFontLabelNumber& label)
    {
        // Hidden sprites are skipped, since spare digits stay in the label's list after the number
        // gets shorter.
        std::vector<float> xs;
        for (const auto& pSprite : label.getDigitSprites()) {
            if (pSprite->isVisible()) {
                xs.push_back(pSprite->getPositionX());
            }
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    testkit::TemporaryDirectory m_package{"game-number-labels"};
};

TEST_F(BMFontLabelNumberTest, DigitsStandSideBySideAndTheLabelTakesTheirSize)
{
    const auto pLabel = number(1234);
    ASSERT_TRUE(pLabel);
    EXPECT_EQ(pLabel->getGUIType(), jqv::gui::kGUI_BMFontLabelNumber);
    EXPECT_EQ(shown(*pLabel), "1234");
    EXPECT_THAT(digitXs(*pLabel), ::testing::ElementsAre(0.0f, 20.0f, 40.0f, 60.0f));
    // Four digits of 20 by 30 give 80 by 30.
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(80.0f, 30.0f));
    EXPECT_EQ(pLabel->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentRight);
    EXPECT_EQ(pLabel->getVerticalAlignment(), jqv::gui::kTextVerticalAlignmentBottom);
}

TEST_F(BMFontLabelNumberTest, NegativeNumbersShowZeroAndZeroFillAddsLeadingZeros)
{
    const auto pLabel = number(3);
    // A negative value is stored as 0, not just drawn that way.
    pLabel->setNumber(-5, true);
    EXPECT_EQ(pLabel->getNumber(), 0);
    EXPECT_EQ(shown(*pLabel), "0");

    pLabel->setZeroFillEnable(true, false);
    // The fill sets a minimum width: 7 becomes 007, while 12345 has more than three digits and is
    // shown whole.
    pLabel->setZeroFillDigitNum(3, false);
    pLabel->setNumber(7, true);
    EXPECT_EQ(shown(*pLabel), "007");
    pLabel->setNumber(12345, true);
    EXPECT_EQ(shown(*pLabel), "12345");
}

TEST_F(BMFontLabelNumberTest, AChangeWithoutUpdateWaitsForTheNextRebuild)
{
    const auto pLabel = number(12);
    pLabel->setNumber(345, false);
    EXPECT_EQ(shown(*pLabel), "12");
    // Changing the gap triggers the rebuild, which also picks up the number stored earlier.
    pLabel->setDigitGap(2, true);
    EXPECT_EQ(shown(*pLabel), "345");
}

TEST_F(BMFontLabelNumberTest, DimensionsAlignTheDigitsInsideThem)
{
    const auto pLabel = engine::RefPtr<BMFontLabelNumber>(BMFontLabelNumber::create(
        123, "gui/number/digits.bss", 2, engine::Size(100.0f, 40.0f), jqv::gui::kTextHorizontalAlignmentRight,
        jqv::gui::kTextVerticalAlignmentBottom));
    ASSERT_TRUE(pLabel);
    // Three digits and two gaps take 3 * 20 + 2 * 2 = 64. Aligned right in a width of 100, the
    // first digit starts at 36 and the others follow at steps of 22.
    EXPECT_THAT(digitXs(*pLabel), ::testing::ElementsAre(36.0f, 58.0f, 80.0f));
    EXPECT_EQ(pLabel->getDigitSprites()[0]->getPositionY(), 0.0f);
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(100.0f, 40.0f));

    pLabel->setHorizontalAlignment(jqv::gui::kTextHorizontalAlignmentCenter, false);
    pLabel->setVerticalAlignment(jqv::gui::kTextVerticalAlignmentTop, true);
    // Centred, the row starts at (100 - 64) / 2 = 18. At the top, the digits stand at 40 - 30 =
    // 10.
    EXPECT_THAT(digitXs(*pLabel), ::testing::ElementsAre(18.0f, 40.0f, 62.0f));
    EXPECT_EQ(pLabel->getDigitSprites()[0]->getPositionY(), 10.0f);

    // A layout's negative side counts as none.
    pLabel->setDimensions(engine::Size(-100.0f, -40.0f), true);
    EXPECT_EQ(pLabel->getDimensions(), engine::Size());
    // With no dimensions there is nothing to align in, so the row starts at 0 and the label
    // shrinks to the digits' own 64 by 30.
    EXPECT_THAT(digitXs(*pLabel), ::testing::ElementsAre(0.0f, 22.0f, 44.0f));
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(64.0f, 30.0f));
}

TEST_F(BMFontLabelNumberTest, AShorterNumberHidesTheSpareDigitsAndKeepsThem)
{
    const auto pLabel = number(123);
    ASSERT_EQ(pLabel->getDigitSprites().size(), 3u);
    // Kept to compare identity later: the same sprite must be hidden and shown again, not
    // replaced. The pointer stays usable because the label keeps its spare sprites.
    jqv::Sprite* pThird = pLabel->getDigitSprites()[2].get();
    pLabel->setNumber(5, true);
    EXPECT_EQ(shown(*pLabel), "5");
    ASSERT_EQ(pLabel->getDigitSprites().size(), 3u);
    EXPECT_FALSE(pThird->isVisible());
    pLabel->setNumber(987, true);
    EXPECT_EQ(pLabel->getDigitSprites()[2].get(), pThird);
    EXPECT_EQ(shown(*pLabel), "987");
}

TEST_F(BMFontLabelNumberTest, PrefixAndSuffixStandBesideTheDigitsAtTheirOwnHeights)
{
    const auto pLabel = number(42);
    ASSERT_NE(pLabel->getPrefixSprite(), nullptr);
    ASSERT_NE(pLabel->getSuffixSprite(), nullptr);
    // The prefix sprite exists from the start and stays hidden until it is enabled.
    EXPECT_FALSE(pLabel->getPrefixSprite()->isVisible());
    pLabel->setDigitGap(2, false);
    pLabel->setPrefixGap(3, false);
    pLabel->setPrefixVerticalAlignment(jqv::gui::kTextVerticalAlignmentTop, false);
    pLabel->setPrefixEnable(true, false);
    pLabel->setSuffixGap(4, false);
    pLabel->setSuffixVerticalAlignment(jqv::gui::kTextVerticalAlignmentCenter, false);
    // The last call is the only one that updates, so the whole layout is built once from all the
    // settings above.
    pLabel->setSuffixEnable(true, true);

    EXPECT_EQ(pLabel->getPrefixSprite()->getPosition(), engine::Vec2(0.0f, 10.0f));
    // The prefix is 10 wide and its gap 3, so the digits start at 13, and the second stands at 13
    // + 20 + 2 = 35.
    EXPECT_THAT(digitXs(*pLabel), ::testing::ElementsAre(13.0f, 35.0f));
    // The digits end at 35 + 20 = 55, and the gap of 4 puts the suffix at 59.
    EXPECT_EQ(pLabel->getSuffixSprite()->getPosition(), engine::Vec2(59.0f, 10.0f));
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(10.0f + 3.0f + 42.0f + 4.0f + 12.0f, 30.0f));
}

TEST_F(BMFontLabelNumberTest, ASheetWithoutSuffixUsesItsUnitAndRefusesAPrefix)
{
    const auto pLabel = number(8, "gui/number/units.bss");
    ASSERT_NE(pLabel->getSuffixSprite(), nullptr);
    // This size belongs to the unit picture, which stands in the suffix's place when the sheet has
    // no suffix.
    EXPECT_EQ(pLabel->getSuffixSprite()->getContentSize(), engine::Size(14.0f, 10.0f));
    EXPECT_EQ(pLabel->getPrefixSprite(), nullptr);

    pLabel->setPrefixEnable(true, true);
    // Enabling a prefix that has no picture is refused: the flag stays false and an error is
    // logged.
    EXPECT_FALSE(pLabel->getPrefixEnable());
    EXPECT_TRUE(
        log().contains("[ERROR] prefix image not exist spriteFrame: in spriteSheet:gui/number/units.bss."));
    pLabel->setSuffixEnable(true, true);
    EXPECT_TRUE(pLabel->getSuffixEnable());
    // One digit of 20 and the unit of 14 make 34, as no gap was set.
    EXPECT_EQ(pLabel->getContentSize(), engine::Size(34.0f, 30.0f));
}

TEST_F(BMFontLabelNumberTest, AMissingDigitPictureIsLoggedAndLeftOut)
{
    const auto pLabel = number(190, "gui/number/nine.bss");
    ASSERT_TRUE(pLabel);
    EXPECT_TRUE(log().contains(
        "[ERROR] BitmapFont not exist spriteFrame:number_9.png in spriteSheet:gui/number/nine.bss."));
    // The label is still created, and the 1 and the 0 are shown without the 9 between them.
    EXPECT_EQ(shown(*pLabel), "10");
}

TEST_F(BMFontLabelNumberTest, AMissingSheetLeavesTheLabelWithoutPictures)
{
    const auto pLabel = number(12, "gui/number/none.bss");
    ASSERT_TRUE(pLabel);
    EXPECT_TRUE(log().contains("[ERROR] BitmapFont not exist spriteSheet. gui/number/none.bss"));
    EXPECT_TRUE(pLabel->getDigitSprites().empty());
    // The number is accepted even though nothing can be drawn, and it is kept for a sheet set
    // later.
    pLabel->setNumber(34, true);
    EXPECT_EQ(pLabel->getContentSize(), engine::Size());

    // Setting a sheet rebuilds the label at once, so the stored 34 appears without another call.
    pLabel->setPlistBinaryFile("gui/number/digits.bss");
    EXPECT_EQ(pLabel->getPlistBinaryFile(), "gui/number/digits.bss");
    EXPECT_EQ(shown(*pLabel), "34");
}

TEST_F(BMFontLabelNumberTest, TheLabelsColourAndOpacityReachEveryPicture)
{
    const auto pLabel = number(5);
    pLabel->setSuffixEnable(true, true);
    pLabel->setOpacity(128);
    pLabel->setColor(engine::Color3B(255, 0, 0));
    // The second digit is needed only now, after the colour and opacity were set, so a sprite
    // added late must take them on too.
    pLabel->setNumber(55, true);
    for (const auto& pSprite : pLabel->getDigitSprites()) {
        EXPECT_EQ(pSprite->getDisplayedOpacity(), 128);
        EXPECT_EQ(pSprite->getDisplayedColor(), engine::Color3B(255, 0, 0));
    }
    EXPECT_EQ(pLabel->getSuffixSprite()->getDisplayedOpacity(), 128);
}

} // namespace
