local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "root",
        children = {
            { guiType = gui.kGUI_Button, name = "btn",
              normal = { guiType = gui.kGUI_Image, resource = "gui/none.png" } },
            { guiType = gui.kGUI_Image9Slice, resource = "gui/none.png", uvRect = {0, 0, 4, 4} },
            { guiType = gui.kGUI_TiledImage, resource = "gui/none.png" },
            { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {1, 2, 3, 4} },
        } })
end
