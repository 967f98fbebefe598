/*
 * Checks the layered item icon and the level badge on it. One refresh() call feeds the equipment
 * icon, coin, impossible mark, background material and badge, and the tests read the results back
 * from the child components. Enabling and disabling act only on a change of state, and the badge
 * picks its number sheet from a list of level settings. The first fixture starts the views with
 * default settings, while the second leaves the start to each test so that it can pass its own.
 */
#include "SixthSenseViewFixture.h"

#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/layout/LevelIcon.h"

#include "base/object/CCMakeShared.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::ItemIcon;
using jqv::sixth_sense::LevelIcon;

// The icon id 1002003 is the value that the refresh test reads back from the equipment icon.
jqv::EquipmentIconInfo swordInfo()
{
    return jqv::EquipmentIconInfo(jqv::EquipmentIconInfo::kSexMyself, 1002003, 101,
                                  jqv::ItemElementType::kFire, 3, 0, 0, 0, 0, {}, {});
}

class ItemIconTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    void SetUp() override { startViews(); }

    // Attaches the icon to the root component; the returned pointer keeps the test's own hold on
    // it.
    std::shared_ptr<ItemIcon> makeIcon()
    {
        auto pIcon = jqv::cc_make_shared(ItemIcon::create());
        m_pRoot->addChildComponent(pIcon.get());
        return pIcon;
    }
};

TEST_F(ItemIconTest, TheLayersAreDrawnInOrderWithTheirAnchorsAndMargins)
{
    const auto pIcon = makeIcon();
    ASSERT_TRUE(pIcon);
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(100, 100));
    // The position in this list is the drawing order, so the checks below pin which layer covers
    // which: the background lies at the bottom and the level badge on top.
    const auto& children = *pIcon->getChildComponents();
    ASSERT_EQ(children.size(), 7U);
    EXPECT_EQ(children[0].get(), pIcon->getBackground());
    EXPECT_EQ(children[1].get(), pIcon->getBase());
    // The equipment icon's view is not a direct child of the item icon; the component that holds
    // it takes the third place.
    EXPECT_EQ(children[2].get(), pIcon->getEquipmentIcon()->getView()->getParentComponent());
    EXPECT_EQ(children[3].get(), pIcon->getCoin());
    EXPECT_EQ(children[4].get(), pIcon->getSelectedMark());
    EXPECT_EQ(children[5].get(), pIcon->getImpossibleMark());
    EXPECT_EQ(children[6].get(), pIcon->getLevelIcon());
    // One anchor for each child, in the same order. The count asserted above keeps the loop within
    // these seven values.
    const int anchors[] = {48, 48, 48, 5, 6, 6, 10};
    for (std::size_t index = 0; index < children.size(); ++index) {
        EXPECT_EQ(children[index]->getAnchor().value(), anchors[index]) << index;
    }
    EXPECT_EQ(pIcon->getCoin()->getAnchorRect(), jqv::gui::Rect(2, 0, 3, 0));
    EXPECT_EQ(pIcon->getSelectedMark()->getAnchorRect(), jqv::gui::Rect(4, 0, 0, 5));
    EXPECT_EQ(pIcon->getImpossibleMark()->getAnchorRect(), jqv::gui::Rect(4, 0, 0, 5));
    EXPECT_EQ(pIcon->getLevelIcon()->getAnchorRect(), jqv::gui::Rect(0, 6, 0, 7));
    EXPECT_EQ(pIcon->getLevelIcon()->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
    EXPECT_FALSE(pIcon->getSelectedMark()->isVisible());
    EXPECT_FALSE(pIcon->getImpossibleMark()->isVisible());
    EXPECT_EQ(pIcon->getBackground()->getResourcePath(), sixthsenseview::kIconBackground);
    EXPECT_EQ(pIcon->getBase()->getResourcePath(), sixthsenseview::kIconBase);
    EXPECT_FALSE(pIcon->getEquipmentIcon()->isLocked());
}

