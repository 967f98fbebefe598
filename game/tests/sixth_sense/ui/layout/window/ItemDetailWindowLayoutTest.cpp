/*
 * Drives the window that shows one list entry in detail, and checks which buttons and texts it
 * shows and what it answers. The fixture equips id 8, so an entry with that id offers detaching,
 * while another that fits offers a change. open() reuses a single window, which must therefore be
 * refreshed completely for each entry. Tapping detach changes the workbench at once, but the
 * result with its detach and change flags comes only after the pop-down, so the tests run frames
 * before they read it.
 */
#include "../SixthSensePageFixture.h"

#include "sixth_sense/ItemSet.h"
#include "sixth_sense/ui/layout/AbilityViewLayout.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using jqv::sixth_sense::ItemDetailWindowLayout;
using jqv::sixth_sense::ListItem;
using sixthsenseview::entry;
using sixthsenseview::shared;

// The entry of the set 8 at level 4 whose item has one skill of the id.
ListItem entryWithSkill(int skillId)
{
    // The level is set on the set itself, apart from the record that is visited further down.
    auto pSet = std::make_shared<jqv::sixth_sense::ItemSet>(8);
    pSet->setLevel(4);
    GmClProto::sixth_sense_status_t record = sixthsensetest::status(80, 8, "Blade");
    record.iRarelity = 3;
    record.element.value = sixthsensetest::elementCode(4);
    GmClProto::sixth_sense_skill_t skill;
    // The name is filled in even when the id is 0, so a missing label can only be due to the id.
    skill.skill.skill_id = skillId;
    skill.skill.strName = "Hidden";
    record.skills.add(skill);
    GmClProto::sixth_sense_status_list list;
    list.add(record);
    // The set takes its record from a list, so the single one is wrapped first. The item is then
    // joined with a source that names the same id 80 as the record.
    pSet->visit(list);
    ListItem item(pSet);
    item.join(jqv::sixth_sense::makeSrcItem(sixthsensetest::source(8, {{80, 3, 4, true}})), shared(3, 4));
    return item;
}

class ItemDetailWindowLayoutTest : public sixthsensepage::SixthSensePageFixture {
protected:
    // Called by each test, since the missing parts differ. It returns void because the ASSERT
    // below needs that; a failure there leaves only this method, and the test itself goes on.
    void start(const std::set<std::string>& missing = {})
    {
        resourcetest::StorageContents package;
        if (!missing.empty()) {
            m_ownLayouts.insert(ItemDetailWindowLayout::kLayoutFile);
            package.file(ItemDetailWindowLayout::kLayoutFile, sixthsensepage::detailLayout(missing));
        }
        startPages(package);
        // The container gets set 8 at level 4 before the workbench is made and told to equip it.
        jqv::sixth_sense::getItemContainer().touch(8, 4, 0, 0)->visit({});
        m_pWorkbench = makeWorkbench();
        // The list without sources holds nothing equipable: the equipped id is set after it came.
        m_pWorkbench->setEquippedSixthSense(8);
        ASSERT_EQ(m_pWorkbench->getEquippedSixthSense(), 8U);
        log().captureEverySeverity();
    }

    std::shared_ptr<ItemDetailWindowLayout>
    open(const std::shared_ptr<jqv::sixth_sense::Workbench>& pWorkbench, const ListItem& item)
    {
        ItemDetailWindowLayout::createOrOpen(
            {pWorkbench, item,
             [this](const ItemDetailWindowLayout::Result& result) { m_results.push_back(result); }});
        frames(1);
        return jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    }

    // The event lives on the stack and is gone after the call, so the window must handle the key
    // before it returns.
    void press(ItemDetailWindowLayout& window, jqv::KeypadEventDispatcher::Key key)
    {
        jqv::KeypadEventDispatcher::EventInfo info{key};
        window.onKeypadClicked(&info);
    }

    std::shared_ptr<jqv::sixth_sense::Workbench> m_pWorkbench;
    // Keeps whole results instead of codes, because the ways out differ in their detach and change
    // flags.
    std::vector<ItemDetailWindowLayout::Result> m_results;
};

// The inputs of one opening, followed by the visibility of the two buttons and of the status, and
// the height that results.
struct ButtonCase {
    const char* name;
    jqv::sixth_sense::ID id;
    jqv::sixth_sense::Rarity rarity;
    jqv::sixth_sense::Element element;
    bool withWorkbench;
    bool detach;
    bool change;
    bool status;
    float height;
};

TEST_F(ItemDetailWindowLayoutTest, TheButtonsStatusAndSizeFollowTheEquipStateAndTheWorkbench)
{
    start();
    // With rarity 3 and element 4 the equipped id 8 offers detach and id 9 offers change. Rarity 5
    // or element 6 hides both buttons and the status, and the height falls from 900 to 500.
    // Without a workbench there is nothing to equip on, so the buttons go but the status stays.
    const std::vector<ButtonCase> cases = {
        {"equipped", 8, 3, 4, true, true, false, true, 900.0f},
        {"another equipable", 9, 3, 4, true, false, true, true, 900.0f},
        {"other rarity", 9, 5, 4, true, false, false, false, 500.0f},
        {"other element", 9, 3, 6, true, false, false, false, 500.0f},
        {"no workbench", 8, 3, 4, false, false, false, true, 900.0f},
    };
    for (const ButtonCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ListItem item = entry(row.id, 4, shared(row.rarity, row.element));
        // The rows share one window, so each also checks that nothing is left from the row before:
        // the height, for example, has to return from 500 to 900.
        const auto pWindow = open(row.withWorkbench ? m_pWorkbench : nullptr, item);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->getDetachButton()->isVisible(), row.detach);
        EXPECT_EQ(pWindow->getChangeButton()->isVisible(), row.change);
        EXPECT_EQ(pWindow->getStatusGroup()->isVisible(), row.status);
        EXPECT_FLOAT_EQ(pWindow->getAllLayoutGroup()->getContentSize().height, row.height);
        EXPECT_EQ(pWindow->getItemNameLabel()->getText(), "Sense " + std::to_string(row.id));
    }
    EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), 1U);
}

