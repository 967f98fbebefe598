#include "../GuiFixture.h"

#include "gui/GUIEvent.h"
#include "gui/GuiHelperScript.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/lua/LuaEngine.h"
#include "engine/platform/TextInputDialog.h"
#include "engine/platform/WebView.h"
#include "engine/testing/Harness.h"

#include <lua.hpp>
#include <tolua++.h>

#include <string>

namespace {

using jqv::gui::Component;

// A fresh Lua state with the module open; scripts hand their answer back in the global `result`.
class GuiLuaSupportTest : public GuiFixture {
protected:
    GuiLuaSupportTest()
    {
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(state());
    }

    ~GuiLuaSupportTest() override { engine::lua::LuaEngine::destroyInstance(); }

    static lua_State* state() { return engine::lua::LuaEngine::getInstance()->state(); }

    // The global `result` after the chunk, as text; the error message when the chunk fails.
    static std::string run(const std::string& chunk)
    {
        lua_State* pState = state();
        std::string answer;
        if (luaL_loadstring(pState, chunk.c_str()) != 0 || lua_pcall(pState, 0, 0, 0) != 0) {
            answer = std::string("error: ") + lua_tostring(pState, -1);
        } else {
            lua_getglobal(pState, "result");
            lua_getglobal(pState, "tostring");
            lua_insert(pState, -2);
            lua_call(pState, 1, 1);
            answer = lua_tostring(pState, -1);
        }
        lua_settop(pState, 0);
        return answer;
    }

