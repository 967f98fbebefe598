#pragma once

// What the generated bindings of the module jqv.gui see: the bound classes, the values of the
// module constants that have no enumeration of their own yet, and the few wrappers that convert a
// script's number before it reaches a typed parameter.

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/DropDownList.h"
#include "gui/EventArgs.h"
#include "gui/FaceIcon.h"
#include "gui/FlashAnimation.h"
#include "gui/FlipAnimation.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/Pager.h"
#include "gui/Rect.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/TabGroup.h"
#include "gui/TextInput.h"
#include "gui/TiledImage.h"
#include "gui/ToggleButton.h"
#include "gui/WebView.h"
#include "gui/Window.h"

#include "engine/input/Touch.h"
#include "engine/math/Color3B.h"
#include "engine/math/Color4F.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/pictures/Sprite.h"
#include "engine/text/FontDefinition.h"

#include <functional>

struct lua_State;

// Opens the module in `pState`; generated from the package file at build time.
int tolua_gui_open(lua_State* pState);

namespace jqv::gui {

int luaopen_gui(lua_State* pState);

namespace script {

// Every bit a script can name, as the number it writes: 2^32 - 1, not the C++ value -1.
constexpr double kEvent_All = 4294967295.0;

constexpr int kTag_None = 0;
constexpr int kTag_DropDownList_SelectButton = 100;
constexpr int kTag_DropDownList_Label = 101;
constexpr int kTag_DropDownList_SelectedMark = 102;
constexpr int kTag_DrpoDownList_EnterButton = 103;
constexpr int kTag_DropDownList_Icon = 104;
constexpr int kTag_Pager_Page = 1000;
constexpr int kTag_Pager_PrevButton = 1001;
constexpr int kTag_Pager_NextButton = 1002;

constexpr int kNone = static_cast<int>(Anchor::kNone);
constexpr int kLeft = static_cast<int>(Anchor::kLeft);
constexpr int kRight = static_cast<int>(Anchor::kRight);
constexpr int kTop = static_cast<int>(Anchor::kTop);
constexpr int kBottom = static_cast<int>(Anchor::kBottom);
constexpr int kHorizontalCenter = static_cast<int>(Anchor::kHorizontalCenter);
constexpr int kVerticalCenter = static_cast<int>(Anchor::kVerticalCenter);
constexpr int kCenter = static_cast<int>(Anchor::kCenter);

} // namespace script

// A mask from a script reaches the handlers with all its 32 bits, kEvent_All included.
void notifyEventHandlersFromScript(Component* pComponent, double mask);
void setAnchorFromScript(Component* pComponent, double anchor);
// Anchor bits a script adds one at a time; unknown bits are ignored.
void addAnchorFromScript(Component* pComponent, double anchor);
// An alignment outside the five the group knows leaves the group as it is.
void setGroupAlignFromScript(Group* pGroup, double align);
int getGroupAlignForScript(const Group* pGroup);
void setSkewFromScript(Component* pComponent, float skewX, float skewY);

} // namespace jqv::gui
