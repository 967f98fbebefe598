/*
 * Tests the window that shows the options and core skills of one or two items. Fixed calculators
 * supply the status numbers, and the test itself delivers the skill details that the window waits
 * for. The panel stays hidden until each awaited skill has been answered or fifteen seconds have
 * passed, then pops up with what is there. Opening goes through `createOrOpen()`, so later
 * openings refill the same window. Further suites cover the scroll bar's limit and layouts with a
 * part missing.
 */
#include "item_option/EquipmentPrefixDetailWindow.h"

#include "OptionWindowFixture.h"

#include "item_gui/detail/EquipmentPrefixSealWindow.h"

#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "item/ItemSkillDetailTable.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/text/TextLabel.h"
#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jqv {
namespace {

using PrefixDetailWindow = EquipmentPrefixDetailWindow;
using common::gmcl::BasicStatus;

// A calculator that returns a fixed status, so that tests read what the areas show of it.
class FixedCalculator : public ItemStatusCalculator {
public:
    explicit FixedCalculator(BasicStatus status) : m_status(status) {}
    BasicStatus calculate(const BasicStatus& /*baseStatus*/, const BasicStatus& /*status*/,
                          const CoreInfo& /*coreInfo*/, const common::gmcl::BasicStatusRatio& /*ratio*/,
                          const common::gmcl::PassiveSkillStatusEnhancement& /*enhancement*/,
                          item::category::ID /*category*/) const override
    {
        return m_status;
    }

private:
    BasicStatus m_status;
};

// The other fields keep their defaults; the first test relies on this when it expects "0" for the
// defense.
BasicStatus statusOf(std::int32_t attack, std::int32_t fire)
{
    BasicStatus status;
    status.attack = attack;
    status.fireAttack = fire;
    return status;
}

// Feeds an answer straight into the table's session, as if it had been received. With `success`
// false the record still carries its texts, but the skill record is expected to show an empty
// explanation.
void answerSkill(std::uint32_t id, const std::string& name, bool success = true)
{
    GmClProto::t_SkillDetail record;
    record.iSkillID = static_cast<int>(id);
    record.strName = name.c_str();
    record.strExplain = ("Explains " + name).c_str();
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, static_cast<int>(id), success, record);
}

// Gives one "name|level|explanation" text for each skill record directly in the group, in child
// order. Children of another type are skipped, and a group without a child list gives an empty
// result.
std::vector<std::string> recordNames(const EquipmentPrefixSkillArea& area, const gui::Group& group)
{
    std::vector<std::string> names;
    const gui::Component::ComponentList* pChildren = group.getChildComponents();
    // The conditional yields a copy of the list, which lives until the loop ends, so a null
    // pointer needs no branch of its own.
    for (const auto& pChild : pChildren ? *pChildren : gui::Component::ComponentList()) {
        if (const auto* pRecord = dynamic_cast<const EquipmentPrefixSkillRecord*>(pChild.get())) {
            names.push_back(pRecord->getSkillName()->getText() + "|" + pRecord->getSkillLevel()->getText() +
                            "|" + pRecord->getExplain()->getText());
        }
    }
    return names;
}

class EquipmentPrefixDetailWindowTest : public optiontest::OptionWindowFixture {
protected:
    EquipmentPrefixDetailWindowTest() { startOption(); }

    // Both items are measured by the same calculators: each value reads attack 120 and fire 30,
    // and each share attack 7 and fire -5. `settle()` lets the window reach the stack before it is
    // looked up.
    std::shared_ptr<PrefixDetailWindow> open(std::shared_ptr<ItemOne> pFirst,
                                             std::shared_ptr<ItemOne> pSecond, bool frontHud = true)
    {
        PrefixDetailWindow::Parameter param;
        param.first = EquipmentDetailWindow::ItemData(std::move(pFirst));
        param.second = EquipmentDetailWindow::ItemData(std::move(pSecond));
        param.valueCalculator = std::make_shared<FixedCalculator>(statusOf(120, 30));
        param.shareCalculator = std::make_shared<FixedCalculator>(statusOf(7, -5));
        param.showsFrontHud = frontHud;
        PrefixDetailWindow::createOrOpen(param);
        settle();
        return stacked<PrefixDetailWindow>();
    }

    // The cast is unchecked, so the layout has to make "Window" a nine-slice image.
    static gui::Image9Slice* panel(const PrefixDetailWindow& window)
    {
        return static_cast<gui::Image9Slice*>(window.getPart("Window"));
    }
};

