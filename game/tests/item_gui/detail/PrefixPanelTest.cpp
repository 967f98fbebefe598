/*
 * Checks which option text and which release or seal button the prefix panel shows for an item's
 * level, cores, rarity and level cap. Tests fill in the item, and where needed the rarity table,
 * and then call show() and read the panel from the returned window. Unlike fixtures that start the
 * detail setup in their constructor, this one leaves startDetail to the tests, because some need
 * another layout or other texts. Rarity data is parsed into a static table, so it has to be in
 * place before show().
 */
#include "item_gui/detail/PrefixPanel.h"

#include "DetailPanelFixture.h"

#include "gui/Button.h"
#include "gui/Label.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// The level doubles as the item id, so entries with different levels also have different ids.
PotentialPower power(std::uint32_t level)
{
    PotentialPower entry;
    entry.level = level;
    entry.itemID = MultiID(level);
    return entry;
}

CoreDetail core()
{
    CoreDetail detail;
    detail.name = "fire";
    return detail;
}

class PrefixPanelTest : public detailtest::DetailPanelFixture {
protected:
    // Level 20 is the pivot for the tables below: a release level of 10 is already passed, and 25
    // or 30 is still ahead.
    PrefixPanelTest() { m_pItem->level = 20; }

    std::shared_ptr<ItemOne> m_pItem = equipmenttest::item(1, 101, 1002003, 2);
};

TEST_F(PrefixPanelTest, TheReleaseLevelTextFollowsTheOptionTable)
{
    startDetail();
    struct Case {
        const char* name;
        std::vector<std::uint32_t> table;
        bool withCore;
        const char* text;
        bool nearRelease;
    };
    // At level 20 and without a core, the text names the first entry, which counts as near once it
    // is passed: 10 is near, 25 is not. With a core, it names the first level above 20, so {10,
    // 30} gives 30. For {5, 10} no such level exists, and a single core is enough to get the
    // closing text although the table has two entries.
    const Case cases[] = {
        {"an opened slot without a core", {10, 30}, false, "Opens at Lv 10", true},
        {"a core, next slot ahead", {10, 30}, true, "Opens at Lv 30", false},
        {"nothing opened yet", {25, 30}, false, "Opens at Lv 25", false},
        {"every slot passed with a core", {5, 10}, true, "No more options", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one item, so entries from the case before must go first; otherwise its
        // levels would mix with the new ones.
        m_pItem->src->potentialPowerTable.clear();
        for (const std::uint32_t level : c.table) {
            m_pItem->src->potentialPowerTable.push_back(power(level));
        }
        m_pItem->coreDetails = c.withCore ? std::vector<CoreDetail>{core()} : std::vector<CoreDetail>{};
        const std::shared_ptr<EquipmentDetailWindow> pWindow =
            show(m_pItem, nullptr, EquipmentDetailWindow::kViewMode_Single);
        PrefixPanel& panel = *pWindow->getPrefixPanel();
        EXPECT_EQ(panel.getBeforeInfo().releaseLevelText, c.text);
        EXPECT_EQ(panel.getBeforeInfo().isNearRelease, c.nearRelease);
        EXPECT_TRUE(panel.getReleaseLevelLabel()->isVisible());
        EXPECT_EQ(panel.getReleaseLevelLabel()->getText(), c.text);
        EXPECT_TRUE(panel.m_isShown);
    }
}

TEST_F(PrefixPanelTest, ARarityWhoseOptionsReleaseLaterSaysSoAboveLevelCap1)
{
    startDetail();
    std::string error;
    ItemRarityInfoTable::parse(json11::Json::parse(
        R"({"version_1": [{"id": 3, "name": "R3", "sort_priority": 1, "level_cap_release": false,
            "option_release": true, "sixth_sense_rarity": 0, "icon": {"frame_image": "frame/3.png"},
            "record": {"background_image": "b.png", "parts_image": "p.png"}}]})",
        error));
    // The last argument matches id 3 in the table parsed above, which links this item to a rarity
    // with option_release set.
    auto pRare = equipmenttest::item(2, 101, 1002004, 3);
    // Level cap 2 is above 1, so the panel shows with the release text; at cap 1 the whole panel
    // is hidden and its text is empty. The higher cap goes first, so the second round also proves
    // that the earlier text is cleared.
    for (const auto& [levelCap, future] : {std::make_pair(2U, true), std::make_pair(1U, false)}) {
        SCOPED_TRACE(levelCap);
        pRare->levelCap = levelCap;
        const std::shared_ptr<EquipmentDetailWindow> pWindow =
            show(pRare, nullptr, EquipmentDetailWindow::kViewMode_Single);
        const PrefixPanel& panel = *pWindow->getPrefixPanel();
        EXPECT_EQ(panel.getRoot()->isVisible(), future);
        EXPECT_EQ(panel.getReleaseLevelLabel()->getText(), future ? "Opens on release" : "");
    }
}

