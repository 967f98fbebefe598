/*
 * Checks the panel that previews the result of an extension, fed with a base item and a list of
 * estimations. The helper expected() builds an estimation from a protocol record, show() creates
 * the panel and its base, and the tests then call setupItemInfo() and read labels, marks and
 * pictures back from the layout by name. Text and background tests reuse one panel over several
 * calls, so what an earlier call left behind is part of what they check. The last test goes the
 * other way and expects creation to fail when the layout lacks a part.
 */
#include "../FusionFixture.h"

#include "gui/Label.h"
#include "item/NetworkClient.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_fusion/FusionEstimation.h"
#include "item_fusion/extend/FusionExtendSampleItem.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionExtendSampleItem;

// An expected item as the estimate answer carries it.
jqv::FusionEstimation expected(int rarity, unsigned level, unsigned cap, bool withCore)
{
    // The level travels in iPrefix, not in a field named after it: expected(4, 1, 40, false) gives
    // rarity 4, level 1 and level cap 40, which the panel shows as "to Lv 1" and "40".
    GmClProto::fusion_estimation record;
    record.item.uid = jqv::toProtocolItemUID(1);
    record.item.id = 101;
    record.item.iCategory = 101;
    record.item.iRarelity = rarity;
    record.item.iPrefix = static_cast<int>(level);
    record.item.level_cap = cap;
    record.item.exp = 10;
    record.item.required_exp_to_level = 40;
    if (withCore) {
        record.item.arrCoreDetail.add(GmClProto::t_AttachCoreDetail(901, "Core", 1, 1, 0.0F, 0.0F));
    }
    return jqv::FusionEstimation(record);
}

class FusionExtendSampleItemTest : public FusionFixture {
protected:
    // A derived destructor body runs before the fixture's own destructor, so the panel is released
    // and two more frames run while the harness and the root still exist.
    ~FusionExtendSampleItemTest() override
    {
        m_pPanel.reset();
        harness().step(2);
    }

    void show()
    {
        startFusion();
        m_pPanel = FusionExtendSampleItem::create(m_pRoot.get());
        ASSERT_TRUE(m_pPanel);
        // The base shares uid 1 and id 101 with the items from expected(). Its rarity 3 and level
        // cap 30 are the values the marks are compared against.
        m_pBase = fusiontest::ownedItem(1, 101, 3);
        m_pBase->level = 30;
        m_pBase->levelCap = 30;
    }

    std::string text(const std::string& name) const
    {
        return m_pPanel->getLayout()->findChildComponentByName<jqv::gui::Label>(name)->getText();
    }

    bool shown(const std::string& name) const
    {
        return m_pPanel->getLayout()->findChildComponentByName(name)->isVisible();
    }

    engine::RefPtr<FusionExtendSampleItem> m_pPanel;
    std::shared_ptr<jqv::ItemOne> m_pBase;
};

