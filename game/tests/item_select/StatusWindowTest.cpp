/*
 * Exercises the status window from creation to destruction: its pager pages, the panels behind the
 * switch, the skill lists and the avatar. startStatus() registers the layouts and makes the
 * parent, and window() then creates a data set and a window over it. A test changes the data set,
 * calls updateParams(), refresh() or both, or taps a component, and reads the result from the
 * labels and visibility flags. The window's skill lists hold references back to it, so each window
 * has to be detached before it can go, which TearDown does.
 */
#include "item_select/StatusWindow.h"

#include "SelectPagesFixture.h"
#include "StatusLayouts.h"

#include "character/OwnManager.h"
#include "field_avatar/Avatar.h"
#include "field_avatar/ShapeInfo.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Pager.h"
#include "item/port/EquipmentJobsPort.h"
#include "item_gui/EquipmentSkillList.h"
#include "item_select/AllStatusPanelImpl.h"
#include "item_select/AvatarStatusPanelImpl.h"
#include "item_select/CommandSkillListImpl.h"
#include "item_select/PassiveSkillListImpl.h"
#include "item_select/avatar/EquipmentAvatarView.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace jqv {
namespace {

using EquipmentBuilder::DataSetCategory;
using equipmenttest::item;
using statustest::Layout;

// The placeholder takes the element's name: fire gives gui/element/fire.png, the one picture
// startStatus() registers.
constexpr const char* kUiSettings =
    R"({"equipment_ui_settings": {"element_icon_format": "gui/element/%s.png"}})";

// Job 3 is "Knight" at level 22; no other job is known.
class Jobs final : public EquipmentJobsPort {
public:
    std::optional<EquipmentJobRecord> findJob(int jobID) const override
    {
        if (jobID != 3) {
            return std::nullopt;
        }
        EquipmentJobRecord record;
        // The level cap and the experience keep their defaults, as only the name and the level are
        // checked in these tests.
        record.job = jobID;
        record.name = "Knight";
        record.level = 22;
        return record;
    }
};

// The type decides the page: 1 goes to the command skills, 3 to the passive ones, and a type such
// as 2 to neither.
SkillOne skill(const std::string& name, std::int32_t type)
{
    SkillOne one;
    one.name = name;
    one.level = 1;
    one.skillType = type;
    return one;
}

// Keeps the order, so comparing the result with ElementsAre also checks the order of the skills.
std::vector<std::string> namesOf(const std::vector<SkillOne>& skills)
{
    std::vector<std::string> names;
    names.reserve(skills.size());
    for (const SkillOne& one : skills) {
        names.push_back(one.name);
    }
    return names;
}

// Owns the parent component, the current data set and the windows made through window(). Keeping
// the windows here lets TearDown detach them even when a test has dropped its own pointer.
class StatusWindowTest : public selecttest::SelectPagesFixture {
protected:
    static constexpr std::int32_t kCommand = 1;
    static constexpr std::int32_t kPassive = 3;

    // `without` leaves one part out of every layout; `missingFile` leaves one layout out of the package.
    void startStatus(const std::string& without = "", const std::string& missingFile = "")
    {
        // One Layout serves all the scripts, so "JobValue", for example, disappears from both the
        // normal and the PvP avatar panel.
        const Layout l(without);
        const std::vector<std::pair<std::string, std::string>> files = {
            {statustest::kParentFile, statustest::parentLayout(l)},
            {StatusWindow::kLayoutFile, statustest::statusLayout(l)},
            {AllStatusPanelImpl::kLayoutFile, statustest::allStatusLayout(l)},
            {AvatarStatusPanelImpl::kLayoutFile, statustest::avatarStatusLayout("ordinary", l)},
            {AvatarStatusPanelImpl::kPvPLayoutFile, statustest::avatarStatusLayout("pvp", l)},
            {SkillListImpl::kLayoutFile, statustest::skillListLayout(l)},
            {EquipmentSkillList::kRowLayoutFile, statustest::skillRowLayout()}};
        for (const auto& [path, text] : files) {
            // A missing layout is one that is never registered, so it is the loading itself that
            // fails, not the search for a part.
            if (path != missingFile) {
                m_extra.file(path, text);
            }
        }
        m_extra.file("json_resource/equipment_ui_settings.json", kUiSettings)
            .file("gui/element/fire.png", png(8, 8, engine::Color4B(200, 0, 0, 255)));
        startPages();
        // The texts are started again after startPages(), so that the element icon format is
        // loaded beside the equipment texts.
        LocalizeText::terminate();
        LocalizeText::initialize(
            {"./json_resource/equipment_texts.json", "./json_resource/equipment_ui_settings.json"});
        m_pParent =
            cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(statustest::kParentFile));
        ASSERT_TRUE(m_pParent);
        m_pRoot->addChildComponent(m_pParent.get());
        // Drops what the setup logged, so a line found later was written while the window was
        // created or used.
        log().clear();
    }