TEST_F(ItemDetailWindowLayoutTest, EachWayOutAnswersOnceAfterThePopDown)
{
    start();
    const auto pWindow = open(m_pWorkbench, entry(8, 4, shared(3, 4)));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(log().contains("Open sixth sense ItemDetailWindowLayout. id: 000_000_00008, name: Sense 8"));

    press(*pWindow, jqv::KeypadEventDispatcher::kKeyMenu);
    // Twice the 15 frames that a real closing needs below, so an answer to the menu key would have
    // arrived.
    frames(30);
    EXPECT_TRUE(m_results.empty());

    pWindow->onTapDetach(nullptr, nullptr);
    // The workbench is already changed before a frame has run; the callback follows only when the
    // pop-down ends.
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 0U);
    frames(5);
    EXPECT_TRUE(m_results.empty());
    frames(10);
    ASSERT_EQ(m_results.size(), 1U);
    EXPECT_TRUE(m_results[0].detach);
    EXPECT_FALSE(m_results[0].change);
    EXPECT_EQ(pWindow->getParameter().workbench, nullptr);
    // The window lets go of the workbench but stays on the stack, which is why the next open()
    // returns the same one.
    EXPECT_TRUE(jqv::gui::WindowManager::isOnStack(pWindow));

    const auto pAgain = open(m_pWorkbench, entry(9, 4, shared(3, 4)));
    EXPECT_EQ(pAgain, pWindow);
    pAgain->onTapChange(nullptr, nullptr);
    frames(15);
    ASSERT_EQ(m_results.size(), 2U);
    EXPECT_FALSE(m_results[1].detach);
    EXPECT_TRUE(m_results[1].change);

    // Back key and back button each add a result with neither flag set. They follow the detach and
    // the change, so they stand at indexes 2 and 3.
    press(*open(m_pWorkbench, entry(9, 4, shared(3, 4))), jqv::KeypadEventDispatcher::kKeyBack);
    frames(15);
    open(m_pWorkbench, entry(9, 4, shared(3, 4)))->onTapBack(nullptr, nullptr);
    frames(15);
    ASSERT_EQ(m_results.size(), 4U);
    for (std::size_t index : {2U, 3U}) {
        EXPECT_FALSE(m_results[index].detach || m_results[index].change);
    }
    EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), 1U);
}

TEST_F(ItemDetailWindowLayoutTest, SkillNamesLeaveOutIdZeroButTheDetailButtonStaysForAnyList)
{
    start();
    const auto pWindow = open(m_pWorkbench, entry(8, 4, shared(3, 4)));
    const auto* pNames = pWindow->getSkillNamesGroup()->getChildComponents();
    ASSERT_TRUE(pNames && pNames->size() == 1U);
    auto* pName = dynamic_cast<jqv::gui::LabelTTF*>(pNames->front().get());
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->getText(), "Flame");
    EXPECT_FLOAT_EQ(pName->getFontSize(), 28.0f);
    EXPECT_EQ(pName->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    // The text colour has an alpha part and the reference colour has not, so just red, green and
    // blue are compared.
    const engine::Color4B& fill = pName->getTextLabel()->getTextColor();
    EXPECT_EQ(engine::Color3B(fill.r, fill.g, fill.b), jqv::EquipmentDetailWindow::s_normalTextColor);
    EXPECT_TRUE(pWindow->getSkillDetailButton()->isEnabled());

    open(m_pWorkbench, entryWithSkill(0));
    // The children are fetched again, because the window has been refreshed since. Null and an
    // empty container both mean that no name is shown.
    const auto* pNone = pWindow->getSkillNamesGroup()->getChildComponents();
    EXPECT_TRUE(!pNone || pNone->empty());
    // The button goes by whether there are skills at all, not by the names shown: the list still
    // has its entry of id 0.
    EXPECT_TRUE(pWindow->getSkillDetailButton()->isEnabled());

    // An entry without a set has no skill list, and here the button is disabled. pWindow is still
    // the window on show, since open() reuses it.
    open(m_pWorkbench, ListItem());
    EXPECT_FALSE(pWindow->getSkillDetailButton()->isEnabled());
}

TEST_F(ItemDetailWindowLayoutTest, ALayoutWithoutADetachButtonLogsAndStillAnswers)
{
    start({"button_detach"});
    // Id 9 is not the equipped one, so the change button is due, and the missing detach button
    // must not stop the rest from being set up.
    const auto pWindow = open(m_pWorkbench, entry(9, 4, shared(3, 4)));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getDetachButton(), nullptr);
    EXPECT_TRUE(log().contains("target is NULL, could not be added"));
    EXPECT_TRUE(pWindow->getChangeButton()->isVisible());
    pWindow->onTapChange(nullptr, nullptr);
    frames(15);
    ASSERT_EQ(m_results.size(), 1U);
    EXPECT_TRUE(m_results[0].change);
}

} // namespace
