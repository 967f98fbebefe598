/*
 * Checks the skill detail window from opening to closing: what a record shows before and after its
 * detail arrives, when the frame appears and what closes the window. The fixture opens it with one
 * or two skill lists, and answer() then hands the details straight to the detail table's session.
 * The window keeps the IDs it still waits for, and its frame stays hidden until that list is
 * empty. startDetail() has to run before the opening, because it takes the layouts that the window
 * and its rows are built from.
 */
#include "item_gui/EquipmentSkillDetailWindow.h"

#include "detail/DetailWindowFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"

#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// The level is fixed at 3, which the record test expects as "Lv : 3". Without a recast argument
// the recast time stays unset, which is not the same as zero.
SkillOne skill(std::uint32_t id, std::int32_t type = 0, std::optional<std::int32_t> recast = std::nullopt)
{
    SkillOne one;
    one.name = "Skill " + std::to_string(id);
    one.skillID = MultiID(id);
    one.level = 3;
    one.skillType = type;
    one.recastTime = recast;
    return one;
}

// Plays the server's part without a network. A failed answer still carries the filled detail, so
// the window has to go by the success flag and not by the texts.
void answer(std::uint32_t id, bool success)
{
    GmClProto::t_SkillDetail detail;
    detail.iSkillID = static_cast<int>(id);
    detail.strName = "Detail";
    detail.strExplain = "Hits hard";
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, static_cast<int>(id), success, detail);
}

template <class T> T* partOf(const EquipmentSkillDetailWindow::Record& record, const char* name)
{
    return record.getView()->findChildComponentByName<T>(name);
}

class EquipmentSkillDetailWindowTest : public detailtest::DetailWindowFixture {
protected:
    // The window comes through a callback, so settle() has to run before pOpened is read. The
    // result is null when the callback has not come by then or brings no window.
    std::shared_ptr<EquipmentSkillDetailWindow> open(const std::vector<SkillOne>& skills,
                                                     const std::vector<SkillOne>& others = {})
    {
        std::shared_ptr<EquipmentSkillDetailWindow> pOpened;
        EquipmentSkillDetailWindow::createOrOpen(
            skills, true,
            [&pOpened](const std::shared_ptr<EquipmentSkillDetailWindow>& pWindow) { pOpened = pWindow; },
            others);
        settle();
        return pOpened;
    }
};

TEST_F(EquipmentSkillDetailWindowTest, TheArrowShowsOnlyWithSkillsOnBothSides)
{
    startDetail();
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow = open({skill(1)}, {skill(2)});
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->getArrow()->isVisible());
    EXPECT_EQ(pWindow->getAwaitedIDs(), (std::vector<MultiID>{MultiID(1U), MultiID(2U)}));
    // Opening again while the window is up gives back the same window with new content; with no
    // skills on the second side the arrow goes.
    EXPECT_EQ(pWindow, open({skill(1)}));
    EXPECT_FALSE(pWindow->getArrow()->isVisible());
    // The mask holds one bit more than the expected value: 0x10000, 0x20 and 0x10 must be set, and
    // 0x1 must be clear.
    EXPECT_EQ(pWindow->getAttributes() & 0x10031U, 0x10030U);
}

TEST_F(EquipmentSkillDetailWindowTest, ARecordShowsItsLevelAndTheRecastOfACommandSkillInWholeSeconds)
{
    startDetail();
    // Type 1 with a recast time, type 2 with one, and type 1 without: only the first shows the
    // recast line. 2500 becomes "2sec", so the remaining 500 is dropped and not rounded up to 3.
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow =
        open({skill(1, 1, 2500), skill(2, 2, 2500), skill(3, 1)});
    ASSERT_EQ(pWindow->getFirstRecords().size(), 3U);
    const EquipmentSkillDetailWindow::Record& command = *pWindow->getFirstRecords()[0];
    EXPECT_EQ(partOf<gui::LabelTTF>(command, "skill_level")->getText(), "Lv : 3");
    EXPECT_EQ(partOf<gui::LabelTTF>(command, "recast_time")->getText(), "2sec");
    EXPECT_TRUE(partOf<gui::LabelTTF>(command, "recast_time")->isVisible());
    for (std::size_t at : {1U, 2U}) {
        EXPECT_FALSE(partOf<gui::LabelTTF>(*pWindow->getFirstRecords()[at], "recast_time")->isVisible());
        EXPECT_FALSE(partOf<gui::LabelTTF>(*pWindow->getFirstRecords()[at], "recast_name")->isVisible());
    }
    // The level and the recast come from the skill itself, but these two texts come from the
    // detail, which has not been answered yet.
    EXPECT_FALSE(partOf<gui::LabelTTF>(command, "explain")->isVisible());
    EXPECT_FALSE(partOf<gui::LabelTTF>(command, "skill_name")->isVisible());
}

