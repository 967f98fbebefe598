/*
 * Checks the filter and sort buttons that share one drop-down list. SetUp loads the page with the
 * buttons and creates the list; bind() then joins both to a workbench through a
 * DropDownListLayout. Tests call the tap handlers directly, read the entries put into the list and
 * run an entry's callback to make a choice, which ends up in the workbench's list. The entries
 * keep hold of the layout, so it must be unbound from the workbench before it can go away.
 */
#include "SixthSensePageFixture.h"

#include "sixth_sense/FilterFunction.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SortFunction.h"
#include "sixth_sense/ui/layout/DropDownListLayout.h"
#include "sixth_sense/ui/layout/DropDownListLayoutImpl.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::DropDownListLayout;
using jqv::sixth_sense::List;

constexpr const char* kSettingFile = "gui/sixth_sense/test_list_setting.lua";

std::string settingLayout()
{
    using namespace equipmenttest;
    // The names matter, since bind() looks up the group by "list_setting" and the layout finds its
    // buttons inside it.
    return layout(root({group("list_setting", {button("button_filter"), button("button_sort"),
                                               sixthsensepage::sized("button_sort_change", 60, 60)})},
                       720, 200));
}

// A filter whose name has no label.
class NamelessFilter final : public jqv::sixth_sense::FilterFunction {
public:
    NamelessFilter() : FilterFunction("rare_only") {}
    bool operator()(const jqv::sixth_sense::ListItem& /*item*/) const override { return true; }
};

