#include "hud/HudServerCommands.h"

#include "hud/telop/TelopBox.h"

namespace jqv {

void HudServerCommands::syncTelops(const GmClProto::t_TelopElements& telops)
{
    TelopBox::sync(telops);
}

} // namespace jqv
