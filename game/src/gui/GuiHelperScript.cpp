/*
 * Holds, as one raw string, the Lua source that turns nested layout tables into a tree of GUI
 * components. createGUIComponent looks up a builder name by the table's guiType and calls that
 * global function, which creates the widget and sets what is special to its type.
 * setupBasicProperty then applies the properties common to the types, and the entries in children
 * are built the same way and added to the new component. Builders for composite widgets such as
 * buttons and tabs call createGUIComponent again for their parts, so a part may have children of
 * its own.
 */
#include "gui/GuiHelperScript.h"

namespace jqv::gui {

// The chunk reads the gui.kGUI_ constants while it runs, so they must be bound beforehand: a nil
// key in builderNames raises an error. Builders are found through _G, so they must stay global and
// match the names in that table. An unknown guiType yields nil silently, while a builder returning
// nil is also logged; either way the parent skips that child. Type-specific and basic properties
// are set before children are added, so a group has its gap and alignment by then. A child with
// numCreate 3 is built afresh three times, with 0 not at all; contentSize counts only when
// isEnabledContentSize is true.
const char* const s_guiHelperScript = R"lua(
local gui = jqv.gui

-- A builder whose class the module does not bind yet builds nothing and says so.
local function boundClass(className)
    local class = gui[className]
    if class == nil then
        print("[GUI Lua Error] Class is not bound. Class:" .. className)
    end
    return class
end

local function vec2(t)
    return Vec2(t[1], t[2])
end

local function size(t)
    return Size(t[1], t[2])
end

local function colorOr(t, default)
    local c = t or default
    return c[1], c[2], c[3]
end

-- The helper methods some widgets do not have yet are called only where they exist.
local function callIfPresent(object, method, ...)
    local f = object[method]
    if f ~= nil then
        f(object, ...)
    end
end

local builderNames = {
    [gui.kGUI_Window] = "createWindow",
    [gui.kGUI_Button] = "createButton",
    [gui.kGUI_LabelTTF] = "createLabelTTF",
    [gui.kGUI_Image] = "createImage",
    [gui.kGUI_Image9Slice] = "createImage9Slice",
    [gui.kGUI_TiledImage] = "createTiledImage",
    [gui.kGUI_Group] = "createGroup",
    [gui.kGUI_TextInput] = "createTextInput",
    [gui.kGUI_DropDownList] = "createDropDownList",
    [gui.kGUI_ScrollArea] = "createScrollArea",
    [gui.kGUI_Tab] = "createTab",
    [gui.kGUI_TabBar] = "createTabBar",
    [gui.kGUI_Pager] = "createPager",
    [gui.kGUI_SolidColorRectangle] = "createSolidColorRectangle",
    [gui.kGUI_LabelEdge] = "createLabelEdge",
    [gui.kGUI_Scroller] = "createScroller",
    [gui.kGUI_BMFontLabelNumber] = "createBMFontLabelNumber",
    [gui.kGUI_FlipAnimation] = "createFlipAnimation",
    [gui.kGUI_GridView] = "createGridView",
    [gui.kGUI_FlashAnimation] = "createFlashAnimation",
    [gui.kGUI_WebView] = "createWebView",
}

function createAnchorRect(t)
    local rect = gui.Rect()
    if t ~= nil then
        rect.top = t.top or 0
        rect.bottom = t.bottom or 0
        rect.left = t.left or 0
        rect.right = t.right or 0
    end
    return rect
end

function setupBasicProperty(component, t)
    if component == nil then
        return
    end
    if t.name ~= nil then component:setName(t.name) end
    if t.tag ~= nil then component:setTag(t.tag) end
    if t.orderZ ~= nil then component:setLocalZOrder(t.orderZ) end
    if t.position ~= nil then
        component:setPositionX(t.position[1])
        component:setPositionY(t.position[2])
    end
    if t.scale ~= nil then
        component:setScaleX(t.scale[1])
        component:setScaleY(t.scale[2])
    end
    if t.rotation ~= nil then component:setRotation(t.rotation) end
    if t.anchor ~= nil then component:setAnchorPoint(vec2(t.anchor)) end
    if t.colorRGBA ~= nil then
        local c = t.colorRGBA
        component:setColor(c[1], c[2], c[3])
        component:setOpacity(c[4])
    end
    if t.isEnabledContentSize ~= nil then
        component:setEnabledContentSize(t.isEnabledContentSize)
        if t.isEnabledContentSize and t.contentSize ~= nil then
            component:setContentSize(size(t.contentSize))
        end
    end
    if t.visible ~= nil then component:setVisible(t.visible) end
    if t.anchorStyles ~= nil then
        local styles = t.anchorStyles
        if styles.anchor ~= nil then
            for _, anchor in ipairs(styles.anchor) do
                component:addAnchor(anchor)
            end
        end
        component:setAnchorRect(createAnchorRect(styles))
    end
    if t.enabled ~= nil then component:setEnabled(t.enabled) end
    if t.touchEnabled ~= nil then component:setTouchEnabled(t.touchEnabled) end
end

function attachGUIComponent(parent, t)
    local component = createGUIComponent(t)
    if component ~= nil then
        parent:addChildComponent(component)
    end
end

function createComponentsFromOrigin(parent, t, numCreate)
    for _ = 1, numCreate do
        attachGUIComponent(parent, t)
    end
end

function createGUIComponent(t)
    if t == nil then
        return nil
    end
    local builderName = builderNames[t.guiType]
    if builderName == nil then
        return nil
    end
    local component = _G[builderName](t)
    if component == nil then
        print("[GUI Lua Error] Failed to create component. Type:" .. tostring(t.guiType) .. ", Name:" ..
              tostring(t.name))
        -- Skipped by its parent, which goes on with the rest.
        return nil
    end
    setupBasicProperty(component, t)
    if t.children ~= nil then
        for _, child in ipairs(t.children) do
            if child.numCreate ~= nil then
                createComponentsFromOrigin(component, child, child.numCreate)
            else
                attachGUIComponent(component, child)
            end
        end
    end
    return component
end

function createWindow(t)
    local class = boundClass("Window")
    if class == nil then return nil end
    return class:create()
end

function createImage(t)
    local class = boundClass("Image")
    if class == nil then return nil end
    if t.resource ~= nil then
        local image = class:create(t.resource)
        if image == nil then
            print("Can not create image. name:" .. tostring(t.resource))
        end
        return image
    end
    return class:create()
end

function createTiledImage(t)
    local class = boundClass("TiledImage")
    if class == nil then return nil end
    local image
    if t.resource ~= nil then
        image = class:create(t.resource)
    else
        image = class:create()
    end
    if image ~= nil and t.spriteOffsetPointRatio ~= nil then
        image:setSpriteOffsetPointRatio(vec2(t.spriteOffsetPointRatio))
    end
    return image
end

function createSolidColorRectangle(t)
    local class = boundClass("SolidColorRectangle")
    if class == nil then return nil end
    return class:create(0, 0, 0, 0, Size(0, 0))
end

local function initLabelText(label, t)
    if t.fontSize ~= nil then
        label:initWithText(t.text or "", t.fontName or "", t.fontSize)
    end
end

function createLabelTTF(t)
    local class = boundClass("LabelTTF")
    if class == nil then return nil end
    local label = class:create()
    if label == nil then return nil end
    initLabelText(label, t)
    if t.dimensions ~= nil then label:setDimensions(size(t.dimensions)) end
    if t.horizontalAlignment ~= nil then label:setHorizontalAlignment(t.horizontalAlignment) end
    if t.verticalAlignment ~= nil then label:setVerticalAlignment(t.verticalAlignment) end
    if t.textFillColor ~= nil then
        local r, g, b = colorOr(t.textFillColor)
        label:setFontFillColor(r, g, b, true)
    end
    if t.textLimit ~= nil then
        local dotEnd = t.textLimitDotEnd
        if dotEnd == nil then dotEnd = true end
        label:setTextLimit(t.textLimit, dotEnd)
    end
    local shadow = t.shadow
    if shadow ~= nil and shadow.enabled then
        if shadow.offset == nil and shadow.opacity == nil and shadow.blur == nil then
            label:enableShadow(true)
        else
            label:enableShadow(size(shadow.offset or {4.0, 4.0}), shadow.opacity or 1.0, shadow.blur or 1.0, true)
        end
    end
    local stroke = t.stroke
    if stroke ~= nil and stroke.enabled then
        if stroke.color == nil and stroke.size == nil then
            label:enableStroke(true)
        else
            local r, g, b = colorOr(stroke.color, {255, 255, 255})
            label:enableStroke(r, g, b, stroke.size or 1.0, true)
        end
    end
    return label
end

function createLabelEdge(t)
    local class = boundClass("LabelEdge")
    if class == nil then return nil end
    local label = class:create()
    if label == nil then return nil end
    initLabelText(label, t)
    if t.textFillColor ~= nil then
        label:setFontFillColor(colorOr(t.textFillColor))
    end
    local stroke = t.stroke
    if stroke ~= nil then
        if stroke.enabled == false then
            label:disableEdge()
        elseif stroke.enabled then
            label:enableEdge(colorOr(stroke.color, {255, 255, 255}))
        end
    end
    return label
end

function createBMFontLabelNumber(t)
    local class = boundClass("BMFontLabelNumber")
    if class == nil then return nil end
    local label = class:create(t.number or 0, t.resource or "")
    if label == nil then return nil end
    if t.dimensions ~= nil then label:setDimensions(size(t.dimensions), true) end
    local setters = {
        {"horizontalAlignment", "setHorizontalAlignment"}, {"verticalAlignment", "setVerticalAlignment"},
        {"digitGap", "setDigitGap"}, {"zeroFillEnable", "setZeroFillEnable"},
        {"zeroFillDigitNum", "setZeroFillDigitNum"}, {"prefixEnable", "setPrefixEnable"},
        {"prefixVerticalAlignment", "setPrefixVerticalAlignment"}, {"prefixGap", "setPrefixGap"},
        {"suffixEnable", "setSuffixEnable"}, {"suffixVerticalAlignment", "setSuffixVerticalAlignment"},
        {"suffixGap", "setSuffixGap"},
    }
    for _, setter in ipairs(setters) do
        local value = t[setter[1]]
        if value ~= nil then
            label[setter[2]](label, value, true)
        end
    end
    return label
end

function createButton(t)
    local class = boundClass("Button")
    if class == nil then return nil end
    local button = class:create()
    if button == nil then return nil end
    local parts = {
        {"normal", "setNormalComponent"}, {"normalLabel", "setNormalLabel"},
        {"highlighted", "setHighlightedComponent"}, {"highlightedLabel", "setHighlightedLabel"},
        {"disabled", "setDisabledComponent"},
    }
    for _, part in ipairs(parts) do
        local component = createGUIComponent(t[part[1]])
        if component ~= nil then
            button[part[2]](button, component)
        end
    end
    return button
end

function createGroup(t)
    local class = boundClass("Group")
    if class == nil then return nil end
    local group = class:create()
    if group == nil then return nil end
    if t.gap ~= nil then group:setGap(t.gap) end
    if t.groupAlign ~= nil then group:setAlign(t.groupAlign) end
    if t.groupAutoSize ~= nil then group:setAutoSize(t.groupAutoSize) end
    if t.ignoreGroupContentSize ~= nil then group:ignoreContentSize(t.ignoreGroupContentSize) end
    return group
end

function createTextInput(t)
    local class = boundClass("TextInput")
    if class == nil then return nil end
    if t.tapSize == nil or t.fontName == nil or t.fontSize == nil then
        return nil
    end
    local input = class:create(size(t.tapSize), t.fontName, t.fontSize)
    if input == nil then return nil end
    if t.text ~= nil then input:setText(t.text) end
    if t.placeholderText ~= nil then input:setPlaceholder(t.placeholderText) end
    if t.fontColor ~= nil then input:setFontColor(colorOr(t.fontColor)) end
    if t.placeholderFont ~= nil then input:setPlaceholderFont(t.placeholderFont, t.fontSize) end
    if t.placeholderFontColor ~= nil then input:setPlaceholderFontColor(colorOr(t.placeholderFontColor)) end
    if t.returnType ~= nil then input:setReturnType(t.returnType) end
    if t.inputMode ~= nil then input:setInputMode(t.inputMode) end
    if t.inputFlag ~= nil then input:setInputFlag(t.inputFlag) end
    if t.dimensions ~= nil then input:setDimensions(size(t.dimensions)) end
    if t.horizontalAlignment ~= nil then input:setHorizontalAlignment(t.horizontalAlignment) end
    if t.verticalAlignment ~= nil then input:setVerticalAlignment(t.verticalAlignment) end
    if t.maxLength ~= nil then input:setMaxLength(t.maxLength) end
    return input
end

function createPager(t)
    local class = boundClass("Pager")
    if class == nil then return nil end
    local pager = class:create()
    if pager == nil then return nil end
    if t.scrollDirection ~= nil then pager:setScrollDirection(t.scrollDirection) end
    if t.switchDuration ~= nil then pager:setSwitchDuration(t.switchDuration) end
    if t.numPartitions ~= nil then callIfPresent(pager, "enablePartitioning", t.numPartitions) end
    return pager
end

function createImage9Slice(t)
    local class = boundClass("Image9Slice")
    if class == nil then return nil end
    if t.resource == nil then
        return class:create()
    end
    local image
    if t.uvRect ~= nil then
        local uv = t.uvRect
        image = class:create(t.resource, Vec2(uv[1], uv[2]), Size(uv[3], uv[4]))
    else
        image = class:create(t.resource)
    end
    if image ~= nil and t.sliceSize ~= nil then
        image:set9SliceScaleSize(size(t.sliceSize))
    end
    return image
end

function createScrollArea(t)
    local class = boundClass("ScrollArea")
    if class == nil then return nil end
    local area
    if t.scrollBarImage ~= nil and t.scrollBaseImage ~= nil then
        area = class:create(t.scrollBarImage, t.scrollBaseImage)
    else
        area = class:create()
    end
    if area == nil then return nil end
    local setters = {
        {"isScrollOver", "setAllowScrollOver"},
        {"isAllowScrollWithSmallerGroup", "setAllowScrollWithSmallerGroup"},
        {"scrollDirection", "setScrollDirection"}, {"scrollCancel", "setScrollSelectedCancelType"},
        {"scrollBarType", "setScrollBarType"}, {"scrollBarWidth", "setScrollBarWidth"},
        {"scrollBarHideTime", "setScrollBarHideTime"}, {"bounceAction", "setScrollBounceBackType"},
        {"bounceTime", "setScrollBounceBackTime"}, {"missRange", "setScrollTouchMissRange"},
        {"slowDownRate", "setScrollFrictionInertia"}, {"groupGap", "setGroupGap"},
        {"groupAlign", "setGroupAlign"}, {"groupAutoSize", "setGroupAutoSize"},
        {"groupIgnoreContentSize", "setIgnoreContentSize"},
    }
    for _, setter in ipairs(setters) do
        local value = t[setter[1]]
        if value ~= nil then
            callIfPresent(area, setter[2], value)
        end
    end
    if t.groupSize ~= nil then area:setGroupContentSize(size(t.groupSize)) end
    return area
end

function createScroller(t)
    local class = boundClass("Scroller")
    if class == nil then return nil end
    local scroller = class:create()
    if scroller ~= nil and t.gap ~= nil then scroller:setGap(t.gap) end
    return scroller
end

function createGridView(t)
    local class = boundClass("GridView")
    if class == nil then return nil end
    local grid = class:create()
    if grid == nil then return nil end
    if type(t.gap) == "table" then
        grid:setGap(size(t.gap))
    elseif t.gap ~= nil then
        grid:setGap(t.gap)
    end
    if t.columnMax ~= nil then grid:setColumnMax(t.columnMax) end
    return grid
end

function createTabBar(t)
    local class = boundClass("TabBar")
    if class == nil then return nil end
    if t.position == nil or t.contentSize == nil then
        return nil
    end
    local rect = engine.Rect(t.position[1], t.position[2], t.contentSize[1], t.contentSize[2])
    local bar = class:create(rect)
    if bar == nil then return nil end
    if t.tabAnchor ~= nil then bar:setTabBaseAnchor(t.tabAnchor) end
    if t.tabAlign ~= nil then bar:setTabAlign(t.tabAlign) end
    if t.canScroll ~= nil then bar:setCanScroll(t.canScroll) end
    if t.gap ~= nil then bar:setGap(t.gap) end
    return bar
end

function createDropDownList(t)
    local class = boundClass("DropDownList")
    if class == nil then return nil end
    if t.listWindow == nil then
        return nil
    end
    return class:create(t.listWindow)
end

function createTab(t)
    local class = boundClass("Tab")
    if class == nil then return nil end
    local off = createGUIComponent(t.normal)
    local hold = createGUIComponent(t.highlighted)
    local on = createGUIComponent(t.selected)
    local tab = class:create(off, hold, on)
    if tab == nil then return nil end
    local disabled = createGUIComponent(t.disabled)
    if disabled ~= nil then tab:setDisabledComponent(disabled) end
    local offLabel = createGUIComponent(t.normalLabel)
    if offLabel ~= nil then tab:setOffLabel(offLabel) end
    local holdLabel = createGUIComponent(t.highlightedLabel)
    if holdLabel ~= nil then tab:setHighlightedLabel(holdLabel) end
    local onLabel = createGUIComponent(t.selectedLabel)
    if onLabel ~= nil then tab:setOnLabel(onLabel) end
    if t.isResponseAfterPressed ~= nil then tab:setResponseAfterPressed(t.isResponseAfterPressed) end
    return tab
end

function createFlipAnimation(t)
    local class = boundClass("FlipAnimation")
    if class == nil then return nil end
    local animation = class:create(t.resource or "")
    if animation == nil then return nil end
    if t.loopEnable ~= nil then animation:setLoopPlayEnable(t.loopEnable) end
    if t.playTimePerFrame ~= nil then animation:setPlayTimePerFrame(t.playTimePerFrame) end
    if t.playListFrameName ~= nil then
        for _, name in ipairs(t.playListFrameName) do animation:addFrameNameToPlayList(name) end
    end
    if t.playListFrameIndex ~= nil then
        for _, index in ipairs(t.playListFrameIndex) do animation:addFrameIndexToPlayList(index) end
    end
    if t.startFrame ~= nil then animation:seek(t.startFrame) end
    if t.startPlaying then animation:play() end
    return animation
end

function createFlashAnimation(t)
    local class = boundClass("FlashAnimation")
    if class == nil then return nil end
    local animation
    if t.resource ~= nil then animation = class:create(t.resource) else animation = class:create() end
    if animation == nil then return nil end
    if t.repeatType ~= nil then animation:setRepeatType(t.repeatType) end
    if t.playMode ~= nil then animation:setPlayMode(t.playMode) end
    if t.startTime ~= nil then animation:seek(t.startTime) end
    return animation
end

function createWebView(t)
    local class = boundClass("WebView")
    if class == nil then return nil end
    if t.url ~= nil then
        return class:create(t.url)
    end
    return class:create()
end
)lua";

} // namespace jqv::gui