TEST_F(EquipmentSkillDetailWindowTest, TheFramePopsUpWhenEveryDetailIsInAndTheListShrinksToItsContent)
{
    startDetail();
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow = open({skill(1)}, {skill(2)});
    // With one of two details in, the first record is already filled, yet the frame still waits
    // for ID 2.
    answer(1, true);
    EXPECT_EQ(pWindow->getAwaitedIDs(), std::vector<MultiID>{MultiID(2U)});
    EXPECT_FALSE(pWindow->getWindowImage()->isVisible());
    const EquipmentSkillDetailWindow::Record& first = *pWindow->getFirstRecords()[0];
    EXPECT_EQ(partOf<gui::LabelTTF>(first, "explain")->getText(), "Hits hard");
    EXPECT_EQ(partOf<gui::LabelTTF>(first, "skill_name")->getText(), "Detail");
    EXPECT_TRUE(partOf<gui::LabelTTF>(first, "skill_name")->isVisible());
    answer(2, true);
    EXPECT_TRUE(pWindow->getAwaitedIDs().empty());
    // The frame is checked half a second after the last answer, which leaves its opening time to
    // run.
    harness().runFor(0.5);
    EXPECT_TRUE(pWindow->getWindowImage()->isVisible());
    const gui::ScrollArea* pList = pWindow->getListScroll();
    EXPECT_LT(pList->getContentSize().height, 600.0F);
    // Type 0 goes with content that fits into the area; the next test gets type 2 when it does
    // not.
    EXPECT_EQ(pList->getScrollBarType(), 0U);
}

TEST_F(EquipmentSkillDetailWindowTest, AListTallerThanItsAreaKeepsItsHeightAndShowsTheBar)
{
    // The 10 makes the list area so low that two records cannot fit, which forces the case where
    // the height is kept.
    startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(detailtest::Layout(), 10));
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow = open({skill(1), skill(2)});
    answer(1, true);
    answer(2, true);
    EXPECT_EQ(pWindow->getListScroll()->getContentSize().height, 10.0F);
    EXPECT_EQ(pWindow->getListScroll()->getScrollBarType(), 2U);
}

TEST_F(EquipmentSkillDetailWindowTest, AFailedDetailKeepsTheFrameHiddenAndTheBlockerStillCloses)
{
    startDetail();
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow = open({skill(7)}, {skill(8)});
    // The failed ID 7 stays in the awaited list, so the success of ID 8 cannot bring the frame up,
    // even after a full second.
    answer(7, false);
    answer(8, true);
    harness().runFor(1.0);
    EXPECT_FALSE(pWindow->getWindowImage()->isVisible());
    EXPECT_EQ(pWindow->getAwaitedIDs(), std::vector<MultiID>{MultiID(7U)});
    // The blocker has to work while the frame is hidden, since it is the way out of a window whose
    // detail failed.
    pWindow->getBlocker()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.3);
    EXPECT_FALSE(pWindow->isVisible());
    // The stored failure answers at once; the frame still stays hidden.
    EXPECT_EQ(open({skill(7)}), pWindow);
    EXPECT_TRUE(pWindow->isVisible());
    harness().runFor(1.0);
    EXPECT_FALSE(pWindow->getWindowImage()->isVisible());
    EXPECT_EQ(pWindow->getAwaitedIDs(), std::vector<MultiID>{MultiID(7U)});
}