    engine::RefPtr<StatusWindow> window(DataSetCategory category = DataSetCategory::kNormal)
    {
        // m_pSet is replaced even when the creation fails. After a second call it refers to the
        // newer window's set, so a test that still needs the first one must keep it itself.
        m_pSet = dataSet(category);
        engine::RefPtr<StatusWindow> pWindow(StatusWindow::create(m_pParent.get(), m_pSet));
        // A failed creation gives null, which is returned to the test but not kept, so TearDown
        // needs no check.
        if (pWindow) {
            m_windows.push_back(pWindow);
        }
        return pWindow;
    }

    // The screen's leaving: the lists let the windows go.
    void TearDown() override
    {
        // Some tests have already detached their window, so dettachHandlers() must stand being
        // called twice.
        for (const auto& pWindow : m_windows) {
            pWindow->dettachHandlers();
        }
    }

    // Needs the "StatusFrame" part; the test that leaves it out looks it up with a null check
    // instead.
    gui::Pager& pager() const { return *m_pParent->findChildComponentByName<gui::Pager>("StatusFrame"); }

    // A missing root and a missing label both give "(none)", so a lookup that fails shows up as a
    // wrong text, not as a crash.
    static std::string textOf(gui::Component* pRoot, const char* pName)
    {
        auto* pLabel = pRoot ? pRoot->findChildComponentByName<gui::Label>(pName) : nullptr;
        return pLabel ? pLabel->getText() : "(none)";
    }

    // Sends the release event straight to the component's handlers, without a touch or a hit test,
    // so the component's place on the screen does not matter. The component must exist.
    static void tap(gui::Component* pComponent)
    {
        pComponent->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    }

    std::shared_ptr<gui::Component> m_pParent;
    std::shared_ptr<EquipmentBuilder::DataSet> m_pSet;
    std::vector<engine::RefPtr<StatusWindow>> m_windows;
    testkit::ScopedPort<EquipmentJobsPort> m_jobs{std::make_unique<Jobs>()};
};

TEST_F(StatusWindowTest, BuildsThreePagesAndTheTwoPanelsInTheSwitch)
{
    startStatus();
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    for (gui::Component* pPage : {pWindow->getRoot(), pWindow->getCommandSkillList()->getRoot(),
                                  pWindow->getPassiveSkillList()->getRoot()}) {
        // The pager wraps each page in its container.
        EXPECT_TRUE(pager().getPageContainer()->containsChildComponent(pPage->getParentComponent()));
        EXPECT_EQ(pPage->getTag(), gui::Pager::kTag_Page);
    }
    // The three panels exist side by side below the switch button from the start; switching
    // content only changes which of them is visible.
    for (gui::Component* pPanel :
         {pWindow->getAvatarStatusPanel()->getRoot(), pWindow->getAvatarStatusPanel()->getPvPRoot(),
          pWindow->getAllStatusPanel()->getRoot()}) {
        EXPECT_EQ(pPanel->getParent(), pWindow->getSwitchContent());
    }
    // The avatar stands in "AvatarBG", now a child of the status layout itself.
    EXPECT_EQ(pWindow->getAvatarView()->getRoot()->getParent(), pWindow->getRoot());
    EXPECT_EQ(pWindow->getContentMode(), StatusWindow::kContentAvatar);
    // Left is tagged as the way back and right as the way on; the turning itself is checked in a
    // test of its own.
    EXPECT_EQ(m_pParent->findChildComponentByName<gui::Button>("LeftButton")->getTag(),
              gui::Pager::kTag_PrevButton);
    EXPECT_EQ(m_pParent->findChildComponentByName<gui::Button>("RightButton")->getTag(),
              gui::Pager::kTag_NextButton);
    // One billboard for each of the three pages.
    ASSERT_EQ(pWindow->getBillboards().size(), 3U);
}

