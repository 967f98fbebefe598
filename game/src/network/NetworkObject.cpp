/*
 * Reads GameTimer once per message, before any derived constructor body runs.
 */
#include "network/NetworkObject.h"

#include "base/time/GameTimer.h"

namespace jqv {

NetworkObject::NetworkObject() : m_receiveTime(GameTimer::getLocalTime())
{
}

NetworkObject::~NetworkObject() = default;

} // namespace jqv
