/*
 * Checks the text lines that the skill and anti-buff panels build from an item's lists, and when
 * their sections, arrows and separators show. Tests fill the lists, call show() and pass a panel's
 * labels through shownTexts, which reduces them to what is visible. That filter matters because
 * labels survive from one show() to the next, so the label count alone does not tell how many
 * lines are on screen.
 */
#include "item_gui/detail/SkillPanel.h"

#include "DetailPanelFixture.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "item_gui/detail/AntiBuffPanel.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

SkillOne skill(std::uint32_t id, const std::string& name, std::int32_t level)
{
    SkillOne one;
    one.skillID = MultiID(id);
    one.name = name;
    one.level = level;
    return one;
}

// The texts of the visible labels, in order.
template <class Labels> std::vector<std::string> shownTexts(const Labels& labels)
{
    // Labels left over from a longer list are hidden but stay in the container, so their old texts
    // have to be skipped here.
    std::vector<std::string> texts;
    for (const auto& pLabel : labels) {
        if (pLabel->isVisible()) {
            texts.push_back(pLabel->getText());
        }
    }
    return texts;
}

class SkillPanelTest : public detailtest::DetailPanelFixture {
protected:
    SkillPanelTest() { startDetail(); }

    std::shared_ptr<ItemOne> m_pItem = equipmenttest::item(1, 101, 1002003, 2);
};

TEST_F(SkillPanelTest, EachSkillIsALineOfNameAndLevelAndSkillZeroIsLeftOut)
{
    // The three lists are joined in the order native, distributable, rewritable. Id 0 marks an
    // empty entry, so "Nothing" gives no line even though it has a name and a level.
    m_pItem->nativeSkills = {skill(1, "Slash", 3), skill(0, "Nothing", 1)};
    m_pItem->distributableSkills = {skill(2, "Guard", 1)};
    m_pItem->rewritableSkills = {skill(3, "Heal", 12)};
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pItem, nullptr, EquipmentDetailWindow::kViewMode_Single);
    SkillPanel& panel = *pWindow->getSkillPanel();
    EXPECT_EQ(shownTexts(panel.getBeforeInfo().labels),
              (std::vector<std::string>{"Slash  Lv.3", "Guard  Lv.1", "Heal  Lv.12"}));
    EXPECT_EQ(panel.getBeforeInfo().labels[0]->getFontSize(), 23.0F);
    EXPECT_EQ(detailtest::colorOf(*panel.getBeforeInfo().labels[0]),
              EquipmentDetailWindow::s_normalTextColor);
    EXPECT_TRUE(panel.getRoot()->isVisible());
    EXPECT_TRUE(panel.getSkillDetailButton()->isVisible());
    EXPECT_FALSE(pWindow->getLayout()->findChildComponentByName("SkillArrow")->isVisible());
}

TEST_F(SkillPanelTest, AnItemWithoutSkillsShowsTheEmptyTextAndTheLabelsAreReused)
{
    m_pItem->nativeSkills = {skill(1, "Slash", 3), skill(2, "Guard", 1)};
    std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pItem, nullptr, EquipmentDetailWindow::kViewMode_Single);
    // Remembers how many labels two skills needed. The next item needs only one line, for the
    // empty text, and the count must stay the same: spare labels are hidden, neither removed nor
    // added to.
    const std::size_t made = pWindow->getSkillPanel()->getBeforeInfo().labels.size();
    auto pPlain = equipmenttest::item(2, 101, 1002004, 2);
    auto pOther = equipmenttest::item(3, 101, 1002005, 2);
    pOther->nativeSkills = {skill(4, "Fire", 2)};
    pWindow = show(pPlain, pOther, EquipmentDetailWindow::kViewMode_Compare);
    SkillPanel& panel = *pWindow->getSkillPanel();
    EXPECT_EQ(shownTexts(panel.getBeforeInfo().labels), std::vector<std::string>{"none"});
    EXPECT_EQ(panel.getBeforeInfo().labels.size(), made);
    EXPECT_EQ(shownTexts(panel.getAfterInfo().labels), std::vector<std::string>{"Fire  Lv.2"});
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("SkillArrow")->isVisible());

    // In the comparison the item without skills kept its section and showed the empty text; on its
    // own, the section is hidden altogether, and the after side used a moment ago must be hidden
    // again.
    pWindow = show(pPlain, nullptr, EquipmentDetailWindow::kViewMode_Single);
    EXPECT_FALSE(pWindow->getSkillPanel()->getRoot()->isVisible());
    EXPECT_FALSE(pWindow->getSkillPanel()->getAfterInfo().nameFrame->isVisible());
}

TEST_F(SkillPanelTest, TheAntiBuffListShowsOneNameALineOrTheEmptyText)
{
    // The middle entry has a default-constructed id and is left out despite its name, so two lines
    // remain of three entries. The second item has no anti-buffs and gets the empty text.
    m_pItem->specificAntiBuffs = {{MultiID(7U), "Poison"}, {MultiID(), "Hidden"}, {MultiID(9U), "Sleep"}};
    auto pOther = equipmenttest::item(2, 101, 1002004, 2);
    const std::shared_ptr<EquipmentDetailWindow> pWindow =
        show(m_pItem, pOther, EquipmentDetailWindow::kViewMode_Compare);
    AntiBuffPanel& panel = *pWindow->getAntiBuffPanel();
    EXPECT_EQ(shownTexts(panel.getBeforeList().labels), (std::vector<std::string>{"Poison", "Sleep"}));
    EXPECT_EQ(shownTexts(panel.getAfterList().labels), std::vector<std::string>{"none"});
    EXPECT_TRUE(panel.getRoot()->isVisible());
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("AntiBuffArrow")->isVisible());
    // The separators follow the sections that show.
    EXPECT_TRUE(pWindow->getSeparatorMainAndPrefix()->isVisible());
    // Neither item was given any skills in this test, so no separator is expected between skills
    // and anti-buffs although the anti-buff section shows.
    EXPECT_FALSE(pWindow->getSeparatorSkillsAndAntiBuffs()->isVisible());
}

} // namespace
} // namespace jqv