// Each case takes away either a part or a layout file and leaves the other string empty.
struct PartCase {
    const char* without;
    const char* missingFile;
    // Empty when the window builds without that part.
    const char* line;
};

class StatusWindowPartsTest : public StatusWindowTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(StatusWindowPartsTest, ARequiredPartOrLayoutIsNeededAndAnOptionalOneIsSkipped)
{
    const PartCase& c = GetParam();
    // Both strings go to startStatus(), where an empty one takes nothing away.
    startStatus(c.without, c.missingFile);
    const auto pWindow = window();
    if (std::string(c.line).empty()) {
        EXPECT_TRUE(pWindow);
        return;
    }
    EXPECT_FALSE(pWindow);
    // startStatus() has cleared the log, so the line must come from this creation.
    EXPECT_TRUE(log().contains(c.line));
    // Components of the failed window may still be held by the pool. Clearing it lets them go
    // before the pager is looked at, as otherwise a page could still be found there.
    engine::AutoreleasePool::getInstance().clear();
    // A half-built window leaves no page behind.
    if (auto* pPager = m_pParent->findChildComponentByName<gui::Pager>("StatusFrame")) {
        EXPECT_FALSE(pPager->hasChildComponents());
    }
}

// The lines must match the log letter by letter, spelling included. A skill layout without its
// "skill_list" is reported just like a layout file that cannot be loaded. The last four cases are
// optional parts: the window is built without the page buttons, a billboard or a single label.
INSTANTIATE_TEST_SUITE_P(
    Parts, StatusWindowPartsTest,
    ::testing::Values(PartCase{"StatusFrame", "", "Failed to setup."},
                      PartCase{"", StatusWindow::kLayoutFile,
                               "Failed to load view file. gui/Equipment/equipment_status.lua"},
                      PartCase{"SwitchContent", "", "Failed to setup."},
                      PartCase{"AvatarBG", "", "Cound not find avatar content component."},
                      PartCase{"", AllStatusPanelImpl::kLayoutFile,
                               "Failed to load view file. gui/Equipment/equipment_parameter_status.lua"},
                      PartCase{"", AvatarStatusPanelImpl::kLayoutFile,
                               "Failed to load view file. gui/Equipment/equipment_avatar_status.lua"},
                      PartCase{"", AvatarStatusPanelImpl::kPvPLayoutFile,
                               "Failed to load view file. gui/Equipment/equipment_avatar_pvp_status.lua"},
                      PartCase{"", SkillListImpl::kLayoutFile,
                               "Failed to load view file. gui/Equipment/equipment_skill_list.lua"},
                      PartCase{"skill_list", "",
                               "Failed to load view file. gui/Equipment/equipment_skill_list.lua"},
                      PartCase{"PageSwitchFrame", "", ""}, PartCase{"LeftButton", "", ""},
                      PartCase{"CommandSkillBillboard", "", ""}, PartCase{"JobValue", "", ""}));

TEST_F(StatusWindowTest, NeedsAParentAndADataSet)
{
    startStatus();
    // A refused creation logs an assert and returns null without stopping the process, so both
    // refusals can be checked in one test.
    EXPECT_FALSE(StatusWindow::create(nullptr, dataSet()));
    EXPECT_TRUE(log().contains("Assert failed: It is necessary to set up a parent node."));
    EXPECT_FALSE(StatusWindow::create(m_pParent.get(), nullptr));
    EXPECT_TRUE(log().contains("Assert failed: DataSet is nullptr."));
}

