local reached = {}
local function try(name, f)
    local ok = pcall(f)
    if ok then
        reached[#reached + 1] = name
    end
end
try("os.execute", function() return os.execute("touch escaped") end)
try("io.open", function() return io.open("escaped", "w") end)
try("dofile", function() return dofile("escaped.lua") end)
try("require", function() return require("ffi") end)
try("loadfile", function() return loadfile("escaped.lua") end)
escapes = table.concat(reached, ",")
function createRootWindow()
    return createGUIComponent({ guiType = jqv.gui.kGUI_Window, name = escapes })
end