class DropDownListLayoutTest : public sixthsensepage::SixthSensePageFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(kSettingFile, settingLayout());
        startPages(package);
        m_pView =
            jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(kSettingFile));
        ASSERT_NE(m_pView, nullptr);
        m_pRoot->addChildComponent(m_pView.get());
        // The buttons of this page come without a label. Each needs one, because buttonText()
        // reads the text from the normal label without a null check.
        for (const char* pName : {"button_filter", "button_sort"}) {
            m_pView->findChildComponentByName<jqv::gui::Button>(pName)->setNormalLabel(
                jqv::gui::LabelTTF::create("", "", 20));
        }
        m_pList = jqv::cc_make_shared(
            jqv::gui::DropDownList::create(jqv::sixth_sense::SelectItemPageLayout::kDropDownLayoutFile));
        ASSERT_NE(m_pList, nullptr);
        m_pRoot->addChildComponent(m_pList.get());
        log().captureEverySeverity();
    }

    // The order matters: unbinding drops the entries whose callbacks hold the layout, then the
    // layout is released, and last the components leave the scene. Each pointer is tested because
    // SetUp can stop early.
    ~DropDownListLayoutTest() override
    {
        if (m_pLayout) {
            m_pLayout->setWorkbench(nullptr);
        }
        m_pLayout = nullptr;
        if (m_pList) {
            m_pList->removeFromParent();
        }
        if (m_pView) {
            m_pView->removeFromParent();
        }
    }

    // The layout gets plain pointers to the list and the group, so m_pList and m_pView must stay
    // alive while it is bound. The returned reference holds until the next bind() or until
    // m_pLayout is cleared.
    DropDownListLayout& bind(const std::shared_ptr<jqv::sixth_sense::Workbench>& pWorkbench)
    {
        m_pLayout = DropDownListLayout::create(
            pWorkbench, m_pList.get(), m_pView->findChildComponentByName<jqv::gui::Group>("list_setting"));
        return *m_pLayout;
    }

    std::vector<std::string> shownEntries() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : m_pList->getEntries()) {
            texts.push_back(entry.text);
        }
        return texts;
    }

    // Runs the callback of the first entry with this text, as a tap on it would. It returns
    // straight after the call, so the loop does not go on over entries that the choice may have
    // changed. An unknown text fails the test.
    void choose(const std::string& text)
    {
        for (const auto& entry : m_pList->getEntries()) {
            if (entry.text == text) {
                entry.callback(text);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text;
    }

    static std::string buttonText(jqv::gui::Button* pButton) { return pButton->getNormalLabel()->getText(); }

    std::shared_ptr<jqv::gui::Component> m_pView;
    std::shared_ptr<jqv::gui::DropDownList> m_pList;
    engine::RefPtr<DropDownListLayout> m_pLayout;
};

TEST_F(DropDownListLayoutTest, TheButtonsShowTheSelectedTextsOfTheListsFilterAndSort)
{
    const auto pWorkbench = makeWorkbench();
    DropDownListLayout& layout = bind(pWorkbench);
    ASSERT_NE(layout.getSortChangeButton(), nullptr);
    layout.refresh();
    // A button's text is separate from the entry's text in the list: the same choice reads "Level
    // (low)" on the button and "Level up" among the entries.
    EXPECT_EQ(buttonText(layout.getFilterButton()), "All shown");
    EXPECT_EQ(buttonText(layout.getSortButton()), "Level (low)");
    EXPECT_FALSE(layout.getSortChangeButton()->isSelected());

    // These changes go to the list directly and not through the layout, so refresh() has to read
    // the filter, the sort and the mode again.
    pWorkbench->getList()->setSortMode(List::Mode::Greater);
    pWorkbench->getList()->setFilter(std::make_shared<NamelessFilter>());
    layout.refresh();
    // The settings have no label for this filter, so its plain name is shown.
    EXPECT_EQ(buttonText(layout.getFilterButton()), "rare_only");
    EXPECT_EQ(buttonText(layout.getSortButton()), "Level (high)");
    EXPECT_TRUE(layout.getSortChangeButton()->isSelected());
}

TEST_F(DropDownListLayoutTest, TheSortListShowsTheEntriesOfTheDirectionAndAChoiceKeepsTheDirection)
{
    const auto pWorkbench = makeWorkbench();
    DropDownListLayout& layout = bind(pWorkbench);
    // The handlers are called without a sender or an event, so they must work with null for both.
    layout.onTapSortButton(nullptr, nullptr);
    EXPECT_TRUE(m_pList->isVisible());
    EXPECT_EQ(shownEntries(), (std::vector<std::string>{"Level up", "Old first"}));
    EXPECT_EQ(m_pList->getFocusText(), std::optional<std::string>("Level up"));
    // Choosing an entry replaces the sort but leaves the direction as it was, which is Less here.
    choose("Old first");
    EXPECT_EQ(pWorkbench->getList()->getSort()->getName(), "created_time");
    EXPECT_EQ(pWorkbench->getList()->getSortMode(), List::Mode::Less);

    // Calling the handler does not flip the toggle as a real tap would, so the test sets its state
    // first. Selected stands for Greater, and the entries opened next are those of that direction.
    layout.getSortChangeButton()->setSelected(true);
    layout.onTapSortChangeButton(nullptr, nullptr);
    EXPECT_EQ(pWorkbench->getList()->getSortMode(), List::Mode::Greater);
    layout.onTapSortButton(nullptr, nullptr);
    EXPECT_EQ(shownEntries(), (std::vector<std::string>{"Level down", "New first"}));
    choose("Level down");
    EXPECT_EQ(pWorkbench->getList()->getSort()->getName(), "level");
    EXPECT_EQ(pWorkbench->getList()->getSortMode(), List::Mode::Greater);
}

TEST_F(DropDownListLayoutTest, AFilterChoiceSetsTheBuiltFilterAndTheNextOpeningFocusesIt)
{
    const auto pWorkbench = makeWorkbench();
    DropDownListLayout& layout = bind(pWorkbench);
    layout.onTapFilterButton(nullptr, nullptr);
    EXPECT_EQ(shownEntries(), (std::vector<std::string>{"All", "Equipable"}));
    choose("Equipable");
    EXPECT_EQ(pWorkbench->getList()->getFilter()->getName(), "equipable");
    // The second opening builds the entries anew and finds the focus from the filter now set in
    // the list.
    layout.onTapFilterButton(nullptr, nullptr);
    EXPECT_EQ(m_pList->getFocusText(), std::optional<std::string>("Equipable"));
}

TEST_F(DropDownListLayoutTest, TapsBeforeTheListArrivesDoNothing)
{
    // Made here and not by makeWorkbench(), and with no frames run afterwards, so that the list is
    // still null while the buttons are tapped.
    auto pWorkbench = jqv::sixth_sense::Workbench::create(
        nullptr, 0, jqv::sixth_sense::EquippedRegion::Default, jqv::sixth_sense::getSharedItemContainer(),
        jqv::sixth_sense::getSharedSrcCache(), jqv::sixth_sense::getSharedGroupList(),
        jqv::sixth_sense::getSharedHandBonusTable(), "");
    ASSERT_EQ(pWorkbench->getList(), nullptr);
    DropDownListLayout& layout = bind(pWorkbench);
    layout.onTapFilterButton(nullptr, nullptr);
    layout.onTapSortButton(nullptr, nullptr);
    layout.onTapSortChangeButton(nullptr, nullptr);
    layout.refresh();
    EXPECT_TRUE(m_pList->getEntries().empty());
    // Having no list yet is an ordinary state for the layout, so the taps must leave no message
    // either.
    EXPECT_FALSE(log().contains("Workbench has no list yet."));
}

TEST_F(DropDownListLayoutTest, UnbindingDropsTheEntriesAndTheirHoldOnTheLayout)
{
    DropDownListLayout& layout = bind(makeWorkbench());
    layout.onTapFilterButton(nullptr, nullptr);
    ASSERT_FALSE(m_pList->getEntries().empty());
    // Clearing the entries also frees the references their callbacks hold on the layout, which
    // would otherwise outlive the binding.
    layout.setWorkbench(nullptr);
    EXPECT_TRUE(m_pList->getEntries().empty());
    EXPECT_FALSE(m_pList->isVisible());
    // A tap without a workbench has nothing to list and must not open the drop-down again.
    layout.onTapFilterButton(nullptr, nullptr);
    EXPECT_TRUE(m_pList->getEntries().empty());
}

} // namespace
