/*
 * Builds the panel that shows the base item of an extension and checks its background, its price
 * and which marks are visible. The first two tests go through show(), which owns one item of level
 * 20, creates the panel under the fixture's root and fills it from that item. The last test calls
 * create() itself, because there it expects no panel.
 */
#include "../FusionFixture.h"

#include "gui/Label.h"
#include "item_fusion/extend/FusionExtendBaseItem.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionExtendBaseItem;

class FusionExtendBaseItemTest : public FusionFixture {
protected:
    // The panel is let go before the base fixture is destroyed, and two frames run while the
    // harness still exists.
    ~FusionExtendBaseItemTest() override
    {
        m_pPanel.reset();
        harness().step(2);
    }

    void show(int rarity, bool showPoro = true)
    {
        startFusion();
        auto pBase = fusiontest::ownedItem(1, 201, rarity);
        pBase->level = 20;
        own({pBase});
        m_pPanel = FusionExtendBaseItem::create(m_pRoot.get(), showPoro);
        ASSERT_TRUE(m_pPanel);
        m_pPanel->setupItemInfo(*info(1), m_calculator);
    }

    engine::RefPtr<FusionExtendBaseItem> m_pPanel;
};

TEST_F(FusionExtendBaseItemTest, ThePanelShowsTheRarityBackgroundAndTheExtendPrice)
{
    // The prices fit (level * cost_tangent + cost_shift + rarity * rality_tangent) * cost_bonus.
    // For level 20 and rarity 5 that is (40 + 10 + 500) * 1.5 = 825.
    jqv::FusionBonusParam::ExtendCofe extend;
    extend.cost_tangent = 2.0F;
    extend.cost_shift = 10.0F;
    extend.cost_bonus = 1.5F;
    extend.rality_tangent = 100.0F;
    jqv::FusionBonusParam::getInstance().replace({}, extend, {}, {}, 0);
    struct Case {
        int rarity;
        std::string picture;
        const char* price;
    };
    const Case cases[] = {
        {1, "gui/fusion/gousei02_baseN.png", "225"},
        {5, "gui/fusion/gousei02_baseSR.png", "825"},
        {12, detailtest::kPicture, "1875"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        show(c.rarity);
        EXPECT_EQ(pictureOf(*m_pPanel->getLayout(), "BoardBackground"), c.picture);
        EXPECT_EQ(m_pPanel->getLayout()->findChildComponentByName<jqv::gui::Label>("labelPoro")->getText(),
                  c.price);
        EXPECT_EQ(m_pPanel->getItemUID(), 1U);
        EXPECT_EQ(m_pPanel->getGauge()->getAddedExp(), 0);
        // The next show() starts the fusion again, so the old panel goes first.
        m_pPanel.reset();
    }
}

TEST_F(FusionExtendBaseItemTest, ThePoroMarkFollowsItsFlagAndTheExtensionMarksKeepTheLayouts)
{
    show(3, false);
    EXPECT_FALSE(m_pPanel->getLayout()->findChildComponentByName("imagePoro")->isVisible());
    for (const char* mark : {"imageRarityRankUp", "imageLevelCapUp", "imagePowerRelease"}) {
        EXPECT_TRUE(m_pPanel->getLayout()->findChildComponentByName(mark)->isVisible()) << mark;
    }
}

TEST_F(FusionExtendBaseItemTest, ALayoutWithoutAPartMakesNoPanel)
{
    for (const char* part : {"groupGauge", "groupEquipmentRecord", "labelPoro", "imagePoro"}) {
        SCOPED_TRACE(part);
        // Each turn leaves one part out of the layout, and one is enough to make create() return
        // null.
        startFusion(
            {{FusionExtendBaseItem::kLayoutFile, fusiontest::extendBaseItem(fusiontest::Layout(part))}});
        EXPECT_FALSE(FusionExtendBaseItem::create(m_pRoot.get(), true));
    }
}

} // namespace