TEST_F(ItemIconTest, DisablingTwiceHidesTheItemPartsOnceAndEnablingANewIconChangesNothing)
{
    const auto pIcon = makeIcon();
    // A new icon is already enabled, so this call must change nothing. Had it done the work of
    // enabling, the base would be hidden, as the end of this test shows.
    pIcon->setEnabled(true);
    EXPECT_TRUE(pIcon->getBase()->isVisible());
    EXPECT_TRUE(pIcon->getBackground()->isVisible());
    EXPECT_TRUE(pIcon->getCoin()->isVisible());

    pIcon->setEnabled(false);
    EXPECT_FALSE(pIcon->isEnabled());
    EXPECT_FALSE(pIcon->getEquipmentIcon()->getView()->isVisible());
    EXPECT_FALSE(pIcon->getCoin()->isVisible());
    EXPECT_FALSE(pIcon->getLevelIcon()->isVisible());
    // Disabling hides the equipment, coin and badge but leaves the base, which then stands in for
    // the item.
    EXPECT_TRUE(pIcon->getBase()->isVisible());

    // The second call is a no-op: what the first hid and someone showed again stays shown.
    pIcon->getCoin()->setVisible(true);
    pIcon->setEnabled(false);
    EXPECT_TRUE(pIcon->getCoin()->isVisible());

    pIcon->setEnabled(true);
    EXPECT_TRUE(pIcon->getEquipmentIcon()->getView()->isVisible());
    EXPECT_TRUE(pIcon->getLevelIcon()->isVisible());
    // A real change from disabled to enabled brings the item parts back and hides the base.
    EXPECT_FALSE(pIcon->getBase()->isVisible());
}

TEST_F(ItemIconTest, SelectingShowsOnlyTheMark)
{
    const auto pIcon = makeIcon();
    pIcon->setSelected(true);
    EXPECT_TRUE(pIcon->getSelectedMark()->isVisible());
    EXPECT_FALSE(pIcon->isSelected());
    pIcon->setSelected(false);
    EXPECT_FALSE(pIcon->getSelectedMark()->isVisible());
}

TEST_F(ItemIconTest, RefreshShowsTheCoinTheImpossibleMarkAndTheBackgroundMaterialOnlyWhenTheyHavePictures)
{
    const auto pIcon = makeIcon();
    // Coin 99 has no picture. The coin component stays visible but holds no sprite, so nothing is
    // drawn for it, and the empty mark path keeps the impossible mark hidden.
    pIcon->refresh(3, swordInfo(), 99, "", std::nullopt);
    EXPECT_FALSE(pIcon->getImpossibleMark()->isVisible());
    EXPECT_TRUE(pIcon->getCoin()->isVisible());
    EXPECT_EQ(pIcon->getCoin()->getSprite(), nullptr);
    EXPECT_FALSE(pIcon->getEquipmentIcon()->isEmpty());
    EXPECT_EQ(pIcon->getEquipmentIcon()->getInfo().getIconID(), 1002003);
    EXPECT_EQ(pIcon->getLevelIcon()->getLevel(), 3U);

    // Now each optional part has a picture. Coin 7 is padded to 000_000_007 with three digits in
    // each part, whereas material id 9 ends in five digits, 000_000_00009.
    pIcon->refresh(3, swordInfo(), 7, sixthsenseview::kRarityImpossible, jqv::MultiID(9U));
    EXPECT_TRUE(pIcon->getImpossibleMark()->isVisible());
    EXPECT_EQ(pIcon->getImpossibleMark()->getResourcePath(), sixthsenseview::kRarityImpossible);
    EXPECT_TRUE(pIcon->getCoin()->isVisible());
    EXPECT_EQ(pIcon->getCoin()->getResourcePath(), "gui/sixth_sense/coin/000_000_007.png");
    ASSERT_NE(pIcon->getEquipmentIcon()->getElementBackground(), nullptr);
    EXPECT_EQ(pIcon->getEquipmentIcon()->getElementBackground()->getResourcePath(),
              "gui/sixth_sense/material/000_000_00009.png");
}

TEST_F(ItemIconTest, AnImpossibleMarkPathOutsideTheResourcesIsRefusedOnce)
{
    const auto pIcon = makeIcon();
    // The same bad path is given twice: the mark must stay hidden both times, but the log may hold
    // only one refusal.
    for (int pass = 0; pass < 2; ++pass) {
        pIcon->refresh(1, swordInfo(), 7, "../secret.png", std::nullopt);
        EXPECT_FALSE(pIcon->getImpossibleMark()->isVisible());
    }
    int refused = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching log lines.
    for (const std::string& line : log().lines()) {
        refused += line.find("Refused resource path. item_icon_setting.impossible_icon: ../secret.png") !=
                   std::string::npos;
    }
    EXPECT_EQ(refused, 1);
}

