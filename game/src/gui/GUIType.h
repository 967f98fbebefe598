/*
 * Numbers the component classes from 0 to 24 without gaps. Group, GridView, FlipAnimation and
 * FlashAnimation return their own value from getGUIType, so a new class needs an unused number and
 * an override that returns it.
 */
#pragma once

namespace jqv::gui {

// The concrete class of a component, as `Component::getGUIType` reports it.
enum GUIType : int {
    kGUI_Component = 0,
    kGUI_Window = 1,
    kGUI_Button = 2,
    kGUI_LabelTTF = 3,
    kGUI_Image = 4,
    kGUI_Image9Slice = 5,
    kGUI_TiledImage = 6,
    kGUI_Group = 7,
    kGUI_TextInput = 8,
    kGUI_DropDownList = 9,
    kGUI_ScrollArea = 10,
    kGUI_Tab = 11,
    kGUI_TabGroup = 12,
    kGUI_TabBar = 13,
    kGUI_Pager = 14,
    kGUI_SolidColorRectangle = 15,
    kGUI_ToggleButton = 16,
    kGUI_LabelEdge = 17,
    kGUI_Scroller = 18,
    kGUI_FaceIcon = 19,
    kGUI_BMFontLabelNumber = 20,
    kGUI_FlipAnimation = 21,
    kGUI_GridView = 22,
    kGUI_FlashAnimation = 23,
    kGUI_WebView = 24,
};

} // namespace jqv::gui
