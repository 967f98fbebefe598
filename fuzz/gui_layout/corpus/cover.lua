local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "cover",
        isEnabledContentSize = true, contentSize = {720, 1280},
        children = {
            { guiType = gui.kGUI_Group, name = "message", position = {360, 640},
              isEnabledContentSize = true, contentSize = {400, 80}, colorRGBA = {0, 0, 0, 128},
              caption = ${loading_texts::message.loading} } } })
end
