/*
 * Runs the drop-down list against layouts and pictures held in a test storage, with a real Lua
 * engine to execute the layouts. Entries are added with callbacks that write to m_calls, the list
 * is opened on one text, and a key, the enter button or a cell then confirms an entry. Changes to
 * entries and focus only mark the layout as pending; the rows are rebuilt in a later frame. Tests
 * that look at rows or shadows must therefore step the harness first, while those about focus and
 * callbacks need not.
 */
#include "PictureFixture.h"
#include "game/testing/port/ScopedPort.h"

#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/DropDownListRecord.h"
#include "gui/DropDownListRecordGroup.h"
#include "gui/EventArgs.h"
#include "gui/GUIType.h"
#include "gui/Image9Slice.h"
#include "gui/Scroller.h"
#include "gui/SolidColorRectangle.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "gui/port/HudMetricsPort.h"

#include "engine/lua/LuaEngine.h"

#include <tolua++.h>

namespace {

using jqv::gui::DropDownList;

// The layout of one cell, which the fixture stores under DropDownListRecord::kLayoutPath. Its size
// matters to the row tests: two cells side by side take 592 of the scroller's 604 points, and two
// rows of 94 fill its height of 188 exactly.
const char* const kRecordLayout = R"lua(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "record", isEnabledContentSize = true, contentSize = {296, 94},
        children = {
            { guiType = gui.kGUI_Button, name = "button_bg",
              normal = { guiType = gui.kGUI_Image, resource = "gui/test/cell.png" } },
            { guiType = gui.kGUI_Image, name = "image_select", resource = "gui/test/cell.png" },
            { guiType = gui.kGUI_Image, name = "image_icon" },
            { guiType = gui.kGUI_LabelTTF, name = "label_name", text = "", fontName = "Arial", fontSize = 20 },
        } })
end
)lua";

// The tests look up "enter" and "solidColorRectBackground" by name, so these names must stay. The
// background starts 500 wide so that a change to the menu width of 720 can be seen.
const char* const kListLayout = R"lua(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "list",
        children = {
            { guiType = gui.kGUI_SolidColorRectangle, name = "solidColorRectBackground", colorRGBA = {0, 0, 0, 128},
              isEnabledContentSize = true, contentSize = {500, 400} },
            { guiType = gui.kGUI_Scroller, name = "scrollerList", isEnabledContentSize = true,
              contentSize = {604, 188} },
            { guiType = gui.kGUI_Image9Slice, name = "imageTopShadow", resource = "gui/test/cell.png" },
            { guiType = gui.kGUI_Image9Slice, name = "imageBottomShadow", resource = "gui/test/cell.png" },
            { guiType = gui.kGUI_Group, name = "buttons", children = {
                { guiType = gui.kGUI_Button, name = "enter", tag = gui.kTag_DrpoDownList_EnterButton } } },
        } })
end
)lua";

// Two lists that differ in listWindow: "sort" names a layout and "bare" does not, which decides
// whether the list is built at all.
const char* const kScreenLayout = R"lua(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "screen",
        children = {
            { guiType = gui.kGUI_DropDownList, name = "sort", listWindow = "gui/test/list.lua" },
            { guiType = gui.kGUI_DropDownList, name = "bare" },
        } })
end
)lua";

// A HUD whose root is 1080 x 2340 points.
class TallHud : public jqv::HudMetricsPort {
public:
    engine::Size renderSize() override { return engine::Size(1080, 2340); }
};

// Gives each test a new Lua state, its own set of files and a list already in the scene.
class DropDownListTest : public PictureFixture {
protected:
    DropDownListTest()
    {
        // An engine left from earlier is dropped first, so the gui bindings are opened on a new
        // state. They must be in place before a layout runs, since the layouts use jqv.gui.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // The files have to be stored before the list is created, because create() reads its
        // layout at once.
        startWith(resourcetest::StorageContents()
                      .file(jqv::gui::DropDownListRecord::kLayoutPath, kRecordLayout)
                      .file("gui/test/list.lua", kListLayout)
                      .file("gui/test/screen.lua", kScreenLayout)
                      .file("gui/test/cell.png", png(30, 30, engine::Color4B(90, 90, 90, 255)))
                      .file("gui/test/icon.png", png(20, 20, engine::Color4B(200, 90, 90, 255)))
                      .file(DropDownList::kSortOn, png(40, 40, engine::Color4B(0, 200, 0, 255)))
                      .file(DropDownList::kSortOff, png(40, 40, engine::Color4B(200, 0, 0, 255))));
        m_pList = DropDownList::create("gui/test/list.lua");
        scene().addChild(m_pList.get());
    }

