/*
 * Supplies the layouts of the field's information bar and channel name panel as Lua source held in
 * string constants. Each script defines createRootWindow, which returns one tree of named GUI
 * components, and fieldHudWindows pairs each script with the file name its HUD class declares. The
 * trees give only a starting state: the bar's numbers are 0 and hidden, the job images are hidden
 * and have no picture, and the field's name is empty, so they show nothing useful until filled in
 * by name. The pictures are referred to by path alone and must be served separately.
 */
#include "localworld/FieldHudWindows.h"

#include "localworld/Pictures.h"

#include "hud/FieldChannelName.h"
#include "hud/InformationBar.h"

namespace vardel::localworld {

namespace {

// The bar's parts sit on its band; the job's name lies on the band of its colour, the money and the
// payment points read from the right of their marks, the clear button over the payment points opens
// their pop-up, and the trophy count sits on the trophy button, which a quest in progress shows.
constexpr const char* kInformationBar = R"lua(local gui = jqv.gui
local function button(name, picture, x, children)
    return { guiType = gui.kGUI_Button, name = name, position = {x, 60}, isEnabledContentSize = true,
             contentSize = {80, 80}, normal = { guiType = gui.kGUI_Image, resource = picture },
             children = children }
end
local function cover(name, x)
    return { guiType = gui.kGUI_Image, name = name, resource = "gui/HUD/field_cover.png", position = {x, 60},
             visible = false }
end
local function number(name, x, y, w)
    return { guiType = gui.kGUI_BMFontLabelNumber, name = name, number = 0, resource = "gui/number/digits.bss",
             dimensions = {w, 30}, position = {x, y}, visible = false }
end
local function image(name, picture, x, y)
    return { guiType = gui.kGUI_Image, name = name, resource = picture, position = {x, y} }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "InformationBar", isEnabledContentSize = true, contentSize = {720, 120},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Group, name = "menuboard", isEnabledContentSize = true, contentSize = {720, 120},
              anchor = {0, 0},
              children = {
                  image("imageBand", "gui/HUD/info_band.png", 360, 60),
                  { guiType = gui.kGUI_Image, name = "imageJobColor", position = {70, 92}, visible = false },
                  { guiType = gui.kGUI_Image, name = "imageJobName", position = {70, 92}, visible = false },
                  { guiType = gui.kGUI_LabelTTF, name = "labelLevel", text = "LV", fontName = "Arial",
                    fontSize = 20, position = {124, 92} },
                  number("bmfontLabelLevel", 168, 92, 40),
                  image("imageMoney", "gui/HUD/info_money.png", 222, 92),
                  number("bmfontLabelMoney", 300, 92, 140),
                  image("imagePayment", "gui/HUD/info_payment.png", 262, 36),
                  number("bmfontLabelPayment", 330, 36, 100),
                  { guiType = gui.kGUI_Button, name = "btnPayment", position = {320, 36}, anchor = {0.5, 0.5},
                    normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                               isEnabledContentSize = true, contentSize = {140, 36}, anchor = {0, 0} } },
                  { guiType = gui.kGUI_Group, name = "btnTimer", position = {380, 10},
                    isEnabledContentSize = true, contentSize = {100, 100} },
                  button("btnTrophy", "gui/HUD/info_trophy.png", 515, {
                      { guiType = gui.kGUI_Group, name = "groupTrophyCount", position = {68, 70},
                        groupAlign = gui.Group.kAlignHorizontal,
                        children = { number("bmfontLabelCount", 0, 0, 40) } } }),
                  button("btnCommunity", "gui/HUD/info_community.png", 600),
                  button("btnShop", "gui/HUD/info_shop.png", 680),
                  cover("btnCommunityCover", 600),
                  cover("btnShopCover", 680),
              } },
        } })
end
)lua";

// Under the information bar at the left: the field's name over its channel number, or in turns the
// weather's icon, on a panel that is one button.
constexpr const char* kFieldChannelName = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "field_channel_name", isEnabledContentSize = true, contentSize = {240, 80},
        anchor = {0, 1}, anchorStyles = { anchor = {gui.kTop, gui.kLeft}, top = 126, left = 6 },
        children = {
            { guiType = gui.kGUI_Button, name = "buttonWindow", position = {0, 0}, anchor = {0, 0},
              isEnabledContentSize = true, contentSize = {240, 80},
              normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/HUD/field_channel_button.png",
                         sliceSize = {240, 80}, anchor = {0, 0} } },
            { guiType = gui.kGUI_Group, name = "groupFieldName", position = {120, 56}, isEnabledContentSize = true,
              contentSize = {220, 30},
              children = {
                  { guiType = gui.kGUI_LabelEdge, name = "labelFieldName", text = "", fontSize = 22,
                    position = {110, 15} },
              } },
            { guiType = gui.kGUI_Group, name = "groupChannelNumber", position = {120, 22},
              children = {
                  { guiType = gui.kGUI_LabelTTF, name = "labelChannel", text = "CH", fontName = "Arial",
                    fontSize = 20, position = {-30, 0} },
                  { guiType = gui.kGUI_BMFontLabelNumber, name = "bmfontLabelChannelNumber", number = 0,
                    resource = "gui/number/digits.bss", dimensions = {60, 30}, position = {20, 0} },
              } },
            { guiType = gui.kGUI_Group, name = "groupWeatherIcon", position = {120, 22}, visible = false,
              children = {
                  { guiType = gui.kGUI_Image, name = "imageWeatherIcon" },
              } },
        } })
end
)lua";

} // namespace

// The compiler sees both scripts as plain text, so a mistake in the Lua or a renamed component
// shows only once the layout is run. Positions in the bar depend on one another: each cover takes
// the same x as the button it belongs to, 600 for the community and 680 for the shop, and must
// move with it. Those two are 80 apart and 80 wide, so they touch without overlapping. The clear
// payment button is centred on x 320 and 140 wide, spanning 250 to 390, which takes in both the
// mark at 262 and the number at 330.
Files fieldHudWindows()
{
    // The names come from the HUD classes' constants, so a layout path changed there is followed
    // here without an edit. The second panel is placed against the first: the bar is 120 high and
    // the panel's top lies at 126, which leaves a gap of 6, the same as its distance from the left
    // edge; a taller bar needs a larger top. Inside that panel the channel number and the weather
    // icon share the position {120, 22}, and the icon starts hidden, so whatever shows one has to
    // hide the other.
    return {
        {jqv::InformationBar::kLayoutFile, kInformationBar},
        {jqv::FieldChannelName::kLayoutFile, kFieldChannelName},
    };
}

} // namespace vardel::localworld
