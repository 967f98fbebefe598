/*
 * Hands each command straight to the static telop box or the single warning event object, holding
 * no state between calls.
 */
#include "hud/HudServerCommands.h"

#include "hud/telop/TelopBox.h"
#include "hud/warning/WarningNotifyEvent.h"

namespace jqv {

void HudServerCommands::syncTelops(const GmClProto::t_TelopElements& telops)
{
    TelopBox::sync(telops);
}

// The close and enable commands carry a request id too, which is how they name their warning.
void HudServerCommands::addWarning(unsigned requestId, const WarningReceiveInfo& info)
{
    WarningNotifyEvent::getInstance()->addEvent(requestId, info);
}

void HudServerCommands::closeWarningWindow(unsigned requestId)
{
    WarningNotifyEvent::getInstance()->closeWindow(requestId);
}

void HudServerCommands::enableWarningWindow(unsigned requestId)
{
    WarningNotifyEvent::getInstance()->enabledWindow(requestId);
}

} // namespace jqv
