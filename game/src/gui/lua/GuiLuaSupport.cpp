/*
 * Turns the plain doubles a Lua script passes into the integers and enumerations that the GUI
 * classes take, then calls the component or group. Numbers are converted first and filtered
 * second: anchors are masked, an alignment is range-checked and an event mask goes on whole.
 */
#include "gui/lua/GuiLuaSupport.h"

#include "engine/lua/ToluaNumbers.h"

namespace jqv::gui {
namespace {

// Also the upper bound of the loop in addAnchorFromScript, so a bit left out here can be neither
// set nor added by a script.
constexpr int kAnchorBits = static_cast<int>(Anchor::kLeft) | static_cast<int>(Anchor::kRight) |
                            static_cast<int>(Anchor::kTop) | static_cast<int>(Anchor::kBottom) |
                            static_cast<int>(Anchor::kCenter);

} // namespace

int luaopen_gui(lua_State* pState)
{
    return tolua_gui_open(pState);
}

void notifyEventHandlersFromScript(Component* pComponent, double mask)
{
    pComponent->notifyEventHandlers(engine::lua::toluaInteger<int>(mask), nullptr);
}

void setAnchorFromScript(Component* pComponent, double anchor)
{
    pComponent->setAnchor(engine::lua::toluaInteger<int>(anchor) & kAnchorBits);
}

void addAnchorFromScript(Component* pComponent, double anchor)
{
    const int bits = engine::lua::toluaInteger<int>(anchor) & kAnchorBits;
    // Passes on one bit per call, lowest first: with bits equal to 5, addAnchor runs for 1 and
    // then for 4.
    for (int bit = 1; bit <= kAnchorBits; bit <<= 1) {
        if (bits & bit) {
            pComponent->addAnchor(static_cast<Anchor>(bit));
        }
    }
}

void setGroupAlignFromScript(Group* pGroup, double align)
{
    const int value = engine::lua::toluaInteger<int>(align);
    if (value >= Group::kAlignFloating && value <= Group::kAlignHorizontalReverse) {
        pGroup->setAlign(static_cast<Group::AlignType>(value));
    }
}

int getGroupAlignForScript(const Group* pGroup)
{
    return static_cast<int>(pGroup->getAlign());
}

void setSkewFromScript(Component* pComponent, float skewX, float skewY)
{
    pComponent->setSkewX(skewX);
    pComponent->setSkewY(skewY);
}

} // namespace jqv::gui
