#include "network/NetworkObject.h"

#include "system/time/GameTimer.h"

namespace jqv {

NetworkObject::NetworkObject() : m_receiveTime(GameTimer::getLocalTime())
{
}

NetworkObject::~NetworkObject() = default;

} // namespace jqv
