/*
 * Runs Lua chunks against the bindings of the gui module and compares what they answer, as text,
 * with what is expected. Each test starts with a new Lua state; a chunk leaves its answer in a
 * global that run() reads back, and a failing chunk yields its error message instead. Tables of
 * cases cover constants, bound names and argument errors, while the single tests follow ownership
 * between scripts and C++, number conversion and the builders of the helper script. Several tests
 * call run() more than once and rely on globals surviving in the state between the calls.
 */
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
#include "game/testing/gui/ScriptNames.h"

#include <lua.hpp>
#include <tolua++.h>

#include <algorithm>
#include <string>

namespace {

using jqv::gui::Component;

// A fresh Lua state with the module open; scripts hand their answer back in the global `result`.
class GuiLuaSupportTest : public GuiFixture {
protected:
    GuiLuaSupportTest()
    {
        // The engine is a singleton that an earlier test may have left behind. It is destroyed
        // first so that state() in the next line gets a new one, with no globals or handles from
        // before.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(state());
    }

    // Closes the state in the derived destructor, while the base fixture and its harness are still
    // there for whatever the collectors release.
    ~GuiLuaSupportTest() override { engine::lua::LuaEngine::destroyInstance(); }

    // Asked for anew on each call instead of being kept, because a test may destroy the engine
    // itself and a stored pointer would then dangle.
    static lua_State* state() { return engine::lua::LuaEngine::getInstance()->state(); }

    // The global `result` after the chunk, as text; the error message when the chunk fails.
    static std::string run(const std::string& chunk)
    {
        lua_State* pState = state();
        std::string answer;
        // A chunk that does not compile makes the first call return non-zero, which skips the
        // pcall. In both kinds of failure the message is on top of the stack, so one branch can
        // serve them.
        if (luaL_loadstring(pState, chunk.c_str()) != 0 || lua_pcall(pState, 0, 0, 0) != 0) {
            answer = std::string("error: ") + lua_tostring(pState, -1);
        } else {
            // The global is not reset between runs, so a chunk that assigns nothing reads back the
            // answer of the previous one, or "nil" in a new state.
            lua_getglobal(pState, "result");
            lua_getglobal(pState, "tostring");
            // Swaps the two entries so that the function lies below its argument, as lua_call
            // needs. Going through Lua's own tostring gives text for nil and booleans too, for
            // which lua_tostring alone would return null.
            lua_insert(pState, -2);
            lua_call(pState, 1, 1);
            answer = lua_tostring(pState, -1);
        }
        // Empties the stack for the next run. The text has been copied into the std::string by
        // now, which matters because the pointer from lua_tostring is good just while its value is
        // on the stack.
        lua_settop(pState, 0);
        return answer;
    }

