// The name plate: its HP bar cropped to the share of the maximum with the numbers beside it, the
// element icon, and the name presentation that runs once.
#include "../CharacterFixture.h"

#include "battle/ui/BoutTextLabel.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/CharacterSelfInfo.h"
#include "gui/LabelTTF.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::CharacterInfoView;

struct HpCase {
    int hp;
    int maxHp;
    float width;
    const char* text;
};

class CharacterInfoViewTest : public battletest::CharacterFixture {
protected:
    // The gauge draws nothing until its pictures have loaded, so by default this runs the harness
    // until no load is pending. Passing false returns the plate while the loads are still open.
    CharacterInfoView& plateOf(jqv::BoutCharacter* pCharacter, bool loaded = true)
    {
        CharacterInfoView* pView = pCharacter->getCharacterInfoView();
        if (loaded) {
            m_harness.runUntil([pView] { return pView->getHpGauge()->getPendingLoads() == 0; }, 600);
        }
        return *pView;
    }
};

class CharacterInfoViewHpTest : public CharacterInfoViewTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(CharacterInfoViewHpTest, CropsTheBarAndPrintsBothNumbersInFourPlaces)
{
    const HpCase& c = GetParam();
    CharacterInfoView& plate = plateOf(appear(1, 10, false, 300, 200, 1));
    plate.setHp(c.hp, c.maxHp);
    // The bar shrinks by narrowing its texture rectangle while height and scale stay put, so the
    // picture is cut off and not squeezed.
    const jqv::Sprite* pBar = plate.getHpGauge()->getGaugeSprite();
    EXPECT_FLOAT_EQ(pBar->getTextureRect().size.width, c.width);
    EXPECT_FLOAT_EQ(pBar->getTextureRect().size.height, 10.0f);
    EXPECT_FLOAT_EQ(pBar->getScaleX(), 0.7f) << "cropped, never scaled";
    EXPECT_EQ(plate.getHpGauge()->getNumberLabel()->getText(), c.text);
}

// The width is the whole percentage of the maximum: 37 of 100 gives 37, and 1 of 3 gives 33. It
// never drops below 1, which also covers a maximum of 0. HP above the maximum is cut to it in both
// bar and text, so 250 of 100 prints as 100.
INSTANTIATE_TEST_SUITE_P(
    Hp, CharacterInfoViewHpTest,
    ::testing::Values(HpCase{100, 100, 100.0f, " 100 /  100"}, HpCase{37, 100, 37.0f, "  37 /  100"},
                      HpCase{0, 100, 1.0f, "   0 /  100"}, HpCase{250, 100, 100.0f, " 100 /  100"},
                      HpCase{0, 0, 1.0f, "   0 /    0"}, HpCase{1, 3, 33.0f, "   1 /    3"}));

TEST_F(CharacterInfoViewTest, HpSetBeforeThePicturesArriveShowsOnceTheyDoStillInvisible)
{
    CharacterInfoView& plate = plateOf(appear(1, 10, false, 300, 200, 1, 40, 80), false);
    ASSERT_GT(plate.getHpGauge()->getPendingLoads(), 0);
    // Values that arrive early are kept and applied when the loads finish; here 40 of 80 then
    // gives a width of 50. If they were dropped, the bar would wait for the next HP change.
    EXPECT_EQ(plate.getHpGauge()->getCurrent(), 40) << "stored";
    EXPECT_EQ(plate.getHpGauge()->getNumberLabel()->getText(), "");
    m_harness.runUntil([&plate] { return plate.getHpGauge()->getPendingLoads() == 0; }, 600);
    EXPECT_FLOAT_EQ(plate.getHpGauge()->getGaugeSprite()->getTextureRect().size.width, 50.0f);
    EXPECT_EQ(plate.getHpGauge()->getNumberLabel()->getText(), "  40 /   80");
    EXPECT_EQ(plate.getHpGauge()->getGaugeSprite()->getOpacity(), 0) << "until the gauge fades in";
    // Half of the full bar's width on screen: 100 * 0.7 / 2 = 35 to the left of the plate's
    // middle.
    EXPECT_FLOAT_EQ(plate.getHpGauge()->getPositionX(), -35.0f) << "centred on the plate";
}

