#pragma once

#include "network/NetworkSession.h"
#include "network/port/BattlePort.h"
#include "network/port/BattleProtocolPort.h"

namespace jqv::received {

// Hands a battle message to the battle singleton's protocol processor; without a running battle
// it is dropped after the received-name log. Each receiver names itself with its own __func__.
template <class Operation, class... Arguments>
void forward(Operation operation, const char* name, const Arguments&... arguments)
{
    NetworkSession::logReceivedProcedure(name);
    if (FeaturePorts::get<BattlePort>().hasProtocolProcessor()) {
        (FeaturePorts::get<BattleProtocolPort>().*operation)(arguments...);
    }
}

} // namespace jqv::received