TEST_F(EquipmentPrefixDetailWindowTest, SharesShowTheirSignInTheirColour)
{
    const std::shared_ptr<PrefixDetailWindow> pWindow = open(optiontest::optionItem(1, {"Blazing"}), nullptr);
    ASSERT_TRUE(pWindow);
    const EquipmentPrefixStatusArea& area = *pWindow->getComparison().getStatusArea(0);
    struct Case {
        const char* component;
        const char* value;
        const char* share;
        engine::Color3B colour;
    };
    // One row for each sign. A share of 7 becomes "+7" in the greater colour, -5 keeps its own
    // sign in the lesser colour, and 0 becomes a bare "-" in the normal colour, even though its
    // value still reads "0".
    const Case kCases[] = {
        {"Attack", "120", "+7", EquipmentDetailWindow::s_diffGreaterColor},
        {"Fire", "30", "-5", EquipmentDetailWindow::s_diffLessColor},
        {"Defense", "0", "-", EquipmentDetailWindow::s_normalTextColor},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.component);
        const EquipmentPrefixStatusArea::StatusComponent* pComponent = area.findComponent(c.component);
        ASSERT_NE(pComponent, nullptr);
        EXPECT_EQ(pComponent->getValue()->getText(), c.value);
        EXPECT_EQ(pComponent->getDiffValue()->getText(), c.share);
        // The constants have no alpha, so they are widened to an opaque colour to match the
        // label's.
        EXPECT_EQ(pComponent->getDiffValue()->getTextLabel()->getTextColor(),
                  engine::Color4B(c.colour.r, c.colour.g, c.colour.b, 255));
    }
    EXPECT_EQ(area.getPrefixName()->getText(), "Blazing");
    EXPECT_TRUE(area.getRoot()->isVisible());
    EXPECT_FALSE(area.getEmptyLabel()->isVisible());
}

TEST_F(EquipmentPrefixDetailWindowTest, AnItemWithoutCoresShowsTheEmptyTextAndAnAbsentOneNothing)
{
    const std::shared_ptr<PrefixDetailWindow> pWindow = open(optiontest::optionItem(1, {}), nullptr);
    ASSERT_TRUE(pWindow);
    const EquipmentPrefixComparison& comparison = pWindow->getComparison();
    const EquipmentPrefixStatusArea& empty = *comparison.getStatusArea(0);
    EXPECT_EQ(empty.getName(), "No core");
    EXPECT_TRUE(empty.getEmptyLabel()->isVisible());
    EXPECT_EQ(empty.getEmptyLabel()->getText(), "No core");
    // Only the status root gives way to the empty text; the base group above it stays visible. An
    // absent item, below, hides that base group too.
    EXPECT_FALSE(empty.getRoot()->isVisible());
    EXPECT_TRUE(empty.getRoot()->getParentComponent()->isVisible());
    // The second item is absent: an empty name hides its base group, and no separator.
    const EquipmentPrefixStatusArea& absent = *comparison.getStatusArea(1);
    EXPECT_EQ(absent.getName(), "");
    EXPECT_FALSE(absent.getRoot()->getParentComponent()->isVisible());
    // The calculator would give 120 for any input, so "0" shows that an absent item does not
    // display a calculated value.
    EXPECT_EQ(absent.findComponent("Attack")->getValue()->getText(), "0");
    EXPECT_FALSE(comparison.getSeparator()->isVisible());
}

TEST_F(EquipmentPrefixDetailWindowTest, ThePanelPopsUpOnceEverySkillDetailIsIn)
{
    // Without skills the panel pops up at once.
    std::shared_ptr<PrefixDetailWindow> pWindow =
        open(optiontest::optionItem(1, {"Blazing"}), optiontest::optionItem(2, {}));
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->getComparison().getSeparator()->isVisible());
    EXPECT_EQ(panel(*pWindow)->getNumberOfRunningActions(), 1U);
    // Lets the first pop-up end. Otherwise its action could be mistaken for the second one, which
    // is counted after the last answer.
    harness().runFor(0.5);

    // The same skill on both items is awaited twice; a detail of another skill changes nothing.
    const std::vector<CoreSkill> skills = {optiontest::coreSkill(501, "Ember", 3)};
    const std::vector<CoreSkill> both = {optiontest::coreSkill(501, "Ember", 4),
                                         optiontest::coreSkill(502, "Ash", 1)};
    EXPECT_EQ(
        open(optiontest::optionItem(1, {"Blazing"}, skills), optiontest::optionItem(2, {"Ashen"}, both)),
        pWindow);
    // The first item adds 501 and the second 501 and 502, so the list keeps the duplicate. One
    // answer for 501 then removes both entries and leaves only 502.
    EXPECT_EQ(pWindow->getComparison().getPendingSkillIds(), (std::vector<MultiID>{501, 501, 502}));
    EXPECT_FALSE(panel(*pWindow)->isVisible());
    answerSkill(777, "Other");
    answerSkill(501, "Ember");
    EXPECT_EQ(pWindow->getComparison().getPendingSkillIds(), (std::vector<MultiID>{502}));
    EXPECT_FALSE(panel(*pWindow)->isVisible());
    // A failed answer ends the wait just as a good one does, so the panel pops up here and does
    // not have to run into the time limit.
    answerSkill(502, "Ash", false);
    EXPECT_TRUE(pWindow->getComparison().getPendingSkillIds().empty());
    EXPECT_EQ(panel(*pWindow)->getNumberOfRunningActions(), 1U);
    const EquipmentPrefixSkillArea& second = *pWindow->getComparison().getSkillArea(1);
    // A failed detail still makes its record, from the core skill's own name and level.
    const gui::Component::ComponentList* pLayout =
        static_cast<gui::Group*>(pWindow->getPart("ParameterLayout"))->getChildComponents();
    ASSERT_TRUE(pLayout);
    // The indices below depend on this order of children: the first item's skill records are in
    // child 1 and the second's in child 4. A child added to or moved in the layout means new
    // indices here.
    ASSERT_EQ(pLayout->size(), 5U);
    EXPECT_EQ(recordNames(second, static_cast<gui::Group&>(*(*pLayout)[4])),
              (std::vector<std::string>{"Ember|Lv : 4|Explains Ember", "Ash|Lv : 1|"}));
    EXPECT_EQ(
        recordNames(*pWindow->getComparison().getSkillArea(0), static_cast<gui::Group&>(*(*pLayout)[1])),
        (std::vector<std::string>{"Ember|Lv : 3|Explains Ember"}));
}