    ~DropDownListTest() override
    {
        // The scene and m_pList both hold the list. Both let go of it before the window factory
        // and the Lua engine are shut down.
        scene().removeAllChildren();
        m_pList = nullptr;
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // Makes a callback that logs its label and the text it is given: record("cb") run for "entry1"
    // adds "cb:entry1". It captures the fixture, so it must not be run after the fixture is gone.
    DropDownList::Callback record(const std::string& label)
    {
        return [this, label](const std::string& text) { m_calls.push_back(label + ":" + text); };
    }

    // Names the entries from zero, so addEntries(3) adds "entry0" to "entry2", in that order and
    // with one shared label.
    void addEntries(int count)
    {
        for (int index = 0; index < count; ++index) {
            m_pList->addTextBack("entry" + std::to_string(index), "", record("cb"));
        }
    }

    // Gives the number of cells in each row, top to bottom, so the split of entries into rows can
    // be compared in one go.
    std::vector<std::size_t> rowSizes() const
    {
        std::vector<std::size_t> sizes;
        for (const auto& row : m_pList->getRowData()->data) {
            sizes.push_back(row.size());
        }
        return sizes;
    }

    engine::RefPtr<DropDownList> m_pList;
    std::vector<std::string> m_calls;
};

TEST_F(DropDownListTest, TheLayoutSuppliesItsParts)
{
    ASSERT_NE(nullptr, m_pList.get());
    EXPECT_EQ(jqv::gui::kGUI_DropDownList, m_pList->getGUIType());
    EXPECT_EQ("gui/test/list.lua", m_pList->getLayoutPath());
    EXPECT_NE(nullptr, m_pList->getScroller());
    EXPECT_NE(nullptr, m_pList->getTopShadow());
    EXPECT_NE(nullptr, m_pList->getBottomShadow());
    EXPECT_EQ(jqv::gui::kEvent_TouchUpInside, m_pList->getTriggerEvent());
}

TEST_F(DropDownListTest, FiveEntriesMakeThreeRowsAndFocusingTheLastShowsTheTopShadow)
{
    addEntries(5);
    m_pList->open("entry4");
    // The rows exist only after the pending rebuild has run. Index 4 in rows of two gives row 2,
    // column 0, the cell checked below.
    harness().step(2);

    EXPECT_EQ((std::vector<std::size_t>{2, 2, 1}), rowSizes());
    EXPECT_TRUE(m_pList->getRowData()->data[2][0]->selected);
    EXPECT_FALSE(m_pList->getRowData()->data[0][0]->selected);
    EXPECT_EQ(255, m_pList->getTopShadow()->getOpacity());
    EXPECT_FLOAT_EQ(1.0f, m_pList->getTopShadow()->getScaleY());
}

TEST_F(DropDownListTest, FocusOnTheFirstRowHidesTheTopShadow)
{
    addEntries(5);
    m_pList->open("entry1");
    harness().step(2);
    // "entry1" is the second cell of row 0, so there is nothing above the focus. The shadow is
    // hidden by both its opacity and its vertical scale.
    EXPECT_EQ(0, m_pList->getTopShadow()->getOpacity());
    EXPECT_FLOAT_EQ(0.0f, m_pList->getTopShadow()->getScaleY());
    // Three rows of 94 do not fit in 188 points.
    EXPECT_EQ(255, m_pList->getBottomShadow()->getOpacity());
}

TEST_F(DropDownListTest, ChangesInOneFrameShareOneRebuild)
{
    // Lets a rebuild left over from the setup finish first, so that the count read next is a
    // steady base.
    harness().step(2);
    const int before = m_pList->getRebuildCount();
    addEntries(3);
    m_pList->open("entry1");
    EXPECT_TRUE(m_pList->isLayoutPending());
    harness().step(2);
    // Three additions and one open make four changes, yet the count goes up by one.
    EXPECT_EQ(before + 1, m_pList->getRebuildCount());
    EXPECT_FALSE(m_pList->isLayoutPending());
}

TEST_F(DropDownListTest, TheFirstEntryAddedBecomesTheFocusText)
{
    m_pList->addTextBack("a", "", record("a"));
    m_pList->addTextFront("b", "", record("b"));
    // The focus goes to the entry that was added first, not to the one that stands first. Putting
    // "b" in front changes the order and leaves the focus on "a".
    EXPECT_EQ("a", m_pList->getFocusText().value_or("none"));
    EXPECT_EQ("b", m_pList->getEntries().front().text);
}

TEST_F(DropDownListTest, TheBackKeyConfirmsTheFocusedEntryAndTheMenuKeyDoesNot)
{
    addEntries(3);
    m_pList->open("entry2");
    ASSERT_TRUE(m_pList->isVisible());

    // The menu key must neither run a callback nor close the list. The back key does both, even
    // though nothing was tapped.
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyMenu);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_TRUE(m_pList->isVisible());

    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ((std::vector<std::string>{"cb:entry2"}), m_calls);
    EXPECT_FALSE(m_pList->isVisible());