    static void setGlobalComponent(const char* name, Component* pComponent)
    {
        // The component is pushed under the base class's name whatever its real class is, so the
        // script reaches it through the methods bound for Component.
        tolua_pushusertype(state(), pComponent, "jqv::gui::Component");
        lua_setglobal(state(), name);
    }
};

TEST_F(GuiLuaSupportTest, TheModuleHoldsItsSeventyNineConstants)
{
    // Counts just the numbers that lie directly in the module's table. Constants of a class, such
    // as those of Group, sit in nested tables that the loop does not enter, so they do not change
    // the total. A constant added to the module itself does, and the number here must follow.
    EXPECT_EQ(run("local n = 0 for _, v in pairs(jqv.gui) do if type(v) == 'number' then n = n + 1 end end "
                  "result = n"),
              "79");
}

// One piece of Lua and the text expected from it. The value tests compare the whole answer with
// the text; the argument tests look for it inside an error message.
struct ValueCase {
    const char* expression;
    const char* value;
};

// Two tables of cases are run through this fixture, one for the module's names and defaults and
// one for the arithmetic of the value types.
class GuiLuaValueTest : public GuiLuaSupportTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(GuiLuaValueTest, NamesKeepTheirValues)
{
    // The assignment takes the first value of the expression and drops the rest, so select() is
    // used to reach later return values. For the lines (0, 0)-(2, 0) and (1, -1)-(1, 3), which
    // cross at (1, 0), the second value is 0.5, half way along the first line, and the third is
    // 0.25, one of four units along the other.
    EXPECT_EQ(run(std::string("local gui = jqv.gui result = ") + GetParam().expression), GetParam().value);
}

// Expected texts are numbers as Lua prints them. The default selected scale is the float nearest
// 0.9, widened to a double and printed with 14 digits, hence 0.89999997615814. The mask of all
// events is 2^32 - 1 and has to arrive unsigned. In the mixed case 1.5 + 4 + 3 gives 8.5.
// LabelTTF:create returns its string arguments after the label, so the third value is the font
// name.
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

// The engine's value types as layouts compute with them: constants, operators and the line tests.
INSTANTIATE_TEST_SUITE_P(
    ValueTypes, GuiLuaValueTest,
    testing::Values(
        ValueCase{"(Vec2(1, 2) + Vec2(3, 4)).x", "4"}, ValueCase{"Vec2['.sub'](Vec2(1, 2)).y", "-2"},
        ValueCase{"(Vec2(8, 10) / 2 - Vec2.ONE):getLength()", "5"},
        ValueCase{"Vec2.UNIT_X:cross(Vec2.UNIT_Y)", "1"}, ValueCase{"Vec2(1, 2) == Vec2(1, 2)", "true"},
        ValueCase{"Vec2(1, 5) < Vec2(2, 0)", "true"},
        ValueCase{"Vec2.ANCHOR_MIDDLE_TOP.x + Vec2.ANCHOR_MIDDLE_TOP.y", "1.5"},
        ValueCase{"Vec2(3, 4):getNormalized():fuzzyEquals(Vec2(0.6, 0.8), 0.0001)", "true"},
        ValueCase{"Vec2(0, 0):getNormalized():isZero()", "true"},
        ValueCase{"Vec2(2, 0):project(Vec2(0, 0)):isZero()", "true"},
        // The crossing's parameters come back after the answer.
        ValueCase{"select(2, Vec2:isLineIntersect(Vec2(0, 0), Vec2(2, 0), Vec2(1, -1), Vec2(1, 3)))", "0.5"},
        ValueCase{"select(3, Vec2:isLineIntersect(Vec2(0, 0), Vec2(2, 0), Vec2(1, -1), Vec2(1, 3)))", "0.25"},
        ValueCase{"Vec2:isLineIntersect(Vec2(0, 0), Vec2(0, 0), Vec2(1, -1), Vec2(1, 3))", "false"},
        ValueCase{"Vec2:getIntersectPoint(Vec2(0, 0), Vec2(2, 2), Vec2(0, 2), Vec2(2, 0)).x", "1"},
        ValueCase{"Vec2:isSegmentIntersect(Vec2(0, 0), Vec2(1, 0), Vec2(2, -1), Vec2(2, 1))", "false"},
        ValueCase{"Vec2:isSegmentOverlap(Vec2(0, 0), Vec2(2, 0), Vec2(1, 0), Vec2(3, 0))", "true"},
        ValueCase{"Vec2:isSegmentOverlap(Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(3, 0))", "false"},
        ValueCase{"Vec2:isLineParallel(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1))", "true"},
        ValueCase{"Vec2:isLineOverlap(Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(3, 0))", "true"},
        ValueCase{"Vec2(1, 0):rotateByAngle(Vec2.ZERO, math.pi / 2):fuzzyEquals(Vec2.UNIT_Y, 1e-6)", "true"},
        ValueCase{"Vec2(10, 0):lerp(Vec2(20, 10), 0.5).y", "5"},
        ValueCase{"Size(10, 20):equals(Size(10, 20) + Size.ZERO)", "true"},
        ValueCase{"(Size(10, 20) / 2 * 3).height", "30"}, ValueCase{"Color3B.ORANGE.g", "127"},
        ValueCase{"Color3B.WHITE:equals(Color3B(255, 255, 255))", "true"},
        ValueCase{"Color3B.GRAY:equals(Color3B.BLACK)", "false"},
        ValueCase{"engine.Rect(0, 0, 10, 10):unionWithRect(engine.Rect(5, 5, 10, 10)).size.width", "15"},
        ValueCase{"engine.Rect.ZERO:equals(engine.Rect())", "true"},
        ValueCase{"gui.Rect(gui.Rect(1, 2, 3, 4)) == gui.Rect(1, 2, 3, 4)", "true"}));

// The table is a dotted path from the globals, and the names are one string separated by spaces.
// Names with a leading dot, such as .call or .eq, are the entries under which tolua++ keeps a
// class's operators.
struct BoundNamesCase {
    const char* table;
    const char* names;
};

class GuiLuaBoundNamesTest : public GuiLuaSupportTest, public testing::WithParamInterface<BoundNamesCase> {};

// Every name a layout may call on a class, its bases' included; a missing one is named in the failure.
TEST_P(GuiLuaBoundNamesTest, EveryNameOfTheClassIsBound)
{
    // The generated chunk answers with the names it did not find, so an empty answer means that
    // all of them are bound. The table's name is streamed to show which class a failure belongs
    // to.
    EXPECT_EQ(run(testkit::unboundNamesChunk(GetParam().table, GetParam().names)), "") << GetParam().table;
}

// The lists work in one direction: a name that is missing from the bindings fails, while a bound
// name that is missing here goes unnoticed, so new bindings have to be added by hand. Neighbouring
// string literals are joined without a separator, so a piece that is continued on the next line
// must end with a space; otherwise two names merge into one that is bound nowhere.
constexpr BoundNamesCase kBoundNames[] = {
    {"jqv.gui.Component",
     "new new_local .call delete init registerWithTouchDispatcher getGUIType "
     "getParentComponent getParentWindow getName setName setEnabled isEnabled setSelected "
     "isSelected setHighlighted isHighlighted setEnabledContentSize isEnabledContentSize "
     "isTouchInside needsLayout notifyEventHandlers setSkew setAnchor addAnchor getAnchorRect "
     "setAnchorRect addChildComponent reorderChildComponent removeChildComponent "
     "removeChildComponentByTag removeAllChildComponents findChildComponentByName "
     "findChildComponentByTag containsChildComponent hasChildComponents getChildComponents "
     "getPositionX getPositionY setPositionX setPositionY setPosition getScaleX getScaleY "
     "setScale setScaleX setScaleY getRotation setRotation getSkewX getSkewY setSkewX "
     "setSkewY isVisible setVisible setAnchorPoint setContentSize getOpacity "
     "getDisplayedOpacity setOpacity updateDisplayedOpacity isCascadeOpacityEnabled "
     "setCascadeOpacityEnabled getColor getDisplayedColor setColor isCascadeColorEnabled "
     "setCascadeColorEnabled setOpacityModifyRGB isOpacityModifyRGB getLocalZOrder "
     "setLocalZOrder getTag setTag isTouchEnabled setTouchEnabled"},
    {"jqv.gui.EventArgs", "eventType pData"},
    {"jqv.gui.Rect", "top bottom left right new new_local .call equals .eq isZero setRect reset"},
    {"jqv.gui.Window",
     "new new_local .call delete getGUIType create init getPositionX getPositionY "
     "setPositionX setPositionY setPosition getScaleX getScaleY setScale setScaleX setScaleY "
     "getRotation setRotation getSkewX getSkewY setSkewX setSkewY isVisible setVisible "
     "setAnchorPoint setContentSize getOpacity getDisplayedOpacity setOpacity "
     "updateDisplayedOpacity isCascadeOpacityEnabled setCascadeOpacityEnabled getColor "
     "getDisplayedColor setColor isCascadeColorEnabled setCascadeColorEnabled "
     "setOpacityModifyRGB isOpacityModifyRGB getLocalZOrder setLocalZOrder getTag setTag "
     "isTouchEnabled setTouchEnabled"},
    {"jqv.gui.Image", "new new_local .call delete getGUIType create init initWithFile"},
    {"jqv.gui.Image9Slice",
     "kBottomLeft kBottom kBottomRight kLeft kCenter kRight kTopLeft kTop kTopRight "
     "kMaxSlices kOriginSprite kTotalSprites create initWithFile set9SliceScaleSize "
     "set9SliceCenterRect getOriginSize getOriginCenterRect getScaledSize getScaledCenterRect "
     "getGUIType init new new_local .call delete"},
    {"jqv.gui.TiledImage",
     "new new_local .call delete getGUIType onEnter onExit create init initWithFile "
     "getSpriteOffsetPointRatio setSpriteOffsetPointRatio getOffsetPoint getResourcePath"},
    {"jqv.gui.Label", "delete getGUIType getText setText"},
    {"jqv.gui.LabelTTF",
     "new new_local .call delete create createWithFontDefinition getGUIType init initWithText "
     "initWithTextAndDefinition getHorizontalAlignment setHorizontalAlignment "
     "getVerticalAlignment setVerticalAlignment getDimensions setDimensions getFontSize "
     "setFontSize getFontName setFontName enableShadow disableShadow enableStroke "
     "disableStroke setFontFillColor setTextLimit"},
    {"jqv.gui.LabelEdge",
     "new new_local .call delete create init initWithText getGUIType getFontSize setFontSize "
     "getFontName setFontName setFontFillColor enableEdge disableEdge"},
    {"jqv.gui.BMFontLabelNumber",
     "new new_local .call delete create init initWithNumber getGUIType setPlistBinaryFile "
     "getPlistBinaryFile setNumber getNumber setDimensions getDimensions "
     "setHorizontalAlignment getHorizontalAlignment setVerticalAlignment getVerticalAlignment "
     "setDigitGap getDigitGap setZeroFillEnable getZeroFillEnable setZeroFillDigitNum "
     "getZeroFillDigitNum setPrefixEnable getPrefixEnable setPrefixVerticalAlignment "
     "setPrefixGap getPrefixGap setSuffixEnable getSuffixEnable setSuffixVerticalAlignment "
     "setSuffixGap getSuffixGap"},
    {"jqv.gui.Button",
     "getGUIType create init initWithFiles initWithComponents getNormalComponent "
     "setNormalComponent getHighlightedComponent setHighlightedComponent getDisabledComponent "
     "setDisabledComponent setNormalLabel getNormalLabel setHighlightedLabel "
     "getHighlightedLabel setNormalLabelText setHighlightedLabelText"},
    {"jqv.gui.Group", "kAlignFloating kAlignVertical kAlignHorizontal kAlignVerticalReverse "
                      "kAlignHorizontalReverse new new_local .call delete getGUIType onEnter onExit create "
                      "init setupAlign setAlign setGap setAutoSize ignoreContentSize getAlign getGap "
                      "isAutoSize isIgnoreContentSize isAlignVerticalReverse isAlignHorizonalReverse "
                      "isAlignFloating isAlignVertical isAlignHorizonal addChildComponent"},
    {"jqv.gui.TextInput",
     "kReturnTypeDefault kReturnTypeDone kReturnTypeSend kReturnTypeSearch kReturnTypeGo "
     "kInputModeAny kInputModeEmailAddr kInputModeNumeric kInputModePhoneNumber kInputModeUrl "
     "kInputModeDecimal kInputModeSingleLine kInputFlagPassword kInputFlagSensitive "
     "kInputFlagInitialCapsWord kInputFlagInitialCapsSentence "
     "kInputFlagInitialCapsAllCharacters create new new_local .call delete init setFont "
     "setFontColor setPlaceholderFont setPlaceholderFontColor setReturnType setInputMode "
     "setInputFlag setDimensions setHorizontalAlignment setVerticalAlignment setMaxLength "
     "getMaxLength setText getText setPlaceholder getPlaceholder setPosition setVisible "
     "setContentSize setAnchorPoint onEnter onExit touchDownAction"},
    {"jqv.gui.DropDownList", "new new_local .call delete getGUIType create init initWithFile initWithWindow "
                             "needsLayout getTriggerEvent setTriggerEvent"},
    {"jqv.gui.ScrollArea", "kScrollVertical kScrollHorizontal kDirectionMaxLimit kScrollBar_Invisible "
                           "kScrollBar_Visible kBarTypeMaxLimit create isAllowScrollWithSmallerGroup "
                           "setAllowScrollWithSmallerGroup getScrollDirection getScrollSelectedCancelType "
                           "getScrollBarType getScrollBarWidth setScrollDirection setScrollBarType "
                           "setScrollBarWidth setGroup setGroupGap setGroupAlign setGroupAutoSize "
                           "setGroupContentSize setIgnoreContentSize clearGroupChildren getGUIType init "
                           "setDefaultTouchPriority addChildComponent new new_local .call delete"},
    {"jqv.gui.Scroller", "delete create getGUIType setGap getScrollableSize getScrollableSizeForPosition "
                         "isScrolling"},
    {"jqv.gui.GridView", "delete create getGUIType setGap setColumnMax getScrollableSize "
                         "getScrollableSizeForPosition isScrolling"},
    {"jqv.gui.Tab", "new new_local .call delete getGUIType onEnter onExit registerWithTouchDispatcher create "
                    "init initWithFiles initWithComponents setTabBaseAlign setTabBaseAnchor setTabBar "
                    "getTabBar setContent setOffComponent setHighlightedComponent setOnComponent "
                    "setDisabledComponent setOffLabel setHighlightedLabel setOnLabel setOffLabelText "
                    "setOnLabelText setHighlighted setResponseAfterPressed setTabActivate"},
    {"jqv.gui.TabBar", "new new_local .call delete create setTabAlign setTabBaseAnchor setGroupAlign "
                       "setActivateTab setDefaultTab addChildComponent removeChildComponent "
                       "removeAllChildComponents setGap setCanScroll"},
    {"jqv.gui.TabGroup", "setTabBar setTabAlign setTabBaseAnchor setActivateTab"},
    {"jqv.gui.Pager",
     "kScroll_Horizontal kScroll_Vertical new new_local .call delete create init "
     "initWithScrollDirection getGUIType addPage removePage attachPrevButton attachNextButton "
     "dettachPrevButton dettachNextButton moveToPage moveNextPage movePrevPage "
     "addChildComponent removeChildComponent removeChildComponentByTag "
     "removeAllChildComponents needsLayout getCurrentPageIndex getNumPages getSwitchDuration "
     "setSwitchDuration getScrollDirection setScrollDirection getPagePosition getPageLength "
     "getNumPartitions isEnabledPartitioning enablePartitioning disablePartitioning isPushed"},
    {"jqv.gui.SolidColorRectangle", "new new_local .call delete getGUIType create init"},
    {"jqv.gui.FlipAnimation",
     "new new_local .call delete create getGUIType init play stop seek setPlistBinaryFile "
     "getPlistBinaryFile setLoopPlayEnable getLoopPlayEnable setPlayTimePerFrame "
     "getPlayTimePerFrame addFrameNameToPlayList addFrameIndexToPlayList getFrameCount "
     "getCurrentFrameIndex"},
    {"jqv.gui.FlashAnimation",
     "RepeatLoop RepeatOnce PlayAuto PlayManual create delete getGUIType play stop seek "
     "setupFlash getRepeatType setRepeatType getPlayMode setPlayMode"},
    {"jqv.gui.WebView", "new new_local .call delete create getGUIType"},
    {"Size", "width height ZERO .Vec2 new new_local .call .add .sub .mul .div setSize equals"},
    {"engine.Rect", "origin size ZERO new new_local .call setRect getMinX getMidX getMaxX getMinY getMidY "
                    "getMaxY equals containsPoint intersectsRect unionWithRect"},
    {"Vec2", "x y ZERO ONE UNIT_X UNIT_Y ANCHOR_MIDDLE ANCHOR_BOTTOM_LEFT ANCHOR_TOP_LEFT "
             "ANCHOR_BOTTOM_RIGHT ANCHOR_TOP_RIGHT ANCHOR_MIDDLE_RIGHT ANCHOR_MIDDLE_LEFT "
             "ANCHOR_MIDDLE_TOP ANCHOR_MIDDLE_BOTTOM new new_local .call delete isZero isOne angle "
             "add clamp distance distanceSquared dot length lengthSquared negate normalize "
             "getNormalized scale rotate set subtract smooth .add .sub .mul .div .lt .eq setPoint "
             "equals fuzzyEquals getLength getLengthSq getDistanceSq getDistance getAngle cross "
             "getPerp getMidpoint getClampPoint compOp getRPerp project unrotate lerp rotateByAngle "
             "forAngle isLineIntersect isLineOverlap isLineParallel isSegmentOverlap "
             "isSegmentIntersect getIntersectPoint"},
    {"Color3B", "r g b WHITE YELLOW BLUE GREEN RED MAGENTA BLACK ORANGE GRAY new new_local .call .eq "
                "equals"},
};

INSTANTIATE_TEST_SUITE_P(Classes, GuiLuaBoundNamesTest, testing::ValuesIn(kBoundNames),
                         [](const testing::TestParamInfo<BoundNamesCase>& info) {
                             std::string name = info.param.table;
                             // Test names in GoogleTest may hold just letters, digits and
                             // underscores, so jqv.gui.Tab becomes jqv_gui_Tab. The prefix is kept
                             // because names must also be unique: jqv.gui.Rect and engine.Rect
                             // would clash without it.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(GuiLuaSupportTest, TheValueTypesConstantsCannotBeChangedOrDeleted)
{
    EXPECT_NE(run("Vec2.ZERO:normalize()").find("'const Vec2'; 'Vec2' expected"), std::string::npos);
    EXPECT_NE(run("Vec2.ONE.x = 5").find("assignment to a field of a constant Vec2"), std::string::npos);
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // answer begins with the prefix run() puts before an error. The wording of the message is left
    // open.
    EXPECT_EQ(run("Color3B.WHITE:delete()").rfind("error: ", 0), 0u);
    // All four chunks run in the same state, so this also shows that the refused calls changed
    // nothing: 1 + 255 is 256.
    EXPECT_EQ(run("result = Vec2.ONE.x + Color3B.WHITE.r"), "256");
}

// A script owns what it made with new (until its delete) or as a collected object; it gives back
// nothing else, and a handle it deleted is refused afterwards instead of reaching freed memory.
TEST_F(GuiLuaSupportTest, AScriptDeletesOnlyWhatItMadeAndOnlyOnce)
{
    // An object made with new has to be initialised by the script, unlike one from create, so init
    // is called and its answer is part of the result. The result is put together before the
    // delete, since the handle cannot be used afterwards.
    EXPECT_EQ(run("local group = jqv.gui.Group:new() local ready = group:init() group:setGap(4) "
                  "result = tostring(ready) .. ' ' .. group:getGap() group:delete()"),
              "true 4");
    EXPECT_NE(run("local c = jqv.gui.Component:new() c:delete() c:getTag()").find("invalid 'self'"),
              std::string::npos);
    EXPECT_NE(run("local v = Vec2:new(1, 2) v:delete() v:delete()").find("invalid 'self'"),
              std::string::npos);
    // An object from create was not made by the script in this sense, so its delete is refused
    // with a message of its own, different from the one for a handle that is already deleted.
    EXPECT_NE(run("jqv.gui.Component:create():delete()").find("delete of an object the script did not make"),
              std::string::npos);
}

TEST_F(GuiLuaSupportTest, ACollectedComponentStaysWithTheParentItWasAddedTo)
{
    // Held by a RefPtr because the pool is cleared further down; without a reference of its own
    // the parent, and the children the test looks up in it, would go with the pool.
    const engine::RefPtr<Component> pParent(Component::create());
    setGlobalComponent("parent", pParent.get());
    // Calling the class makes an object that Lua's collector owns. Setting the local to nil drops
    // the last script reference, and a full collection then runs the object's finaliser. That the
    // tag can still be read through the parent shows that the finaliser gave up the script's share
    // and left the parent's.
    EXPECT_EQ(run("local image = jqv.gui.Image() image:setTag(7) parent:addChildComponent(image) image = nil "
                  "collectgarbage() collectgarbage() result = parent:findChildComponentByTag(7):getTag()"),
              "7");
    // The opposite case: no parent holds this group, so the collection ends its life. The chunk
    // reaching its last statement is the check.
    EXPECT_EQ(run("local mine = jqv.gui.Group() mine = nil collectgarbage() collectgarbage() result = 1"),
              "1");
    // The script's reference is gone: the collected image is held as a sibling added in C++ is.
    pParent->addChildComponent(jqv::gui::Image::create(), 0, 8);
    // The sibling made in C++ still has a pending release in the pool. Once that is done, both
    // images should be held in the same way, and equal counts mean that the script left no extra
    // reference behind.
    engine::AutoreleasePool::getInstance().clear();
    ASSERT_NE(pParent->findChildComponentByTag(7), nullptr);
    EXPECT_EQ(pParent->findChildComponentByTag(7)->getReferenceCount(),
              pParent->findChildComponentByTag(8)->getReferenceCount());
}

// A layout that forgets its delete leaks nothing: closing the state gives back what the script still
// owns, and the collectors that run while it closes free nothing twice.
TEST_F(GuiLuaSupportTest, WhatAScriptNeverDeletedIsGivenBackWhenItsStateCloses)
{
    const engine::RefPtr<Component> pParent(Component::create());
    setGlobalComponent("parent", pParent.get());
    // Leaves three kinds of object open: one made with new that also has a parent, one made with
    // new that nothing else knows, and one that belongs to the collector. None is deleted by the
    // script.
    EXPECT_EQ(run("local kept = jqv.gui.Group:new() kept:setTag(5) parent:addChildComponent(kept) "
                  "local lost = Vec2:new(1, 2) local collected = Vec2(3, 4) result = 1"),
              "1");
    Component* pKept = pParent->findChildComponentByTag(5);
    ASSERT_NE(pKept, nullptr);
    // Read while the state is open, so the count includes the script's reference as well as the
    // parent's.
    const int withScript = pKept->getReferenceCount();
    engine::lua::LuaEngine::destroyInstance();
    // Exactly one reference may go. A difference of zero would be a leak, and a larger one would
    // mean that a collector released the group again. The pointer can still be used here because
    // the parent holds the group.
    EXPECT_EQ(pKept->getReferenceCount(), withScript - 1);
}

// Uses the same pair of strings as the value tests, but here the expression is a whole chunk, run
// without a prefix, and the value is a part of the expected message.
class GuiLuaArgumentTest : public GuiLuaSupportTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(GuiLuaArgumentTest, AWrongArgumentRaisesTheFunctionsError)
{
    // The chunk is run a second time just when the check fails, because GoogleTest evaluates what
    // is streamed after an expectation on that path alone. The failure then shows the full answer.
    EXPECT_NE(run(GetParam().expression).find(GetParam().value), std::string::npos)
        << run(GetParam().expression);
}

// Covers a wrong type, a missing argument, nil where a rectangle is needed and a wrong class in
// the place of self. In each case the message must name the called function, so that the author of
// a layout can find the line. Called with a dot, setName takes 'x' for its object and fails on
// that.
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
    // Hooked to two events out of the whole mask, so the recorder shows which bits of a
    // notification get through to a handler.
    pTarget->addEventHandlers(pRecorder, static_cast<Component::EventAction>(&HandlerRecorder::onEvent),
                              jqv::gui::kEvent_TouchDown | jqv::gui::kEvent_Change, nullptr);
    setGlobalComponent("target", pTarget);

    // The constant is 4294967295, which does not fit a signed 32-bit integer, so the binding must
    // carry it over without losing bits.
    EXPECT_EQ(run("target:notifyEventHandlers(jqv.gui.kEvent_All) result = 'done'"), "done");
    // A single notification with many bits leads to one call for each hooked event, in rising
    // order, and each call carries its own bit (1, then 4096) instead of the mask.
    EXPECT_EQ(pRecorder->takeCalls(), (std::vector<std::string>{"target:1", "target:4096"}));
}

TEST_F(GuiLuaSupportTest, OutOfRangeNumbersWrapInsteadOfOverflowing)
{
    Component* pTarget = Component::create();
    setGlobalComponent("target", pTarget);
    // Lua numbers are doubles and the setters take integers. Opacity keeps the low eight bits, so
    // 300 becomes 300 - 256 = 44. The tag 1e300 is far beyond an integer's range and ends as 0,
    // and -2.5 loses its fraction towards zero and gives -2.
    EXPECT_EQ(
        run("target:setOpacity(300) target:setTag(1e300) target:setLocalZOrder(-2.5) "
            "target:setAnchor(4294967295) result = target:getOpacity() .. ',' .. target:getTag() .. ',' .. "
            "target:getLocalZOrder()"),
        "44,0,-2");
    // The anchor was given as 4294967295, all 32 bits set, so after the conversion the bits of the
    // centre anchor must be among them.
    EXPECT_TRUE(pTarget->getAnchor().has(jqv::gui::Anchor::kCenter));
}

TEST_F(GuiLuaSupportTest, AComponentAScriptKeptPastItsLifeIsRefusedAsSelf)
{
    // The variable is a global on purpose: it has to outlive this chunk so that the next one can
    // use the stale handle.
    EXPECT_EQ(run("kept = jqv.gui.Window:create() kept:setTag(3) result = kept:getTag()"), "3");
    // Nothing but the pool holds the window, so clearing the pool destroys it while the script
    // still has its handle.
    engine::AutoreleasePool::getInstance().clear();

    EXPECT_NE(run("kept:setTag(4)").find("invalid 'self' in function 'setTag'"), std::string::npos);
    // A new component gets a userdata of its own.
    EXPECT_EQ(run("fresh = jqv.gui.Group:create() result = fresh:getGUIType()"), "7");
}

// The scrolling classes make their bars from pictures, which need the resource manager.
class GuiLuaPicturesTest : public GuiLuaSupportTest {
protected:
    // The base constructor has already opened the module when the manager is started. On the way
    // out the order is reversed: the manager is terminated first and the base destructor closes
    // the Lua state after it, so objects that scripts still own are released without the manager.
    GuiLuaPicturesTest() { jqv::ResourceManager::initialize(); }
    ~GuiLuaPicturesTest() override { jqv::ResourceManager::terminate(); }
};

class GuiLuaScrollingTest : public GuiLuaPicturesTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(GuiLuaScrollingTest, ScrollingClassesAnswerScripts)
{
    // Same prefix as in GuiLuaValueTest; a separate fixture is needed because these classes cannot
    // be made without the resource manager.
    EXPECT_EQ(run(std::string("local gui = jqv.gui result = ") + GetParam().expression), GetParam().value);
}

// Besides the types, these pin what a new object reports before anything is set: bar type 2 with a
// width of 5 for a scroll area, and a scrollable size of 0 for a scroller or grid without content.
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
    // Running the helper script defines the builder functions as globals, which the next chunk in
    // the same state calls. It must be the first run of the test: the script sets no result, so
    // success reads as "nil", while a failure would read as an error text.
    ASSERT_EQ(run(jqv::gui::s_guiHelperScript), "nil");
    // The answer lists, in order, the input's type 8, its text, its placeholder and its maximum
    // length 8, then type 24 for both web views and three constants of TextInput. Calling
    // touchDownAction from the script takes the place of a real touch and opens the platform's
    // input dialog, which the checks below look into.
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
    // The last request is the one caused by the script's touchDownAction. Its fields show that the
    // values from the data table went all the way to the platform: the numeric mode arrives as 2,
    // the password flag as 0, the send key as 2 and the length limit as 8.
    const auto& request = harness().textInput().requests().back();
    EXPECT_EQ(request.inputMode, 2);
    EXPECT_EQ(request.inputFlag, 0);
    EXPECT_EQ(request.returnType, 2);
    EXPECT_EQ(request.maxLength, 8);
    // The views are listed in the order they were made, so the front one is "page" with its
    // address and the back one is "blank", whose data had none.
    ASSERT_EQ(harness().webViews().size(), 2u);
    EXPECT_EQ(harness().webViews().front()->getUrl(), "https://example.com/");
    EXPECT_EQ(harness().webViews().back()->getUrl(), "");
}

TEST_F(GuiLuaSupportTest, ATextInputWithoutItsSizeOrFontIsSkippedByTheBuilder)
{
    ASSERT_EQ(run(jqv::gui::s_guiHelperScript), "nil");
    // The builder is called directly, with a font but neither tapSize nor dimensions. A raised
    // error would come back as text starting with "error: ", so "nil" shows that the builder
    // returned quietly without making an input.
    EXPECT_EQ(run("result = createTextInput({ fontName = 'Arial', fontSize = 20 })"), "nil");
}