TEST_F(StatusWindowTest, TheAllStatusPanelShowsTheDataSetsStatus)
{
    startStatus();
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    // A reference into the set the window already holds, so the edits need no further call to
    // reach it; the labels follow when the window is updated.
    common::gmcl::BasicStatus& status = m_pSet->characterStatus;
    status.hitPoint = 1200;
    status.attack = 310;
    status.defense = 220;
    status.magicAttack = 130;
    status.magicDefense = 140;
    status.criticalRate = 55;
    status.avoidRate = 66;
    status.lightAttack = 1;
    status.darkAttack = 2;
    status.fireAttack = 3;
    status.waterAttack = 4;
    status.windAttack = 5;
    status.earthAttack = 6;
    pWindow->updateParams();
    // No refresh() is called in this test: updateParams() and the tap together must bring the
    // labels up to date.
    tap(pWindow->getSwitchContent());
    ASSERT_EQ(pWindow->getContentMode(), StatusWindow::kContentAllStatus);
    gui::Component* pPanel = pWindow->getAllStatusPanel()->getRoot();
    EXPECT_TRUE(pPanel->isVisible());
    // The numbers set above all differ, so two swapped labels would be noticed. The overall power
    // is computed with the same function the set offers, which checks that it is shown, not its
    // formula. The hit rate has its own test.
    const std::vector<std::pair<const char*, std::string>> shown = {
        {"JobName", "Knight"},
        {"JobLevel", "Lv. 22"},
        {"AllOverPowerValue", std::to_string(status.calcOverallPower())},
        {"HitPointValue", "1200"},
        {"AttackValue", "310"},
        {"DefenseValue", "220"},
        {"MagicAttackValue", "130"},
        {"MagicDefenseValue", "140"},
        {"CriticalRateValue", "55"},
        {"AvoidRateValue", "66"},
        {"LightValue", "1"},
        {"DarkValue", "2"},
        {"FireValue", "3"},
        {"WaterValue", "4"},
        {"WindValue", "5"},
        {"EarthValue", "6"}};
    for (const auto& [name, text] : shown) {
        EXPECT_EQ(textOf(pPanel, name), text) << name;
    }
}

TEST_F(StatusWindowTest, TheHitRateShowsWhatExceedsTheBaseAndNeverWraps)
{
    startStatus();
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    // The panel is brought to the front once; after that each refresh() alone must show the new
    // hit rate.
    tap(pWindow->getSwitchContent());
    // The base is 1000: 1250 shows 250, while 950 and 1000 show 0. INT_MAX gives 2147483647 - 1000
    // = 2147482647. For INT_MIN the subtraction would leave the range of int, so small values have
    // to be caught before subtracting.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {950, "0"}, {1000, "0"}, {1001, "1"}, {1250, "250"}, {INT_MAX, "2147482647"}, {INT_MIN, "0"}};
    for (const auto& [hitRate, text] : cases) {
        m_pSet->characterStatus.hitRate = hitRate;
        pWindow->refresh();
        EXPECT_EQ(textOf(pWindow->getAllStatusPanel()->getRoot(), "HitRateValue"), text) << hitRate;
    }
}

TEST_F(StatusWindowTest, AnUnknownJobShowsUnknownAtLevelZero)
{
    startStatus();
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    // The fake port knows only job 3, so the lookup for 9 returns nothing and the panel falls back
    // to its own text and level.
    m_pSet->jobID = 9;
    pWindow->updateParams();
    tap(pWindow->getSwitchContent());
    EXPECT_EQ(textOf(pWindow->getAllStatusPanel()->getRoot(), "JobName"), "Unknown");
    EXPECT_EQ(textOf(pWindow->getAllStatusPanel()->getRoot(), "JobLevel"), "Lv. 0");
}