    // Closed, the list no longer takes the key.
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ(1U, m_calls.size());
}

TEST_F(DropDownListTest, TheEnterButtonConfirmsOnlyOnItsTriggerEvent)
{
    addEntries(2);
    m_pList->open("entry1");
    auto* pEnter = m_pList->findChildComponentByName("enter");
    ASSERT_NE(nullptr, pEnter);

    // The event is sent straight to the button's handlers, without a touch. Touch down is not the
    // trigger event, so the list stays open and no callback runs.
    pEnter->notifyEventHandlers(jqv::gui::kEvent_TouchDown, nullptr);
    EXPECT_TRUE(m_calls.empty());
    pEnter->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ((std::vector<std::string>{"cb:entry1"}), m_calls);
    EXPECT_FALSE(m_pList->isVisible());
}

// A null callback is reported in the log, but the entry stays in the list. Confirming it by key or
// by cell must then do no more than close the list.
TEST_F(DropDownListTest, AnEntryWithoutACallbackIsLoggedKeptAndRunsNothing)
{
    m_pList->addTextBack("silent", "", nullptr);
    EXPECT_TRUE(log().contains("Assert failed: DropDownList. Can't set null."));
    ASSERT_EQ(1U, m_pList->getEntries().size());

    m_pList->open("silent");
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    m_pList->onButtonSelect("silent", "");
    EXPECT_FALSE(m_pList->isVisible());
}

TEST_F(DropDownListTest, TwoEntriesOfOneTextFocusTheOneWithoutIcon)
{
    m_pList->addTextBack("same", "gui/test/icon.png", record("icon"));
    m_pList->addTextBack("same", "", record("plain"));
    m_pList->open("same");
    // The text alone matches both entries. The one without an icon wins although it was added
    // second, and the enter button then runs that entry's callback.
    EXPECT_EQ("", m_pList->getFocusIconPath().value_or("none"));
    m_pList->onEnterButtonChanged(nullptr, nullptr);
    EXPECT_EQ((std::vector<std::string>{"plain:same"}), m_calls);
}

TEST_F(DropDownListTest, TwoEntriesOfOneTextWithIconsFocusNone)
{
    m_pList->addTextBack("same", "gui/test/icon.png", record("icon"));
    m_pList->addTextBack("same", "gui/test/other.png", record("other"));
    m_pList->addTextBack("", "", record("empty"));
    m_pList->open("same");
    // Both entries of this text have icons, so neither is preferred and the focus is cleared
    // rather than set to the first match.
    EXPECT_FALSE(m_pList->getFocusText().has_value());
    m_pList->onEnterButtonChanged(nullptr, nullptr);
    // With no focus set, confirming runs the callback labelled "empty" and neither of the two
    // entries called "same".
    EXPECT_EQ((std::vector<std::string>{"empty:"}), m_calls);
}