TEST_F(PrefixPanelTest, ANearReleaseShowsTheReleaseButtonOnlyWhenTheOpenerAllowsIt)
{
    startDetail();
    // One entry at 10 against item level 20 makes the release near, as in the first case of the
    // option table test.
    m_pItem->src->potentialPowerTable = {power(10)};
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        const std::shared_ptr<EquipmentDetailWindow> pWindow =
            show(m_pItem, nullptr, EquipmentDetailWindow::kViewMode_Single, allowed);
        PrefixPanel& panel = *pWindow->getPrefixPanel();
        // The button and the before frame take turns: when the opener allows the release, the
        // button replaces the frame, and otherwise the frame stays.
        EXPECT_EQ(panel.getReleaseButton()->isVisible(), allowed);
        EXPECT_EQ(panel.getBeforeInfo().frame->isVisible(), !allowed);
        EXPECT_FALSE(panel.getReleaseSealButton()->isVisible());
    }
}

TEST_F(PrefixPanelTest, InAComparisonAnUnknownCoreNameShowsAsTheEmptyCoreName)
{
    startDetail();
    auto pOther = equipmenttest::item(2, 101, 1002004, 2);
    pOther->coreDetails = {core()};
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pItem, pOther, EquipmentDetailWindow::kViewMode_Compare);
    PrefixPanel& panel = *pWindow->getPrefixPanel();
    EXPECT_TRUE(panel.m_isShown);
    EXPECT_TRUE(panel.m_isCompare);
    // The panel must not let the text for an unknown core through on either side, and the label
    // inside the before frame has to agree with the stored name.
    EXPECT_NE(panel.getBeforeInfo().prefixName, "Unknown core");
    EXPECT_NE(panel.getAfterInfo().prefixName, "Unknown core");
    EXPECT_FALSE(panel.getReleaseLevelLabel()->isVisible());
    const auto* pName = panel.getBeforeInfo().frame->findChildComponentByName<gui::Label>("PrefixName");
    EXPECT_EQ(pName->getText(), panel.getBeforeInfo().prefixName);
}

TEST_F(PrefixPanelTest, AReleaseLevelTextOfAnotherConversionIsShownUnfilledAndLogged)
{
    std::string texts = detailtest::kTexts;
    const std::string from = "Opens at Lv %d";
    // If the searched text were absent, find would return npos and replace would throw, so a
    // change to that line in the shared texts makes this test fail at once instead of passing
    // without testing anything.
    texts.replace(texts.find(from), from.size(), "Opens at %s");
    // The texts come last among the parameters, so the layouts before them have to be passed
    // explicitly.
    startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                detailtest::skillDetailRowLayout(), detailtest::costLayout(), texts);
    m_pItem->src->potentialPowerTable = {power(30)};
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pItem, nullptr, EquipmentDetailWindow::kViewMode_Single);
    // Handing an integer to a %s conversion is undefined behaviour in printf-style formatting, so
    // the panel has to notice the mismatch. The test expects no %s in the resulting text and a log
    // entry.
    EXPECT_EQ(pWindow->getPrefixPanel()->getBeforeInfo().releaseLevelText.find("%s"), std::string::npos);
    EXPECT_TRUE(log().contains("release level text is not an integer format"));
}

TEST_F(PrefixPanelTest, ASealLayoutOffersTheSealForAnEarlyEvolvedLevelCapReleaseItem)
{
    startDetail(detailtest::detailLayout(detailtest::Layout(), true));
    // The 4 selects the rarity parsed below, which has level_cap_release set. Together with
    // earlyEvolve and the seal layout, this puts the panel in seal mode, where the seal button
    // shows in place of the ordinary release button.
    auto pEvolved = equipmenttest::item(3, 101, 1002005, 4);
    pEvolved->earlyEvolve = true;
    std::string error;
    ItemRarityInfoTable::parse(json11::Json::parse(
        R"({"version_1": [{"id": 4, "name": "R4", "sort_priority": 1, "level_cap_release": true,
            "option_release": false, "sixth_sense_rarity": 0, "icon": {"frame_image": "frame/4.png"},
            "record": {"background_image": "b.png", "parts_image": "p.png"}}]})",
        error));
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(pEvolved, nullptr, EquipmentDetailWindow::kViewMode_Single, true);
    PrefixPanel& panel = *pWindow->getPrefixPanel();
    EXPECT_TRUE(panel.m_isSealMode);
    EXPECT_TRUE(panel.getReleaseSealButton()->isVisible());
    EXPECT_FALSE(panel.getReleaseButton()->isVisible());
}

} // namespace
} // namespace jqv