TEST_F(StatusWindowTest, TheAvatarPanelPicksTheLayoutOfTheDataSetsCategory)
{
    startStatus();
    for (const DataSetCategory category : {DataSetCategory::kNormal, DataSetCategory::kPvP}) {
        const bool pvp = category == DataSetCategory::kPvP;
        SCOPED_TRACE(pvp ? "pvp" : "normal");
        // The window of the first round is still held by m_windows during the second, on the same
        // parent. The checks therefore go through this window's own panels and not through a
        // search from the parent.
        const auto pWindow = window(category);
        ASSERT_TRUE(pWindow);
        m_pSet->characterStatus.attack = 310;
        m_pSet->element = ItemElementType::kFire;
        pWindow->updateParams();
        pWindow->refresh();
        AvatarStatusPanelImpl& panel = *pWindow->getAvatarStatusPanel();
        EXPECT_EQ(panel.getPvPRoot()->isVisible(), pvp);
        EXPECT_EQ(panel.getRoot()->isVisible(), !pvp);
        // Checked with ASSERT because the lines below read labels from the current layout.
        ASSERT_EQ(panel.getCurrent(), pvp ? panel.getPvPRoot() : panel.getRoot());
        EXPECT_EQ(textOf(panel.getCurrent(), "JobValue"), "Knight");
        EXPECT_EQ(textOf(panel.getCurrent(), "AttackValue"), "310");
        EXPECT_EQ(textOf(panel.getCurrent(), "OverallPowerValue"),
                  std::to_string(m_pSet->characterStatus.calcOverallPower()));
        // No battle record is set, so even the PvP layout shows 0.
        EXPECT_EQ(textOf(panel.getCurrent(), "BattlePointValue"), "0");
        const Sprite* pElement =
            panel.getCurrent()->findChildComponentByName<gui::Image>("image_element")->getSprite();
        ASSERT_TRUE(pElement);
        // The fire element was put into the configured path format, and the result is the picture
        // registered in startStatus().
        EXPECT_EQ(pElement->getPath(), "gui/element/fire.png");
        EXPECT_FALSE(pWindow->getAllStatusPanel()->getRoot()->isVisible());

        // The switch hides both avatar layouts and shows every status; a second tap goes back.
        tap(pWindow->getSwitchContent());
        EXPECT_FALSE(panel.getRoot()->isVisible());
        EXPECT_FALSE(panel.getPvPRoot()->isVisible());
        EXPECT_TRUE(pWindow->getAllStatusPanel()->getRoot()->isVisible());
        tap(pWindow->getSwitchContent());
        EXPECT_EQ(panel.getPvPRoot()->isVisible(), pvp);
        EXPECT_FALSE(pWindow->getAllStatusPanel()->getRoot()->isVisible());
    }
}

TEST_F(StatusWindowTest, TheBattlePointComesFromThePvPRecord)
{
    startStatus();
    const auto pWindow = window(DataSetCategory::kPvP);
    ASSERT_TRUE(pWindow);
    // The first number of the record is the one shown; the 12 does not appear in this label.
    m_pSet->pvpBattleRecord = std::make_shared<character::PvPBattleRecord>(1530, 12);
    pWindow->refresh();
    EXPECT_EQ(textOf(pWindow->getAvatarStatusPanel()->getCurrent(), "BattlePointValue"), "1530");
    // Without a record the label must go back to 0 and not keep the 1530 it showed before.
    m_pSet->pvpBattleRecord.reset();
    pWindow->refresh();
    EXPECT_EQ(textOf(pWindow->getAvatarStatusPanel()->getCurrent(), "BattlePointValue"), "0");
}

TEST_F(StatusWindowTest, OnlyTheBillboardOfTheCurrentPageIsShown)
{
    startStatus();
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    const std::vector<std::string> names = {"StatusBillboard", "CommandSkillBillboard",
                                            "PassiveSkillBillboard"};
    // A new window starts on page 0, so going 2, 1, 0 makes every step a real page change.
    // Starting with 0 would switch to the page already shown.
    for (const unsigned page : {2U, 1U, 0U}) {
        // The page switch itself redraws the window.
        pager().setPageImmediately(page);
        ASSERT_EQ(pager().getCurrentPageIndex(), page);
        for (std::size_t at = 0; at < names.size(); ++at) {
            // Billboards and pages are matched by index, so the order of `names` has to be the
            // order of the pages.
            EXPECT_EQ(m_pParent->findChildComponentByName<gui::Component>(names[at])->isVisible(), at == page)
                << "page " << page << " " << names[at];
        }
    }
}

// The setter takes the whole shape at once, so everything but the body is passed back unchanged.
// The shape is taken by value and the caller's own stays as it was.
ShapeInfo withBody(ShapeInfo shape, int body)
{
    shape.setShapeInfo(shape.getSex().getID(), shape.getMotionObject().getID(), shape.getSkinColor().getID(),
                       shape.getHairColor().getID(), shape.getEyeColor().getID(), body,
                       shape.getHair().getID(), shape.getHair2().getID(), shape.getEye().getID(),
                       shape.getEye2().getID(), shape.getScale());
    return shape;
}