TEST_F(DropDownListTest, ACellRunsTheEntryOfItsTextAndIcon)
{
    m_pList->addTextBack("same", "gui/test/icon.png", record("icon"));
    m_pList->addTextBack("same", "", record("plain"));
    m_pList->open("same");
    // A cell passes its icon path along with its text, so it can reach the entry that open()
    // passed over. The focus moves to that entry too.
    m_pList->onButtonSelect("same", "gui/test/icon.png");
    EXPECT_EQ((std::vector<std::string>{"icon:same"}), m_calls);
    EXPECT_EQ("gui/test/icon.png", m_pList->getFocusIconPath().value_or("none"));
}

TEST_F(DropDownListTest, RemovingTheFocusedTextClearsTheFocus)
{
    addEntries(3);
    m_pList->setFocusText("entry1", "");
    m_pList->removeText("entry1");
    EXPECT_FALSE(m_pList->getFocusText().has_value());
    m_pList->setFocusText("entry2", "");
    // Removing a text other than the focused one must leave the focus alone.
    m_pList->removeText("entry0");
    EXPECT_EQ("entry2", m_pList->getFocusText().value_or("none"));
}

TEST_F(DropDownListTest, RowsAreCellsOfTheRecordLayoutAndACellTapRunsItsEntry)
{
    addEntries(3);
    m_pList->open("entry0");
    harness().step(2);
    jqv::gui::Scroller* pScroller = m_pList->getScroller();
    ASSERT_FALSE(pScroller->getRows().empty());
    // Each row of the scroller is a pair whose second part holds the component. The cast checks
    // that the list filled it with its own kind of row.
    auto* pRow = dynamic_cast<jqv::gui::DropDownListRecordGroup*>(pScroller->getRows().front().second.get());
    ASSERT_NE(nullptr, pRow);
    ASSERT_EQ(2U, pRow->getRecords().size());
    // Three entries give rows of two and one, so index 1 of the first row is "entry1", while the
    // focus is on "entry0" beside it.
    jqv::gui::DropDownListRecord* pCell = pRow->getRecords()[1].get();
    EXPECT_EQ("entry1", pCell->getText());
    EXPECT_FALSE(pCell->isSelectedRecord());
    EXPECT_TRUE(pRow->getRecords()[0]->getSelectMark()->isVisible());
    EXPECT_FALSE(pCell->getIcon()->isVisible());

    // The tapped cell decides which callback runs, not the focused one: "entry0" had the focus,
    // but "entry1" runs.
    pCell->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ((std::vector<std::string>{"cb:entry1"}), m_calls);
}

TEST_F(DropDownListTest, ARowRefilledWithFewerInfosHidesTheSpareCell)
{
    auto info = std::make_shared<jqv::gui::DropDownListRecord::Info>();
    info->text = "one";
    info->iconPath = "gui/test/icon.png";
    engine::RefPtr<jqv::gui::DropDownListRecordGroup> pRow =
        jqv::gui::DropDownListRecordGroup::create({info, info});
    ASSERT_EQ(2U, pRow->getRecords().size());
    EXPECT_TRUE(pRow->getRecords()[0]->getIcon()->isVisible());
    // The row keeps its two cells when it gets fewer infos. The spare one is hidden and its text
    // cleared, so nothing of its former entry shows if the row is used again.
    pRow->updateInfo({info});
    EXPECT_TRUE(pRow->getRecords()[0]->isVisible());
    EXPECT_FALSE(pRow->getRecords()[1]->isVisible());
    EXPECT_EQ("", pRow->getRecords()[1]->getText());
}

TEST_F(DropDownListTest, ABackgroundTakesTheMenuWidthOrUndoesTheHudScale)
{
    auto* pBackground =
        m_pList->findChildComponentByName<jqv::gui::SolidColorRectangle>("solidColorRectBackground");
    ASSERT_NE(nullptr, pBackground);
    m_pList->adjustBackgroundSize(false, false);
    // Only the width changes, from 500 to 720; the height stays as the layout set it.
    EXPECT_EQ(engine::Size(720, 400), pBackground->getContentSize());

    // Without a HUD there is no scale to undo.
    m_pList->adjustBackgroundSize(false, true);
    EXPECT_EQ(engine::Size(720, 400), pBackground->getContentSize());

    // The HUD is in place until the end of the test. It is installed only now because the call
    // above needs to run without one.
    testkit::ScopedPort<jqv::HudMetricsPort> hud(std::make_unique<TallHud>());
    // 1080 x (2340 - 176) over 720 x 1104: the fit scale is 1.5.
    m_pList->adjustBackgroundSize(false, true);
    // The width ratio 1080 / 720 = 1.5 is smaller than the height ratio 2164 / 1104, about 1.96,
    // so it is the one used. Undoing it gives 720 / 1.5 = 480.
    EXPECT_FLOAT_EQ(480.0f, pBackground->getContentSize().width);
    EXPECT_FLOAT_EQ(400.0f, pBackground->getContentSize().height);
}