    static void setGlobalComponent(const char* name, Component* pComponent)
    {
        tolua_pushusertype(state(), pComponent, "jqv::gui::Component");
        lua_setglobal(state(), name);
    }
};

TEST_F(GuiLuaSupportTest, TheModuleHoldsItsSeventyNineConstants)
{
    EXPECT_EQ(run("local n = 0 for _, v in pairs(jqv.gui) do if type(v) == 'number' then n = n + 1 end end "
                  "result = n"),
              "79");
}

struct ValueCase {
    const char* expression;
    const char* value;
};

class GuiLuaValueTest : public GuiLuaSupportTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(GuiLuaValueTest, NamesKeepTheirValues)
{
    EXPECT_EQ(run(std::string("local gui = jqv.gui result = ") + GetParam().expression), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GuiLuaValueTest,
    testing::Values(ValueCase{"gui.kEvent_All", "4294967295"}, ValueCase{"gui.kEvent_Change", "4096"},
                    ValueCase{"gui.kGUI_FlashAnimation", "23"}, ValueCase{"gui.kGUI_WebView", "24"},
                    ValueCase{"gui.kTag_DrpoDownList_EnterButton", "103"},
                    ValueCase{"gui.kTag_Pager_NextButton", "1002"},
                    ValueCase{"gui.kComponentState_Selected", "8"}, ValueCase{"gui.kTabAnchorNone", "6"},
                    ValueCase{"gui.kTabGroupBaseAlignVerticalCenter", "5"}, ValueCase{"gui.kCenter", "48"},
                    ValueCase{"gui.Group.kAlignHorizontalReverse", "5"},
                    ValueCase{"gui.GetDefaultSelectedScale()", "0.89999997615814"},
                    ValueCase{"gui.Window:create():getGUIType() == gui.kGUI_Window", "true"},
                    ValueCase{"gui.Group:create():getGUIType() == gui.kGUI_Group", "true"},
                    ValueCase{"gui.Component:create():getGUIType() == gui.kGUI_Component", "true"},
                    ValueCase{"gui.Image:create():getGUIType() == gui.kGUI_Image", "true"},
                    ValueCase{"gui.Image9Slice:create():getGUIType() == gui.kGUI_Image9Slice", "true"},
                    ValueCase{"gui.TiledImage:create():getGUIType() == gui.kGUI_TiledImage", "true"},
                    ValueCase{"gui.Button:create():getGUIType() == gui.kGUI_Button", "true"},
                    ValueCase{"gui.SolidColorRectangle:create(0, 0, 0, 0, Size(1, 1)):getGUIType() == "
                              "gui.kGUI_SolidColorRectangle",
                              "true"},
                    ValueCase{"gui.Image9Slice.kTopRight + gui.Image9Slice.kTotalSprites", "18"},
                    ValueCase{"gui.Image9Slice.kMaxSlices == gui.Image9Slice.kOriginSprite", "true"},
                    ValueCase{"type(gui.Group.isAlignHorizonal) == 'function'", "true"},
                    ValueCase{"gui.Rect(1, 2, 3, 4).right", "4"}, ValueCase{"gui.Rect():isZero()", "true"},
                    ValueCase{"Vec2(1.5, 2).x + Size(3, 4).height + Color3B(1, 2, 3).b", "8.5"},
                    ValueCase{"engine.Rect(0, 0, 10, 10):containsPoint(Vec2(5, 5))", "true"},
                    ValueCase{"gui.Window:create():getPositionX()", "0"},
                    ValueCase{"gui.kTextHorizontalAlignmentRight + gui.kTextVerticalAlignmentBottom", "4"},
                    ValueCase{"select(3, gui.LabelTTF:create('abc', 'Arial', 20))", "Arial"},
                    ValueCase{"gui.LabelTTF:create('abc', 'Arial', 20):getHorizontalAlignment()", "1"},
                    ValueCase{"gui.LabelEdge:create():getGUIType() == gui.kGUI_LabelEdge", "true"},
                    ValueCase{"gui.BMFontLabelNumber:create(-3, ''):getNumber()", "0"}));

class GuiLuaArgumentTest : public GuiLuaSupportTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(GuiLuaArgumentTest, AWrongArgumentRaisesTheFunctionsError)
{
    EXPECT_NE(run(GetParam().expression).find(GetParam().value), std::string::npos)
        << run(GetParam().expression);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GuiLuaArgumentTest,
    testing::Values(ValueCase{"jqv.gui.Window:create():setTag('seven')", "error in function 'setTag'"},
                    // A dot instead of a colon: no object.
                    ValueCase{"jqv.gui.Component.setName('x')", "error in function 'setName'"},
                    ValueCase{"jqv.gui.Window:create():addChildComponent(Vec2(1, 2))",
                              "error in function 'addChildComponent'"},
                    ValueCase{"jqv.gui.Group:create():setGap()", "error in function 'setGap'"},
                    ValueCase{"jqv.gui.Component:create():setAnchorRect(nil)",
                              "error in function 'setAnchorRect'"},
                    ValueCase{"jqv.gui.Window.create(jqv.gui.Group)", "error in function 'create'"}));

TEST_F(GuiLuaSupportTest, ALabelsTextIsSetAndReadFromScripts)
{
    EXPECT_EQ(
        run("local label = jqv.gui.LabelTTF:create('abcdefgh', 'Arial', 20) label:setTextLimit(5, true) "
            "local before = label:getText() label:setText('xy') result = before .. '|' .. label:getText()"),
        "abcd...|xy");
}

TEST_F(GuiLuaSupportTest, AScriptsMaskOfAllBitsReachesEveryHandler)
{
    Component* pTarget = Component::create();
    pTarget->setName("target");
    auto* pRecorder = HandlerRecorder::create();
    pTarget->addEventHandlers(pRecorder, static_cast<Component::EventAction>(&HandlerRecorder::onEvent),
                              jqv::gui::kEvent_TouchDown | jqv::gui::kEvent_Change, nullptr);
    setGlobalComponent("target", pTarget);

    EXPECT_EQ(run("target:notifyEventHandlers(jqv.gui.kEvent_All) result = 'done'"), "done");
    EXPECT_EQ(pRecorder->takeCalls(), (std::vector<std::string>{"target:1", "target:4096"}));
}

TEST_F(GuiLuaSupportTest, OutOfRangeNumbersWrapInsteadOfOverflowing)
{
    Component* pTarget = Component::create();
    setGlobalComponent("target", pTarget);
    EXPECT_EQ(
        run("target:setOpacity(300) target:setTag(1e300) target:setLocalZOrder(-2.5) "
            "target:setAnchor(4294967295) result = target:getOpacity() .. ',' .. target:getTag() .. ',' .. "
            "target:getLocalZOrder()"),
        "44,0,-2");
    EXPECT_TRUE(pTarget->getAnchor().has(jqv::gui::Anchor::kCenter));
}

TEST_F(GuiLuaSupportTest, AComponentAScriptKeptPastItsLifeIsRefusedAsSelf)
{
    EXPECT_EQ(run("kept = jqv.gui.Window:create() kept:setTag(3) result = kept:getTag()"), "3");
    engine::AutoreleasePool::getInstance().clear();

    EXPECT_NE(run("kept:setTag(4)").find("invalid 'self' in function 'setTag'"), std::string::npos);
    // A new component gets a userdata of its own.
    EXPECT_EQ(run("fresh = jqv.gui.Group:create() result = fresh:getGUIType()"), "7");
}

// The scrolling classes make their bars from pictures, which need the resource manager.
class GuiLuaPicturesTest : public GuiLuaSupportTest {
protected:
    GuiLuaPicturesTest() { jqv::ResourceManager::initialize(); }
    ~GuiLuaPicturesTest() override { jqv::ResourceManager::terminate(); }
};

class GuiLuaScrollingTest : public GuiLuaPicturesTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(GuiLuaScrollingTest, ScrollingClassesAnswerScripts)
{
    EXPECT_EQ(run(std::string("local gui = jqv.gui result = ") + GetParam().expression), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GuiLuaScrollingTest,
    testing::Values(ValueCase{"gui.ScrollArea.kScrollHorizontal + gui.ScrollArea.kScrollBar_Visible + "
                              "gui.ScrollArea.kBarTypeMaxLimit + gui.ScrollArea.kDirectionMaxLimit",
                              "8"},
                    ValueCase{"gui.ScrollArea:create():getGUIType() == gui.kGUI_ScrollArea", "true"},
                    ValueCase{"gui.ScrollArea:create():getScrollBarType()", "2"},
                    ValueCase{"gui.ScrollArea:create():getScrollBarWidth()", "5"},
                    ValueCase{"gui.ScrollArea:create('bar.png', 'base.png'):isAllowScrollWithSmallerGroup()",
                              "true"},
                    ValueCase{"gui.Scroller:create():getGUIType() == gui.kGUI_Scroller", "true"},
                    ValueCase{"gui.Scroller:create():getScrollableSize().height", "0"},
                    ValueCase{"gui.Scroller:create():isScrolling()", "false"},
                    ValueCase{"gui.GridView:create():getGUIType() == gui.kGUI_GridView", "true"},
                    ValueCase{"gui.GridView:create():getScrollableSizeForPosition().width", "0"}));

TEST_F(GuiLuaPicturesTest, AScriptFillsAScrollAreasGroup)
{
    EXPECT_EQ(
        run("local area = jqv.gui.ScrollArea:create() area:setScrollDirection(5) "
            "area:setScrollBarType(9) area:addChildComponent(jqv.gui.Window:create(), 0, 4) "
            "result = tostring(area:getScrollDirection()) .. ' ' .. tostring(area:getScrollBarType()) .. ' ' "
            ".. tostring(area:hasChildComponents()) .. ' ' .. tostring(area:findChildComponentByTag(4) ~= "
            "nil)"),
        "0 2 true true");
}

} // namespace

TEST_F(GuiLuaSupportTest, TheHelpersBuildersMakeTextInputsAndWebViewsFromTheDataTable)
{
    ASSERT_EQ(run(jqv::gui::s_guiHelperScript), "nil");
    EXPECT_EQ(run(R"lua(
        local gui = jqv.gui
        local input = createGUIComponent({ guiType = gui.kGUI_TextInput, name = "name", tapSize = {200, 40},
            fontName = "Arial", fontSize = 20, text = "abc", placeholderText = "Name", fontColor = {1, 2, 3},
            placeholderFontColor = {4, 5, 6}, returnType = gui.TextInput.kReturnTypeSend,
            inputMode = gui.TextInput.kInputModeNumeric, inputFlag = gui.TextInput.kInputFlagPassword,
            dimensions = {180, 30}, horizontalAlignment = gui.kTextHorizontalAlignmentLeft, maxLength = 8 })
        local view = createGUIComponent({ guiType = gui.kGUI_WebView, name = "page", url = "https://example.com/" })
        local blank = createGUIComponent({ guiType = gui.kGUI_WebView, name = "blank" })
        input:setFontColor(Color3B(7, 8, 9))
        input:touchDownAction(input, nil)
        result = table.concat({ input:getGUIType(), input:getText(), input:getPlaceholder(), input:getMaxLength(),
            view:getGUIType(), blank:getGUIType(), gui.TextInput.kInputModeSingleLine,
            gui.TextInput.kInputFlagInitialCapsAllCharacters, gui.TextInput.kReturnTypeGo }, " ")
    )lua"),
              "8 abc Name 8 24 24 6 4 4");
    ASSERT_TRUE(harness().textInput().isOpen());
    const auto& request = harness().textInput().requests().back();
    EXPECT_EQ(request.inputMode, 2);
    EXPECT_EQ(request.inputFlag, 0);
    EXPECT_EQ(request.returnType, 2);
    EXPECT_EQ(request.maxLength, 8);
    ASSERT_EQ(harness().webViews().size(), 2u);
    EXPECT_EQ(harness().webViews().front()->getUrl(), "https://example.com/");
    EXPECT_EQ(harness().webViews().back()->getUrl(), "");
}

TEST_F(GuiLuaSupportTest, ATextInputWithoutItsSizeOrFontIsSkippedByTheBuilder)
{
    ASSERT_EQ(run(jqv::gui::s_guiHelperScript), "nil");
    EXPECT_EQ(run("result = createTextInput({ fontName = 'Arial', fontSize = 20 })"), "nil");
}
