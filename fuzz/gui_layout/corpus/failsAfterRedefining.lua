function createRootWindow()
    return createGUIComponent({ guiType = jqv.gui.kGUI_Window, name = "half-loaded" })
end
error("the layout breaks after redefining createRootWindow")
