/*
 * Checks the panel that shows the chosen base item of a grow fusion: its background, the price of
 * the materials, and the marks that take turns at full opacity. Each test builds the panel over
 * one owned item through show(), drives it with its setters, and lets the harness clock run before
 * it reads labels, marks and opacities. The panel sits in m_pPanel, which the fixture releases
 * before it terminates the flash engine started in its constructor.
 */
#include "../FusionFixture.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionGrowBaseItem;

// Gives the serialized bytes as a string, the form in which the fixture's extra files take their
// content.
std::string animationFile()
{
    qxan::data::Document document = testkit::flashDocument(40, 40, 30);
    testkit::addLayer(*document.mutable_movieclip(), "a", 30);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

class FusionGrowBaseItemTest : public FusionFixture {
protected:
    FusionGrowBaseItemTest() { jqv::flash::Engine::initialize(); }
    ~FusionGrowBaseItemTest() override
    {
        // The panel goes first and two frames pass before the engine ends, so that no animation of
        // the panel is left using an engine that is gone.
        m_pPanel.reset();
        harness().step(2);
        jqv::flash::Engine::terminate();
    }

    // The panel over one owned base item of the rarity, with the animations the package holds.
    void show(int rarity, bool withAnimations = false)
    {
        // Without these files a decided animation cannot be loaded, which is the case the missing
        // animation test wants. They are added before startFusion(), like the layouts.
        if (withAnimations) {
            m_extra.file(FusionGrowBaseItem::kNativeDecidedAnimation, animationFile());
            m_extra.file(FusionGrowBaseItem::kDistributableDecidedAnimation, animationFile());
        }
        startFusion();
        auto pBase = fusiontest::ownedItem(1, 101, rarity);
        pBase->level = 5;
        pBase->exp = 30;
        pBase->nextLevelRequiredExp = 100;
        pBase->levelCap = 50;
        // Each row pairs a level with an option. A growth from level 5 to 7 reaches the row of 6
        // but not the row of 20.
        pBase->src->potentialPowerTable = {{6, jqv::MultiID(501)}, {20, jqv::MultiID(502)}};
        own({pBase});
        m_pPanel = FusionGrowBaseItem::create(m_pRoot.get());
        ASSERT_TRUE(m_pPanel);
        m_pPanel->setupItemInfo(*info(1), m_calculator);
    }

    // The name has to be one in the layout, since the found pointer is dereferenced.
    jqv::gui::Component& part(const std::string& name) const
    {
        return *m_pPanel->getLayout()->findChildComponentByName(name);
    }

    // Keeps the order of getMarks(), so the place of the 255 tells which mark is showing.
    std::vector<int> opacities() const
    {
        std::vector<int> result;
        for (const engine::Node* pMark : m_pPanel->getMarks()) {
            result.push_back(pMark->getOpacity());
        }
        return result;
    }

    engine::RefPtr<FusionGrowBaseItem> m_pPanel;
};

// Rarities 10 and -1 lie outside the table on either side, so the picture set by the layout has to
// stay.
TEST_F(FusionGrowBaseItemTest, TheBackgroundFollowsTheRarityAndKeepsTheLayoutsOutsideTheTable)
{
    struct Case {
        int rarity;
        std::string picture;
    };
    const Case cases[] = {
        {0, "gui/fusion/gousei02_baseN.png"}, {1, "gui/fusion/gousei02_baseN.png"},
        {3, "gui/fusion/gousei02_baseR.png"}, {9, "gui/fusion/gousei02_baseEX.png"},
        {10, detailtest::kPicture},           {-1, detailtest::kPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        show(c.rarity);
        EXPECT_EQ(pictureOf(*m_pPanel->getLayout(), "BoardBackground"), c.picture);
        EXPECT_EQ(m_pPanel->getItemUID(), 1U);
        m_pPanel.reset();
    }
}

TEST_F(FusionGrowBaseItemTest, ThePriceIsZeroWithoutMaterialsAndFollowsTheirCount)
{
    show(3);
    EXPECT_EQ(dynamic_cast<jqv::gui::Label&>(part("labelPoro")).getText(), "0");
    jqv::FusionBonusParam::GrowCofe grow;
    // With rarity 3 and level 5 one material costs 300 + 10 + 10 = 320, times the bonus 1.5 gives
    // 480, and two materials make 960.
    grow.cost_tangent = 2.0F;
    grow.cost_shift = 10.0F;
    grow.cost_bonus = 1.5F;
    grow.rality_tangent = 100.0F;
    jqv::FusionBonusParam::getInstance().replace(grow, {}, {}, {}, 0);
    m_pPanel->setupCost(2);
    // (3 × 100 + 5 × 2 + 10) × 1.5 × 2
    EXPECT_EQ(dynamic_cast<jqv::gui::Label&>(part("labelPoro")).getText(), "960");
    EXPECT_EQ(m_pPanel->getCost(), 960U);
}

TEST_F(FusionGrowBaseItemTest, OneMarkNeverFadesAndTwoMarksTakeTurnsEvery1Point9Seconds)
{
    show(3);
    m_pPanel->setSkillGrowVisible(FusionGrowBaseItem::kNativeChance);
    ASSERT_EQ(m_pPanel->getMarks().size(), 1U);
    EXPECT_FALSE(m_pPanel->isSkillGrowNoticeAreaChange());
    // Four seconds span two turns of 1.9 s, so a lone mark that faded would have begun to do so by
    // now.
    harness().runFor(4.0);
    EXPECT_EQ(opacities(), std::vector<int>({255}));

    m_pPanel->setSkillGrowVisible(FusionGrowBaseItem::kNativeChance |
                                  FusionGrowBaseItem::kDistributableChance);
    ASSERT_EQ(m_pPanel->getMarks().size(), 2U);
    EXPECT_TRUE(m_pPanel->isSkillGrowNoticeAreaChange());
    EXPECT_EQ(&part("imageSkillGrowNativeChance"), m_pPanel->getMarks()[0]);
    harness().runFor(1.0);
    EXPECT_EQ(opacities(), std::vector<int>({255, 0}));
    // The same bits again leave the turns running.
    m_pPanel->setSkillGrowVisible(FusionGrowBaseItem::kNativeChance |
                                  FusionGrowBaseItem::kDistributableChance);
    // This makes 2.2 s since the two marks were set, past the change at 1.9 s. Had the repeated
    // call restarted the turns, only 1.2 s would count and the first mark would still show. The
    // later checks, at 4.1 s and 6.0 s, also fall 0.3 s after a change.
    harness().runFor(1.2);
    EXPECT_EQ(opacities(), std::vector<int>({0, 255}));
    harness().runFor(1.9);
    EXPECT_EQ(opacities(), std::vector<int>({255, 0}));
    harness().runFor(1.9);
    EXPECT_EQ(opacities(), std::vector<int>({0, 255}));
}

TEST_F(FusionGrowBaseItemTest, ADecidedGrowthTakesThePlaceOfItsChance)
{
    show(3, true);
    m_pPanel->setSkillGrowVisible(FusionGrowBaseItem::kNativeChance | FusionGrowBaseItem::kNativeDecided);
    // The animation may arrive some frames after the call, so the test polls with a limit, and the
    // assertion after it reports a load that never finished.
    harness().runUntil([this] { return m_pPanel->getNativeDecided() != nullptr; }, 300);
    ASSERT_NE(m_pPanel->getNativeDecided(), nullptr);
    EXPECT_FALSE(part("imageSkillGrowNativeChance").isVisible());
    ASSERT_EQ(m_pPanel->getMarks().size(), 1U);
    EXPECT_EQ(m_pPanel->getMarks()[0], m_pPanel->getNativeDecided());
    EXPECT_EQ(m_pPanel->getNativeDecided()->getOpacity(), 255);
    EXPECT_EQ(m_pPanel->getNativeDecided()->getState(), jqv::FlashPlayer::kStatePlaying);
}

// A decided animation that cannot be loaded is left out, and the other marks still take turns.
TEST_F(FusionGrowBaseItemTest, AMissingDecidedAnimationLeavesOnlyItsMarkOut)
{
    show(3);
    expTable({0, 10, 100, 300, 600, 1000, 1100, 1200, 5000});
    // Raises the option release mark first, so that two marks remain to take turns once the
    // decided one drops out.
    m_pPanel->setupExpGauge(200);
    ASSERT_TRUE(part("imageOptionRelease").isVisible());
    m_pPanel->setSkillGrowVisible(FusionGrowBaseItem::kNativeDecided |
                                  FusionGrowBaseItem::kDistributableChance);
    harness().runFor(0.5);
    EXPECT_EQ(m_pPanel->getNativeDecided(), nullptr);
    ASSERT_EQ(m_pPanel->getMarks().size(), 2U);
    EXPECT_EQ(m_pPanel->getMarks()[0], &part("imageSkillGrowDistributableChance"));
    EXPECT_EQ(m_pPanel->getMarks()[1], &part("imageOptionRelease"));
    harness().runFor(1.9);
    EXPECT_EQ(opacities(), std::vector<int>({0, 255}));
}

TEST_F(FusionGrowBaseItemTest, TheOptionReleaseMarkNamesAnOptionTheItemLacks)
{
    show(3);
    // The entries are totals indexed by level: level 5 starts at 1000, and 30 exp plus 200 added
    // make 1230, past the 1200 of level 7. Adding only 10 makes 1040, still level 5 and below the
    // first row.
    expTable({0, 10, 100, 300, 600, 1000, 1100, 1200, 5000});
    // Level 5 to 7: the row of level 6 names option 501, which the item lacks.
    m_pPanel->setupExpGauge(200);
    EXPECT_TRUE(part("imageOptionRelease").isVisible());
    EXPECT_EQ(m_pPanel->getMarks().size(), 1U);
    // Nothing added hides it at once.
    m_pPanel->setupExpGauge(0);
    EXPECT_FALSE(part("imageOptionRelease").isVisible());
    EXPECT_TRUE(m_pPanel->getMarks().empty());
    // No row at or below the level reached: hidden.
    m_pPanel->setupExpGauge(10);
    EXPECT_FALSE(part("imageOptionRelease").isVisible());
}

TEST_F(FusionGrowBaseItemTest, ALayoutWithoutAPartMakesNoPanel)
{
    // Each round builds the layout with one of these parts left out, and create() has to answer
    // with null rather than a panel that lacks it.
    for (const char* part :
         {"groupGauge", "labelPoro", "BoardBackground", "imageOptionRelease", "groupNoticeArea"}) {
        SCOPED_TRACE(part);
        startFusion({{FusionGrowBaseItem::kLayoutFile, fusiontest::growBaseItem(fusiontest::Layout(part))}});
        EXPECT_FALSE(FusionGrowBaseItem::create(m_pRoot.get()));
    }
}

} // namespace