// The blocker stands for the whole screen: its dim fills its box, and a real tap anywhere in that
// box, its far corner included, closes the window.
TEST_F(EquipmentSkillDetailWindowTest, TheBlockersDimFillsItsBoxAndATapAtItsFarCornerCloses)
{
    startDetail();
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow = open({skill(1)});
    answer(1, true);
    harness().runFor(1.0);
    gui::Button* pBlocker = pWindow->getBlocker();
    const engine::Size size = pBlocker->getContentSize();
    // Two units inside the corner opposite the origin, so the tap lands within the box and not on
    // its edge.
    const engine::Vec2 farCorner =
        pBlocker->convertToWorldSpace(engine::Vec2(size.width - 2.0F, size.height - 2.0F));
    const engine::Node* pDim = pBlocker->getNormalComponent();
    ASSERT_NE(pDim, nullptr);
    const engine::Vec2 dimLow = pDim->convertToWorldSpace(engine::Vec2(0.0F, 0.0F));
    const engine::Vec2 blockerLow = pBlocker->convertToWorldSpace(engine::Vec2(0.0F, 0.0F));
    // Comparing both origins in world space shows that the dim starts where the blocker starts,
    // whatever anchors lie between them.
    EXPECT_FLOAT_EQ(dimLow.x, blockerLow.x);
    EXPECT_FLOAT_EQ(dimLow.y, blockerLow.y);

    harness().tap(farCorner);
    harness().runFor(0.3);
    EXPECT_FALSE(pWindow->isVisible());
}

TEST_F(EquipmentSkillDetailWindowTest, TheBackKeyCloses)
{
    startDetail();
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow = open({skill(1)});
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.3);
    EXPECT_FALSE(pWindow->isVisible());
    // Closing also empties the record list, so a reference taken from it before the close must not
    // be used afterwards.
    EXPECT_TRUE(pWindow->getFirstRecords().empty());
}

// Each pair names the part left out of the layout and the text that the log line must carry after
// its fixed beginning; for ListScroll the two differ.
class EquipmentSkillDetailWindowLayoutTest
    : public EquipmentSkillDetailWindowTest,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(EquipmentSkillDetailWindowLayoutTest, AMissingPartFailsTheCreationWithItsLine)
{
    startDetail(detailtest::detailLayout(),
                detailtest::skillDetailLayout(detailtest::Layout(GetParam().first)));
    // The flag is needed because the null check sits inside the callback: if the callback did not
    // come, that check alone would let the test pass.
    bool called = false;
    EquipmentSkillDetailWindow::createOrOpen(
        {skill(1)}, false,
        [&called](const std::shared_ptr<EquipmentSkillDetailWindow>& pWindow) {
            called = true;
            EXPECT_FALSE(pWindow);
        },
        {});
    settle();
    EXPECT_TRUE(called);
    EXPECT_TRUE(
        log().contains(std::string("Failed to initialize EquipmentSkillDetailWindow.") + GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(RequiredParts, EquipmentSkillDetailWindowLayoutTest,
                         ::testing::Values(std::make_pair("ListScroll", "m_pListScroll"),
                                           std::make_pair("CloseButton", "CloseButton"),
                                           std::make_pair("Window", "Window"),
                                           std::make_pair("ParameterLayout", "ParameterLayout")));

TEST_F(EquipmentSkillDetailWindowTest, ARowLayoutMissingAPartMakesNoRecord)
{
    startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                detailtest::skillDetailRowLayout(detailtest::Layout("explain")));
    const std::shared_ptr<EquipmentSkillDetailWindow> pWindow = open({skill(1)});
    // A broken row costs only its record: the window is still made, and the record list stays
    // empty.
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->getFirstRecords().empty());
    EXPECT_TRUE(log().contains("[EquipmentSkillDetailWindow::Record] Failed to create Gui."));
}

} // namespace
} // namespace jqv