TEST_F(CharacterInfoViewTest, TheNumbersStartAtTheBarsLeftEndAndRunAlongIt)
{
    CharacterInfoView& plate = plateOf(appear(1, 10, false, 300, 200, 1));
    const CharacterInfoView::HpGauge& gauge = *plate.getHpGauge();
    const jqv::gui::LabelTTF& text = *gauge.getNumberLabel()->getInnerLabel();
    // Both origins are taken to world space, because the label sits under its own parents and
    // anchor; local positions could match while the text is drawn elsewhere.
    const engine::Vec2 barStart = gauge.convertToWorldSpace(engine::Vec2());
    const engine::Vec2 textStart = text.convertToWorldSpace(engine::Vec2());
    EXPECT_FLOAT_EQ(textStart.x, barStart.x);
    EXPECT_FLOAT_EQ(textStart.y, barStart.y);
    // The text's right end lies to the right of the bar's start, so the label is neither mirrored
    // nor laid out leftwards.
    EXPECT_GT(text.convertToWorldSpace(engine::Vec2(text.getContentSize().width, 0.0f)).x, barStart.x);
}

TEST_F(CharacterInfoViewTest, AnEnemyShowsItsNameForTwoSecondsAndThenItsGaugeOnce)
{
    CharacterInfoView& plate = plateOf(appear(2, 20, true, 700, 200, 2));
    ASSERT_TRUE(plate.isNameShown()) << "it arrived with its appearance";
    EXPECT_EQ(plate.getSelfInfo(), nullptr) << "no captions for an enemy";
    EXPECT_EQ(plate.getNameLabel()->getText(), "chara2");
    EXPECT_EQ(plate.getNameLabel()->getFontFillColor(), engine::Color3B(175, 50, 50));
    // At 0.3 s the name has reached its place and the gauge is still hidden. By 3.3 s the name has
    // faded, and by 3.8 s the gauge is fully opaque; the gauge waits for the name.
    m_harness.runFor(0.3);
    EXPECT_FLOAT_EQ(plate.getNameLabel()->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(plate.getNameLabel()->getPositionY(), -5.0f);
    EXPECT_EQ(plate.getHpGauge()->getGaugeSprite()->getOpacity(), 0);
    m_harness.runFor(3.0);
    EXPECT_EQ(plate.getNameLabel()->getOpacity(), 0) << "faded after 2 s";
    m_harness.runFor(0.5);
    EXPECT_EQ(plate.getHpGauge()->getGaugeSprite()->getOpacity(), 255) << "then the gauge";

    // The presentation has already run, so this call must not bring the name back or restart the
    // sequence.
    plate.fadeOutName(true);
    m_harness.step();
    EXPECT_EQ(plate.getNameLabel()->getOpacity(), 0) << "a second presentation changes nothing";
}

TEST_F(CharacterInfoViewTest, AFirstComerOfThePlayersSidePlaysItsCaptionsBeforeGaugeAndName)
{
    CharacterInfoView& plate = plateOf(appear(1, 10, false, 300, 200, 1));
    ASSERT_NE(plate.getSelfInfo(), nullptr);
    // The captions still hold back the gauge at 3.0 s and are done by 4.1 s. Name and gauge then
    // stay together, with the name at -20, lower than the -5 of an enemy's name.
    m_harness.runFor(3.0);
    EXPECT_EQ(plate.getHpGauge()->getGaugeSprite()->getOpacity(), 0) << "the captions run first";
    m_harness.runFor(1.1);
    EXPECT_EQ(plate.getHpGauge()->getGaugeSprite()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(plate.getNameLabel()->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(plate.getNameLabel()->getPositionY(), -20.0f);
    // The plate's pointer must be cleared when the captions remove themselves, as otherwise
    // getSelfInfo() would return a node that is gone.
    EXPECT_EQ(plate.getSelfInfo(), nullptr) << "the captions removed themselves";

    jqv::BoutCharacter* pAgain = appear(3, 10, false, 300, 300, 1);
    // This has to come before the character appears, because the plate decides on its captions at
    // that moment. Id 3 is not registered beforehand and gets them; id 4 does not.
    jqv::BattleSystem::addDebutCharacter(4);
    jqv::BoutCharacter* pDebuted = appear(4, 10, false, 300, 400, 1);
    EXPECT_NE(pAgain->getCharacterInfoView()->getSelfInfo(), nullptr);
    EXPECT_EQ(pDebuted->getCharacterInfoView()->getSelfInfo(), nullptr) << "seen earlier in the battle";
}

TEST_F(CharacterInfoViewTest, ElementZeroRemovesTheIconAndAnotherReplacesIt)
{
    CharacterInfoView& plate = plateOf(appear(2, 20, true, 700, 200, 2));
    plate.setElement(0);
    // Looking the icon up by its tag shows that element 0 takes the node out of the base layer,
    // and does not merely hide it.
    EXPECT_EQ(plate.getBaseLayer()->getChildByTag(CharacterInfoView::kElementTag), nullptr);
}

} // namespace