// A level with the number sheet and digit gap that its badge must end up with.
struct BadgeCase {
    jqv::sixth_sense::Level level;
    const char* sheet;
    int gap;
};

TEST_F(ItemIconTest, TheBadgeUsesTheLastSettingAtOrBelowItsLevelAndTheFirstBelowThemAll)
{
    const auto pIcon = makeIcon();
    // The sheet changes at levels 5 and 10. Level 9 therefore still uses the units sheet, level 12
    // keeps the one from 10, and level 0, below every setting, falls back to the first.
    const BadgeCase cases[] = {
        {0, "gui/number/digits.bss", 0}, {1, "gui/number/digits.bss", 0}, {4, "gui/number/digits.bss", 0},
        {5, "gui/number/units.bss", 2},  {9, "gui/number/units.bss", 2},  {10, "gui/number/nine.bss", 4},
        {11, "gui/number/nine.bss", 4},  {12, "gui/number/nine.bss", 4},
    };
    for (const BadgeCase& test : cases) {
        pIcon->refresh(test.level, swordInfo(), 7, "", std::nullopt);
        const jqv::gui::BMFontLabelNumber& number = *pIcon->getLevelIcon()->getNumberLabel();
        EXPECT_EQ(number.getPlistBinaryFile(), test.sheet) << test.level;
        EXPECT_EQ(number.getDigitGap(), test.gap) << test.level;
        EXPECT_EQ(number.getNumber(), static_cast<int>(test.level));
        EXPECT_TRUE(pIcon->getLevelIcon()->isVisible());
    }
}

// Has no SetUp of its own: each test must call startViews() with its settings before it creates a
// component.
class ItemIconBadgeSettingsTest : public sixthsenseview::SixthSenseViewFixture {};

TEST_F(ItemIconBadgeSettingsTest, EntriesInReversedOrderGiveTheLastQualifyingOne)
{
    // Level 12 qualifies for both entries. The later one in the list wins, so the digits sheet of
    // level 1 is used and not the nine sheet of level 10: list position decides, not the highest
    // level.
    startViews(resourcetest::StorageContents(),
               sixthsenseview::settingsJson(R"([{"level": 10, "path": "gui/number/nine.bss", "padding": 4},
                                                {"level": 1, "path": "gui/number/digits.bss", "padding": 0}])"));
    const auto pBadge = jqv::cc_make_shared(LevelIcon::create());
    pBadge->setLevel(12);
    pBadge->refresh();
    EXPECT_EQ(pBadge->getNumberLabel()->getPlistBinaryFile(), "gui/number/digits.bss");
}

TEST_F(ItemIconBadgeSettingsTest, WithoutBadgeSettingsTheBadgeStaysHiddenAndTheLackIsLoggedOnce)
{
    startViews(resourcetest::StorageContents(), sixthsenseview::settingsJson("[]"));
    // Must come before the refreshes, so that the message about the lacking setting is captured
    // whatever its severity.
    log().captureEverySeverity();
    const auto pIcon = jqv::cc_make_shared(ItemIcon::create());
    for (const jqv::sixth_sense::Level level : {1U, 2U}) {
        pIcon->refresh(level, swordInfo(), 7, "", std::nullopt);
        EXPECT_FALSE(pIcon->getLevelIcon()->isVisible());
    }
    // Enabling again normally shows the badge. Without a setting there is nothing to draw, so this
    // round trip must not reveal it.
    pIcon->setEnabled(false);
    pIcon->setEnabled(true);
    EXPECT_FALSE(pIcon->getLevelIcon()->isVisible());
    int warnings = 0;
    for (const std::string& line : log().lines()) {
        warnings += line.find("Not found level icon setting.") != std::string::npos;
    }
    // Two refreshes with different levels and one round trip together leave a single warning.
    EXPECT_EQ(warnings, 1);
}

} // namespace