TEST_F(EquipmentPrefixDetailWindowTest, DetailsMissingForFifteenSecondsShowWhatArrived)
{
    // Two skills are awaited but only 601 is answered, so exactly one is missing when the time
    // runs out.
    const std::vector<CoreSkill> skills = {optiontest::coreSkill(601, "Frost", 2),
                                           optiontest::coreSkill(602, "Hail", 1)};
    const std::shared_ptr<PrefixDetailWindow> pWindow =
        open(optiontest::optionItem(1, {"Cold"}, skills), nullptr);
    ASSERT_TRUE(pWindow);
    answerSkill(601, "Frost");
    // 14.5 s stays short of the limit and the next second takes the total to 15.5 s, so the pop-up
    // has to fall between the two checks. The half second on either side leaves room for the time
    // `settle()` takes.
    harness().runFor(14.5);
    EXPECT_FALSE(panel(*pWindow)->isVisible());
    harness().runFor(1.0);
    EXPECT_TRUE(panel(*pWindow)->isVisible());
    EXPECT_TRUE(log().contains("1 skill details missing after 15 s"));
    // The key closes this window behind the one below; a reopening is the same window.
    EquipmentPrefixSealWindow::createOrOpen();
    settle();
    // The seal window was opened last and lies in front, so this window is raised before the key
    // is sent; it then has a window to go behind.
    gui::WindowManager::bringToFront(pWindow);
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.3);
    EXPECT_NE(gui::WindowManager::getFrontWindow(), pWindow);
    EXPECT_EQ(open(optiontest::optionItem(1, {"Cold"}), nullptr), pWindow);
}

TEST_F(EquipmentPrefixDetailWindowTest, TheFlagSetsOrClearsTheFrontHudEachFilling)
{
    const std::shared_ptr<PrefixDetailWindow> pWindow = open(optiontest::optionItem(1, {}), nullptr, true);
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getAttributes() & 0x10011U, 0x10010U);
    // The result is not needed, since the opening refills the window already held in `pWindow`.
    // Bit 0x10000 follows the flag and is cleared again here, while 0x10 stays set and 0x1 stays
    // clear.
    open(optiontest::optionItem(1, {}), nullptr, false);
    EXPECT_EQ(pWindow->getAttributes() & 0x10011U, 0x10U);
}

TEST_F(EquipmentPrefixDetailWindowTest, TheScrollBarShowsOnlyForALayoutTallerThanTheArea)
{
    const std::shared_ptr<PrefixDetailWindow> pWindow = open(optiontest::optionItem(1, {"Blazing"}), nullptr);
    ASSERT_TRUE(pWindow);
    const auto* pScroll = static_cast<gui::ScrollArea*>(pWindow->getPart("ParameterAreaLayout"));
    const float layoutHeight = pWindow->getPart("ParameterLayout")->getContentSize().height;
    // A precondition for the checks that follow: they hold only for a layout lower than the
    // remembered height. The scroll area then shrinks to the layout and needs no bar.
    ASSERT_LT(layoutHeight, pWindow->getComparison().getRememberedHeight());
    EXPECT_EQ(pScroll->getScrollBarType(), gui::ScrollArea::kScrollBar_Invisible);
    EXPECT_EQ(pScroll->getContentSize().height, layoutHeight);
    // The panel follows its content with a fixed 180 units added, so a lower layout also gives a
    // lower panel.
    EXPECT_EQ(panel(*pWindow)->getContentSize().height,
              pWindow->getPart("WindowLayout")->getContentSize().height + 180.0F);
}