TEST_F(DropDownListTest, TheSortToggleHasALookPerState)
{
    EXPECT_EQ(nullptr, DropDownList::createSortToggleButton(nullptr));
    jqv::gui::Component* pHolder = placed(0, 0, 80, 60);
    // The holder starts hidden to show that making the toggle also makes the holder visible. The
    // toggle takes its size from the holder and becomes its child.
    pHolder->setVisible(false);
    jqv::gui::ToggleButton* pToggle = DropDownList::createSortToggleButton(pHolder);
    ASSERT_NE(nullptr, pToggle);
    EXPECT_EQ(engine::Size(80, 60), pToggle->getContentSize());
    EXPECT_TRUE(pHolder->isVisible());
    EXPECT_EQ(pHolder, pToggle->getParentComponent());
    EXPECT_EQ(6U, pToggle->getChildComponents()->size());
}

// A list made without a layout has no scroller, but entries, focus and confirming still work, and
// stepping it does no harm. A path to a layout that does not exist is different: create() then
// returns null.
TEST_F(DropDownListTest, AListWithoutLayoutStillRunsCallbacks)
{
    engine::RefPtr<DropDownList> pBare = DropDownList::create();
    ASSERT_NE(nullptr, pBare.get());
    EXPECT_EQ(nullptr, pBare->getScroller());
    pBare->addTextBack("x", "", record("bare"));
    pBare->open("x");
    pBare->onEnterButtonChanged(nullptr, nullptr);
    harness().step(2);
    EXPECT_EQ((std::vector<std::string>{"bare:x"}), m_calls);
    EXPECT_EQ(nullptr, DropDownList::create("gui/test/none.lua"));
}

TEST_F(DropDownListTest, ALayoutBuildsAListFromItsListWindowOnly)
{
    engine::RefPtr<jqv::gui::Component> pScreen =
        jqv::gui::WindowFactory::getInstance()->createWindowFromFile("gui/test/screen.lua");
    ASSERT_NE(nullptr, pScreen.get());
    auto* pSort = pScreen->findChildComponentByName<DropDownList>("sort");
    ASSERT_NE(nullptr, pSort);
    EXPECT_EQ("gui/test/list.lua", pSort->getLayoutPath());
    EXPECT_NE(nullptr, pSort->getScroller());
    // The list without a listWindow is left out, and the rest of the screen is still built.
    EXPECT_EQ(nullptr, pScreen->findChildComponentByName("bare"));
}

// The script's list has no entries, so the calls that name "x" also cover a text that is not
// found. create() is tried with a path and with a window, since the binding takes either.
TEST_F(DropDownListTest, ScriptsDriveTheList)
{
    const std::string script = R"lua(
        local gui = jqv.gui
        local list = gui.DropDownList:create("gui/test/list.lua")
        assert(list:getGUIType() == gui.kGUI_DropDownList)
        list:setTriggerEvent(gui.kEvent_TouchDown)
        assert(list:getTriggerEvent() == gui.kEvent_TouchDown)
        list:open("x") list:setFocusText("x", "") list:removeText("x") list:resetTextAll() list:close()
        list:adjustBackgroundSize(false, false) list:clearScroller()
        assert(gui.DropDownList:create(gui.Window:create()) ~= nil)
        assert(gui.DropDownList:createSortToggleButton(gui.Component:create()) ~= nil)
    )lua";
    // A failed assert in the script makes the result nonzero; the log lines are then printed to
    // show which one it was.
    EXPECT_EQ(0, engine::lua::LuaEngine::getInstance()->executeString(script))
        << ::testing::PrintToString(log().lines());
}

} // namespace
