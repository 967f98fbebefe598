local gui = jqv.gui
function createRootWindow()
    local window = createGUIComponent({
        guiType = gui.kGUI_Window, name = "nodes",
        isEnabledContentSize = true, contentSize = {720, 1280},
        children = {
            { guiType = gui.kGUI_Group, name = "panel",
              isEnabledContentSize = true, contentSize = {200, 100} } } })
    local panel = window:findChildComponentByName("panel")
    if panel:getParentWindow() ~= window then
        return nil
    end
    window:setCascadeOpacityEnabled(true)
    window:setCascadeColorEnabled(true)
    window:setOpacity(128)
    panel:setColor(Color3B.ORANGE)
    panel:setSkew(10, 5)
    panel:setPosition(Vec2(360, 640) + (Vec2.UNIT_X + Vec2.UNIT_Y) * 20 - Vec2.ZERO)
    panel:setAnchorPoint(Vec2.ANCHOR_TOP_RIGHT)
    panel:setContentSize(Size(200, 100) * 2 + Size.ZERO)
    if not panel:getColor():equals(Color3B.ORANGE) or panel:getSkewY() ~= 5 then
        return nil
    end
    return window
end
