#include "hud/HudPortReceiver.h"

#include "hud/NotifyPool.h"

namespace jqv {

void HudPortReceiver::addMessage(const std::string& message, int notifyKind)
{
    NotifyPool::addMessage(message, notifyKind);
}

} // namespace jqv
