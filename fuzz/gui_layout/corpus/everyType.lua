local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "root",
        children = {
            { guiType = gui.kGUI_BMFontLabelNumber, name = "bmfontlabelnumber", position = {10, 0}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Button, name = "button", position = {10, 20}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Component, name = "component", position = {10, 40}, contentSize = {64, 32} },
            { guiType = gui.kGUI_DropDownList, name = "dropdownlist", position = {10, 60}, contentSize = {64, 32} },
            { guiType = gui.kGUI_FaceIcon, name = "faceicon", position = {10, 80}, contentSize = {64, 32} },
            { guiType = gui.kGUI_FlashAnimation, name = "flashanimation", position = {10, 100}, contentSize = {64, 32} },
            { guiType = gui.kGUI_FlipAnimation, name = "flipanimation", position = {10, 120}, contentSize = {64, 32} },
            { guiType = gui.kGUI_GridView, name = "gridview", position = {10, 140}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Group, name = "group", position = {10, 160}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Image, name = "image", position = {10, 180}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Image9Slice, name = "image9slice", position = {10, 200}, contentSize = {64, 32} },
            { guiType = gui.kGUI_LabelEdge, name = "labeledge", position = {10, 220}, contentSize = {64, 32} },
            { guiType = gui.kGUI_LabelTTF, name = "labelttf", position = {10, 240}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Pager, name = "pager", position = {10, 260}, contentSize = {64, 32} },
            { guiType = gui.kGUI_ScrollArea, name = "scrollarea", position = {10, 280}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Scroller, name = "scroller", position = {10, 300}, contentSize = {64, 32} },
            { guiType = gui.kGUI_SolidColorRectangle, name = "solidcolorrectangle", position = {10, 320}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Tab, name = "tab", position = {10, 340}, contentSize = {64, 32} },
            { guiType = gui.kGUI_TabBar, name = "tabbar", position = {10, 360}, contentSize = {64, 32} },
            { guiType = gui.kGUI_TabGroup, name = "tabgroup", position = {10, 380}, contentSize = {64, 32} },
            { guiType = gui.kGUI_TextInput, name = "textinput", position = {10, 400}, contentSize = {64, 32} },
            { guiType = gui.kGUI_TiledImage, name = "tiledimage", position = {10, 420}, contentSize = {64, 32} },
            { guiType = gui.kGUI_ToggleButton, name = "togglebutton", position = {10, 440}, contentSize = {64, 32} },
            { guiType = gui.kGUI_WebView, name = "webview", position = {10, 460}, contentSize = {64, 32} },
            { guiType = gui.kGUI_Window, name = "window", position = {10, 480}, contentSize = {64, 32} },
        } })
end