TEST_F(StatusWindowTest, TheAvatarWearsTheOwnShapeUntilTheDataSetsIsRead)
{
    startStatus();
    // Set before the window is made, since the new avatar takes its first shape from the own
    // character.
    OwnManager::getInstance()->setShapeInfo(withBody(OwnManager::getInstance()->getShapeInfo(), 3));
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    const auto& pAvatar = pWindow->getAvatarView()->getAvatar();
    ASSERT_TRUE(pAvatar);
    EXPECT_EQ(pAvatar->getShapeInfo().getBody().getID(), 3);
    // The avatar still wears body 3 at this point; updateParams() is what brings it to 7.
    m_pSet->shapeInfo = withBody(m_pSet->shapeInfo, 7);
    pWindow->updateParams();
    EXPECT_EQ(pAvatar->getShapeInfo().getBody().getID(), 7);
}

TEST_F(StatusWindowTest, ThePageButtonsTurnThePagesAndTheirBillboards)
{
    startStatus();
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    // Shows the billboard of page 0 before any turning, so the checks below see a change from a
    // known state.
    pWindow->refresh();
    tap(m_pParent->findChildComponentByName<gui::Button>("RightButton"));
    // A turn by button is given a second of frames to finish before the page index is read, unlike
    // setPageImmediately().
    harness().runFor(1.0);
    EXPECT_EQ(pager().getCurrentPageIndex(), 1U);
    EXPECT_FALSE(m_pParent->findChildComponentByName<gui::Component>("StatusBillboard")->isVisible());
    EXPECT_TRUE(m_pParent->findChildComponentByName<gui::Component>("CommandSkillBillboard")->isVisible());
    tap(m_pParent->findChildComponentByName<gui::Button>("LeftButton"));
    harness().runFor(1.0);
    EXPECT_EQ(pager().getCurrentPageIndex(), 0U);
    EXPECT_TRUE(m_pParent->findChildComponentByName<gui::Component>("StatusBillboard")->isVisible());
}

TEST_F(StatusWindowTest, AnotherDataSetIsShownFromItsNextReading)
{
    startStatus();
    const auto pWindow = window();
    ASSERT_TRUE(pWindow);
    // Kept to return to at the end. The PvP set is made with dataSet() and not window(), so no
    // second window appears and both sets share one working inventory.
    const auto pNormal = m_pSet;
    const auto pPvP = dataSet(DataSetCategory::kPvP);
    pPvP->characterStatus.attack = 999;
    pWindow->setDataSet(pPvP);
    pWindow->updateParams();
    pWindow->refresh();
    EXPECT_EQ(pWindow->getAvatarStatusPanel()->getCurrent(), pWindow->getAvatarStatusPanel()->getPvPRoot());
    EXPECT_EQ(textOf(pWindow->getAvatarStatusPanel()->getCurrent(), "AttackValue"), "999");
    // A null set is refused with a logged assert, and the window keeps the one it had.
    pWindow->setDataSet(nullptr);
    EXPECT_TRUE(log().contains("Assert failed: DataSet is nullptr."));
    EXPECT_EQ(pWindow->getDataSet(), pPvP);
    pWindow->setDataSet(pNormal);
    // Changing back needs no updateParams() for the layout: refresh() alone picks it by the
    // category of the current set.
    pWindow->refresh();
    EXPECT_EQ(pWindow->getAvatarStatusPanel()->getCurrent(), pWindow->getAvatarStatusPanel()->getRoot());
}

// Starts from a window whose skill pages are already filled. A sword and an armour lie in the
// boxes that count as worn, and one more weapon lies in the inventory, whose skill must not turn
// up.
class StatusWindowSkillTest : public StatusWindowTest {
protected:
    void SetUp() override
    {
        startStatus();
        auto pSword = item(11, 101, 1001);
        // One skill for each page, so the sorting by type can be seen within a single item.
        pSword->nativeSkills = {skill("Slash", kCommand), skill("Sharp", kPassive)};
        pSword->distributableSkills = {skill("Thrust", kCommand)};
        auto pArmour = item(21, 201, 2001);
        // "Other" has type 2, neither command nor passive, and must be missing from both pages.
        pArmour->nativeSkills = {skill("Guard", kCommand), skill("Tough", kPassive), skill("Other", 2)};
        auto pBag = item(1, 101, 1003);
        pBag->nativeSkills = {skill("Unworn", kCommand)};
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 5, 5);
        fill(ITEM_BOX_TYPE_WEAPON, {pSword});
        fill(ITEM_BOX_TYPE_PROTECTOR, {pArmour});
        fill(ITEM_BOX_TYPE_INVENTORY, {pBag});
        // Made after the boxes are filled, as creating the window also creates the data set over
        // them.
        m_pWindow = window();
        ASSERT_TRUE(m_pWindow);
        m_pWindow->updateParams();
        m_pWindow->refresh();
    }

    // The lists make a fixed number of rows, hidden ones included; at() throws for a row beyond
    // them where an index would read out of bounds.
    static void tapDetail(SkillListImpl& list, std::size_t row)
    {
        tap(list.getSkillList()->getRecords().at(row)->getDetailButton());
    }

    // A second owner beside m_windows, so a test that wants the window to go has to drop both.
    engine::RefPtr<StatusWindow> m_pWindow;
};

