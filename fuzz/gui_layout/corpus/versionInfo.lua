local gui = jqv.gui
function createRootWindow()
    local info = jqv.HostEntry:getVersionInfomation()
    local copy = jqv.HostEntry.VersionInfo()
    copy.server = info.server .. "/" .. jqv.application.GetServiceVersionInt()
    copy.needsUpdate = not info.needsUpdate
    local window = gui.Window:new()
    window:init()
    window:setName(copy.server)
    window:setPosition(Vec2:getIntersectPoint(Vec2.ZERO, Vec2.ONE, Vec2.UNIT_X, Vec2.UNIT_Y))
    local kept = gui.Window:create()
    window:delete()
    return kept
end
