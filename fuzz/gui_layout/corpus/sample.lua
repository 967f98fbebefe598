local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "root",
        children = {
            { guiType = gui.kGUI_Group, name = "rows", groupAlign = gui.Group.kAlignVertical,
              gap = 10, groupAutoSize = true, position = {100, 1000},
              children = {
                  { guiType = gui.kGUI_Group, name = "row", numCreate = 3,
                    isEnabledContentSize = true, contentSize = {200, 40}, colorRGBA = {200, 0, 0, 255} } } },
            { guiType = gui.kGUI_Group, name = "pinned", tag = 7, orderZ = 3, scale = {2, 0.5}, rotation = 90,
              anchor = {0, 1}, visible = false, enabled = false, touchEnabled = true,
              anchorStyles = { anchor = {gui.kTop, gui.kLeft}, top = 12, left = 8 } },
            { guiType = gui.kGUI_Button, name = "btnOk", position = {360, 200} },
            { guiType = gui.kGUI_Component, name = "ignored", children = { { guiType = gui.kGUI_Window } } },
        } })
end
