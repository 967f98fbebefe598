#pragma once

#include "network/port/FeaturePorts.h"

#include "protocol/procedures/ProcedureTypeDeclarations.h"

#include <cstdint>

namespace jqv {

// The running battle's protocol processor, lent to the registry while the battle singleton lives:
// it finds the addressed bout and queues the message in that bout's sequencer. The receivers call
// it only while `BattlePort::hasProtocolProcessor` holds. The operations are the schema's port of
// the same name: each bears its procedure's name and takes its arguments.
class BattleProtocolPort {
public:
    static constexpr const char* kName = "BattleProtocolPort";

    virtual ~BattleProtocolPort() = default;

#define GMCLPROTO_PORT_OPERATION(name, parameters)                                                           \
    virtual void name parameters                                                                             \
    {                                                                                                        \
        FeaturePorts::logNotWired(kName, __func__);                                                          \
    }
#include "protocol/ports/BattleProtocolPort.def"
#undef GMCLPROTO_PORT_OPERATION
};

} // namespace jqv