TEST_F(FusionExtendSampleItemTest, TheMarksTellWhatTheExpectedItemDiffersIn)
{
    show();
    struct Case {
        const char* what;
        int rarity;
        unsigned cap;
        bool core;
        bool baseHasCore;
        bool rarityUp;
        bool capUp;
        bool power;
    };
    // Against the base of rarity 3 and cap 30, the first row raises only the cap (40 over 30) and
    // the second only the rarity (4 over 3) while adding a core. In the third both sides have a
    // core, so nothing is gained and the power mark stays hidden.
    const Case cases[] = {
        {"only the level cap", 3, 40, false, false, false, true, false},
        {"rarity and cores", 4, 30, true, false, true, false, true},
        {"a base with cores", 3, 30, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One base serves all the rows, so a core given to it by one row must not reach the next.
        m_pBase->coreDetails.clear();
        if (c.baseHasCore) {
            m_pBase->coreDetails.push_back(jqv::CoreDetail());
        }
        m_pPanel->setupItemInfo(*m_pBase, {expected(c.rarity, 1, c.cap, c.core)});
        EXPECT_EQ(shown("imageRarityRankUp"), c.rarityUp);
        EXPECT_EQ(shown("imageLvCapUp"), c.capUp);
        EXPECT_EQ(shown("imagePowerRelease"), c.power);
    }
}

TEST_F(FusionExtendSampleItemTest, TheLevelTextsComeFromTheBaseAndTheExpectedItem)
{
    show();
    // Only the first estimation counts: the second one's rarity 9, level 7 and cap 90 must appear
    // nowhere below.
    m_pPanel->setupItemInfo(*m_pBase, {expected(4, 1, 40, false), expected(9, 7, 90, false)});
    EXPECT_EQ(text("labelBeforeLevel"), "Lv 30 / 30");
    EXPECT_EQ(text("labelAfterLebel"), "to Lv 1");
    EXPECT_EQ(text("labelAfterLebelCap"), "40");
    ASSERT_TRUE(m_pPanel->getIcon());
    EXPECT_EQ(m_pPanel->getExpectedItem()->getRarity(), 4);
    EXPECT_EQ(m_pPanel->getGauge()->getAddedExp(), 0);
    EXPECT_FALSE(m_pPanel->getIcon()->getTouchButton()->isTouchEnabled());
    EXPECT_EQ(pictureOf(*m_pPanel->getLayout(), "BoardBackground"), "gui/fusion/gousei02_baseSR.png");

    // Rarities 0 and 1 share a background; 10 or more keeps the previous one.
    m_pPanel->setupItemInfo(*m_pBase, {expected(0, 1, 40, false)});
    EXPECT_EQ(pictureOf(*m_pPanel->getLayout(), "BoardBackground"), "gui/fusion/gousei02_baseN.png");
    m_pPanel->setupItemInfo(*m_pBase, {expected(1, 1, 40, false)});
    EXPECT_EQ(pictureOf(*m_pPanel->getLayout(), "BoardBackground"), "gui/fusion/gousei02_baseN.png");
    m_pPanel->setupItemInfo(*m_pBase, {expected(10, 1, 40, false)});
    EXPECT_EQ(pictureOf(*m_pPanel->getLayout(), "BoardBackground"), "gui/fusion/gousei02_baseN.png");

    // No estimation leaves the panel as it was.
    m_pPanel->setupItemInfo(*m_pBase, {});
    EXPECT_EQ(m_pPanel->getExpectedItem()->getRarity(), 10);
    EXPECT_EQ(text("labelAfterLebelCap"), "40");
}

// The level texts come from a downloaded table: a format that is not the integers asked for is
// shown as it is and logged once.
TEST_F(FusionExtendSampleItemTest, ALevelTextWithOtherConversionsIsShownUnformatted)
{
    // If the text to replace is not there, find() returns npos and std::string::replace() throws,
    // so a changed fixture text stops the test instead of letting it pass on an unmodified format.
    const auto replace = [this](const std::string& from, const std::string& to) {
        m_fusionTexts.replace(m_fusionTexts.find(from), from.size(), to);
    };
    // Both edits come before show(), which starts the fusion setup. The first format asks for a
    // string and a pointer in place of two integers; the second asks for two integers where the
    // normal text takes one.
    replace("Lv %d / %d", "Lv %s %n");
    replace("to Lv %d", "to Lv %d %d");
    show();
    // Two calls with different levels are needed: the count of 1 below then proves that the
    // message is logged once per text key, not once per call.
    m_pPanel->setupItemInfo(*m_pBase, {expected(4, 1, 40, false)});
    m_pPanel->setupItemInfo(*m_pBase, {expected(4, 2, 40, false)});
    EXPECT_EQ(text("labelBeforeLevel"), "Lv %s %n");
    EXPECT_EQ(text("labelAfterLebel"), "to Lv %d %d");
    const std::vector<std::string> lines = log().lines();
    for (const char* key : {"fusion_extend.confirm.beforeLevel", "fusion_extend.confirm.afterLevel"}) {
        const std::string line = std::string("the text ") + key + " is not a level format";
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [&line](const std::string& seen) { return seen.find(line) != std::string::npos; }),
            1)
            << key;
    }
}

TEST_F(FusionExtendSampleItemTest, ALayoutWithoutAPartMakesNoSample)
{
    // For each name the setup is started again with a layout built for that part, and create()
    // must return null rather than a partly wired panel.
    for (const char* part :
         {"groupEquipmentIcon", "groupGauge", "labelAfterLebel", "btnTouch", "imageCtegoryIcon"}) {
        SCOPED_TRACE(part);
        startFusion(
            {{FusionExtendSampleItem::kLayoutFile, fusiontest::sampleItem(fusiontest::Layout(part))}});
        EXPECT_FALSE(FusionExtendSampleItem::create(m_pRoot.get()));
    }
}

} // namespace