TEST_F(StatusWindowSkillTest, TheWornWeaponAndProtectorGiveTheSkillPages)
{
    // The weapon's native skills come first, then its distributable ones, then the protector's.
    // "Unworn" is missing because its item lies in the inventory.
    EXPECT_THAT(namesOf(m_pWindow->getCommandSkills()), ::testing::ElementsAre("Slash", "Thrust", "Guard"));
    EXPECT_THAT(namesOf(m_pWindow->getPassiveSkills()), ::testing::ElementsAre("Sharp", "Tough"));
    const auto& rows = m_pWindow->getCommandSkillList()->getSkillList()->getRecords();
    // The number of rows does not follow the number of skills: with three skills, rows 0 to 2 are
    // visible and row 3 is there but hidden.
    ASSERT_EQ(rows.size(), SkillListImpl::kRows);
    EXPECT_TRUE(rows[2]->isVisible());
    EXPECT_FALSE(rows[3]->isVisible());
    EXPECT_EQ(textOf(rows[0]->getView(), "skill_name"), "Slash");
    EXPECT_EQ(
        textOf(m_pWindow->getPassiveSkillList()->getSkillList()->getRecords()[1]->getView(), "skill_name"),
        "Tough");
}

TEST_F(StatusWindowSkillTest, ADetailTapHandsTheListsSkillsToTheCallback)
{
    // Without a callback a tap does nothing.
    tapDetail(*m_pWindow->getCommandSkillList(), 0);
    std::vector<std::vector<std::string>> shown;
    m_pWindow->setSkillDetailCallback(
        [&shown](const std::vector<SkillOne>& skills) { shown.push_back(namesOf(skills)); });
    // Row 1 is tapped, yet the callback receives the whole passive list: the row's number is not
    // passed on. The command list below is handed over whole in the same way.
    tapDetail(*m_pWindow->getPassiveSkillList(), 1);
    tapDetail(*m_pWindow->getCommandSkillList(), 2);
    EXPECT_THAT(shown, ::testing::ElementsAre(::testing::ElementsAre("Sharp", "Tough"),
                                              ::testing::ElementsAre("Slash", "Thrust", "Guard")));
    // Detached lists no longer reach the window.
    m_pWindow->dettachHandlers();
    tapDetail(*m_pWindow->getCommandSkillList(), 0);
    // Still the two earlier entries, so the tap after detaching did not reach the callback.
    EXPECT_EQ(shown.size(), 2U);
}

TEST_F(StatusWindowSkillTest, TheWindowGoesWithItsLastOwnerOnceDetachedAndTakesItsPages)
{
    // The pool and m_windows give up their references first. What remains is m_pWindow and
    // whatever the window's own parts hold, so the count below is not disturbed by the fixture.
    engine::AutoreleasePool::getInstance().clear();
    m_windows.clear();
    const unsigned held = m_pWindow->getReferenceCount();
    m_pWindow->dettachHandlers();
    // Each of the two skill lists held one reference to the window, and detaching gives both back.
    // Without it the window and its lists would keep each other alive.
    EXPECT_EQ(m_pWindow->getReferenceCount(), held - 2);
    // Drops the last owner, so the window is destroyed on this line and has to take its pages out
    // of the pager, which belongs to the parent and lives on.
    m_pWindow = nullptr;
    EXPECT_FALSE(pager().hasChildComponents());
}

} // namespace
} // namespace jqv