// The parameter is the height given to the detail layout, which the window remembers as the most
// its scroll area may take.
class EquipmentPrefixScrollTest : public optiontest::OptionWindowFixture,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(EquipmentPrefixScrollTest, ALayoutTallerThanTheRememberedHeightScrolls)
{
    optiontest::OptionWindowFixture::Layouts layouts;
    layouts.detail = optiontest::detailLayout(detailtest::Layout(), GetParam());
    startOption(layouts);
    // The calculators are left unset, since this test reads heights and the bar type, not status
    // values.
    PrefixDetailWindow::Parameter param;
    param.first = EquipmentDetailWindow::ItemData(optiontest::optionItem(1, {"Blazing"}));
    param.second = EquipmentDetailWindow::ItemData(optiontest::optionItem(2, {"Ashen"}));
    PrefixDetailWindow::createOrOpen(param);
    settle();
    const std::shared_ptr<PrefixDetailWindow> pWindow = stacked<PrefixDetailWindow>();
    ASSERT_TRUE(pWindow);
    const auto* pScroll = static_cast<gui::ScrollArea*>(pWindow->getPart("ParameterAreaLayout"));
    const float layoutHeight = pWindow->getPart("ParameterLayout")->getContentSize().height;
    // The comparison is strict. With a layout of 498, a limit of 300 shows the bar and keeps the
    // area at 300; a limit of 498 is just enough and shows none; a limit of 800 shows none and
    // shrinks the area to 498.
    const bool taller = layoutHeight > static_cast<float>(GetParam());
    EXPECT_EQ(pScroll->getScrollBarType(),
              taller ? gui::ScrollArea::kScrollBar_Visible : gui::ScrollArea::kScrollBar_Invisible);
    EXPECT_EQ(pScroll->getContentSize().height, taller ? static_cast<float>(GetParam()) : layoutHeight);
}

// 498 is the layout's height exactly: two status bases and the separator.
INSTANTIATE_TEST_SUITE_P(Heights, EquipmentPrefixScrollTest, ::testing::Values(300, 498, 800));

class EquipmentPrefixDetailLayoutTest : public optiontest::OptionWindowFixture,
                                        public ::testing::WithParamInterface<std::string> {};

TEST_P(EquipmentPrefixDetailLayoutTest, AMissingPartMakesNoWindow)
{
    optiontest::OptionWindowFixture::Layouts layouts;
    // The same name goes to both layouts, because the parameter does not say which of them holds
    // the part.
    layouts.detail = optiontest::detailLayout(detailtest::Layout(GetParam()));
    layouts.status = optiontest::statusLayout(detailtest::Layout(GetParam()));
    startOption(layouts);
    EXPECT_EQ(PrefixDetailWindow::create({}), nullptr);
    EXPECT_TRUE(log().contains("Failed to initialize EquipmentPrefixDetailWindow."));
}

// Joins the window's own parts with those of the status layout, so a part added to `statusParts()`
// is tested here without a change to this list.
std::vector<std::string> detailParts()
{
    std::vector<std::string> parts = {"CloseButton",  "Background",      "Window",
                                      "WindowLayout", "ParameterLayout", "ParameterAreaLayout"};
    for (const std::string& part : optiontest::statusParts()) {
        parts.push_back(part);
    }
    return parts;
}

INSTANTIATE_TEST_SUITE_P(EveryPart, EquipmentPrefixDetailLayoutTest, ::testing::ValuesIn(detailParts()));

class EquipmentPrefixSkillRecordLayoutTest : public optiontest::OptionWindowFixture,
                                             public ::testing::WithParamInterface<const char*> {};

// The record is made directly, with no window around it, so the failure is the record's own: null
// and its own log line.
TEST_P(EquipmentPrefixSkillRecordLayoutTest, AMissingPartMakesNoRecord)
{
    optiontest::OptionWindowFixture::Layouts layouts;
    layouts.skillRecord = optiontest::skillRecordLayout(detailtest::Layout(GetParam()));
    startOption(layouts);
    EXPECT_EQ(EquipmentPrefixSkillRecord::create("Ember", 2, "Burns"), nullptr);
    EXPECT_TRUE(log().contains("Failed to initialize EquipmentPrefixSkillRecord."));
}

// The names have to match the layout's letter for letter, "SkillLlevel" included. A name that
// matches nothing would leave the layout whole and the record would be made.
INSTANTIATE_TEST_SUITE_P(EveryPart, EquipmentPrefixSkillRecordLayoutTest,
                         ::testing::Values("SkillName", "SkillLlevel", "Explain", "GroupLayout"));

} // namespace
} // namespace jqv
